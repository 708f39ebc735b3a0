/*
 * Gives local wall-clock time from one of three sources: the device, a set moment that runs on, or
 * a frozen one. SetNow, Freeze and UseDeviceTime replace the shared pin as a whole, and Now reads
 * it. The parsers check the fixed shape first, then the numbers, so an impossible date gives no
 * value.
 */
#include "game/core/GameClock.h"

#include <cstdio>
#include <ctime>

namespace game {
namespace {

using namespace std::chrono;

struct Pinned {
    bool active = false;
    GameClock::Moment moment{};
    // Real time is measured from here on the steady clock, which does not jump when the device's
    // clock is changed.
    steady_clock::time_point setAt{};
    bool frozen = false;
};

Pinned& Pin() {
    static Pinned pinned;
    return pinned;
}

GameClock::Moment DeviceNow() {
    const std::time_t now = system_clock::to_time_t(system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 0 mean January 2026.
    const local_days day{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    return day + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

std::optional<GameClock::Moment> Compose(int y, int mo, int d, int h, int mi, int s) {
    const year_month_day date{year{y} / mo / d};
    // ok() knows month lengths and leap years: 30 February is refused, not carried into March.
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    return local_days{date} + hours{h} + minutes{mi} + seconds{s};
}

// sscanf accepts shorter fields and trailing text; the forms here are fixed-width.
bool FixedShape(std::string_view text, std::string_view shape) {
    if (text.size() != shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A 9 in the shape stands for any digit; every other character must match exactly.
        if (shape[i] == '9' ? !digit : text[i] != shape[i]) return false;
    }
    return true;
}

struct Civil {
    int year, month, day, hour, minute, second;
};

Civil Split(GameClock::Moment moment) {
    // floor rounds down even before 1970, so the time of day below is never negative.
    const local_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss time{moment - day};
    return {int(date.year()),          int(unsigned(date.month())), int(unsigned(date.day())),
            int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count())};
}

}  // namespace

GameClock::Moment GameClock::Now() {
    const Pinned& pinned = Pin();
    if (!pinned.active) return DeviceNow();
    if (pinned.frozen) return pinned.moment;
    // Part seconds are dropped: 2.9 seconds after SetNow, the clock has moved on by 2.
    return pinned.moment + duration_cast<seconds>(steady_clock::now() - pinned.setAt);
}

void GameClock::SetNow(Moment moment) {
    // The frozen flag is left out and takes its default, false, which also ends an earlier Freeze.
    Pin() = {true, moment, steady_clock::now()};
}

void GameClock::Freeze(Moment moment) {
    Pin() = {true, moment, steady_clock::now(), true};
}

void GameClock::UseDeviceTime() {
    Pin() = {};
}

std::optional<GameClock::Moment> GameClock::ParseIso(std::string_view text) {
    if (!FixedShape(text, "9999-99-99 99:99:99")) return std::nullopt;
    // sscanf needs a terminating zero, which a string_view does not promise.
    const std::string owned(text);
    int y, mo, d, h, mi, s;
    if (std::sscanf(owned.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s) != 6)
        return std::nullopt;
    return Compose(y, mo, d, h, mi, s);
}

std::string GameClock::FormatDate(Moment moment) {
    const Civil c = Split(moment);
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", c.day, c.month, c.year);
    return text;
}

std::string GameClock::FormatDateTime(Moment moment) {
    const Civil c = Split(moment);
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", c.day, c.month, c.year, c.hour,
                  c.minute, c.second);
    return text;
}

std::optional<GameClock::Moment> GameClock::ParseDateTime(std::string_view text) {
    if (!FixedShape(text, "99/99/9999 99:99:99")) return std::nullopt;
    const std::string owned(text);
    int y, mo, d, h, mi, s;
    // The day comes first here, unlike in ParseIso: 03/04/2025 is 3 April.
    if (std::sscanf(owned.c_str(), "%2d/%2d/%4d %2d:%2d:%2d", &d, &mo, &y, &h, &mi, &s) != 6)
        return std::nullopt;
    return Compose(y, mo, d, h, mi, s);
}

}  // namespace game
