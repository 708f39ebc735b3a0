#pragma once
// Every date and time the game reads (the daily reward's calendar day, the rate prompt's
// spacing) comes from here, so tests and `--now` can put the game on any day. Times are the
// device's local wall-clock time; once set, the clock runs on from the moment it was given.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class GameClock {
  public:
    using Moment = std::chrono::local_seconds;

    static Moment Now();
    // From now on Now() starts at `moment` and advances with real time.
    static void SetNow(Moment moment);
    // From now on Now() reads exactly `moment` until the clock is set again: checks of exact
    // times must not depend on how fast the machine runs.
    static void Freeze(Moment moment);
    // Back to the device's own local time.
    static void UseDeviceTime();

    // "YYYY-MM-DD HH:MM:SS", as the command line takes it.
    static std::optional<Moment> ParseIso(std::string_view text);
    // The calendar-day form the game compares: "dd/MM/yyyy".
    static std::string FormatDate(Moment moment);
    // The stored date-and-time form: "dd/MM/yyyy HH:mm:ss".
    static std::string FormatDateTime(Moment moment);
    static std::optional<Moment> ParseDateTime(std::string_view text);
};

}  // namespace game
