#include "engine/platform/notifications/DesktopNotificationService.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono;

std::optional<LocalTime> ParseLocalTime(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
        return std::nullopt;
    const year_month_day date{year{y} / mo / d};
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    return local_days{date} + hours{h} + minutes{mi} + seconds{s};
}

Json ChannelToJson(const NotificationChannel& c) {
    return Json{{"id", c.id},
                {"name", c.name},
                {"description", c.description},
                {"importance", static_cast<int>(c.importance)},
                {"canBypassDnd", c.canBypassDnd},
                {"canShowBadge", c.canShowBadge},
                {"enableLights", c.enableLights},
                {"enableVibration", c.enableVibration},
                {"lockScreenVisibility", static_cast<int>(c.lockScreenVisibility)}};
}

NotificationChannel ChannelFromJson(const Json& j) {
    NotificationChannel c;
    c.id = j.value("id", "");
    c.name = j.value("name", "");
    c.description = j.value("description", "");
    c.importance = static_cast<NotificationImportance>(j.value("importance", 3));
    c.canBypassDnd = j.value("canBypassDnd", false);
    c.canShowBadge = j.value("canShowBadge", true);
    c.enableLights = j.value("enableLights", false);
    c.enableVibration = j.value("enableVibration", true);
    c.lockScreenVisibility = static_cast<LockScreenVisibility>(j.value("lockScreenVisibility", 1));
    return c;
}

Json EntryToJson(const DesktopNotificationService::Entry& e) {
    const LocalNotification& n = e.notification;
    return Json{{"id", e.id},
                {"channel", e.channelId},
                {"title", n.title},
                {"text", n.text},
                {"smallIcon", n.smallIcon},
                {"largeIcon", n.largeIcon},
                {"fireTime", DesktopNotificationService::FormatLocalTime(n.fireTime)},
                {"autoCancel", n.autoCancel},
                {"showTimestamp", n.showTimestamp},
                {"status", NotificationStatusName(e.status)}};
}

std::optional<DesktopNotificationService::Entry> EntryFromJson(const Json& j) {
    const std::optional<LocalTime> fireTime = ParseLocalTime(j.value("fireTime", ""));
    if (!fireTime || !j.contains("id")) return std::nullopt;
    DesktopNotificationService::Entry e;
    e.id = j.value("id", 0);
    e.channelId = j.value("channel", "");
    e.notification.title = j.value("title", "");
    e.notification.text = j.value("text", "");
    e.notification.smallIcon = j.value("smallIcon", "");
    e.notification.largeIcon = j.value("largeIcon", "");
    e.notification.fireTime = *fireTime;
    e.notification.autoCancel = j.value("autoCancel", false);
    e.notification.showTimestamp = j.value("showTimestamp", false);
    e.status =
        j.value("status", "") == "delivered" ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
    return e;
}

}  // namespace

DesktopNotificationService::DesktopNotificationService(KeyValueStore& store, NowFunction now)
    : store_(store) {
    LoadFromStore();
    const LocalTime current = now();
    bool changed = false;
    for (Entry& e : entries_)
        if (e.status == NotificationStatus::Scheduled && e.notification.fireTime <= current) {
            e.status = NotificationStatus::Delivered;
            changed = true;
        }
    if (changed) SaveToStore();
}

void DesktopNotificationService::RegisterChannel(const NotificationChannel& channel) {
    auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
    if (auto it = std::find_if(channels_.begin(), channels_.end(), same); it != channels_.end())
        *it = channel;
    else
        channels_.push_back(channel);
    SaveToStore();
}

int DesktopNotificationService::SendNotification(const LocalNotification& notification,
                                                 std::string_view channelId) {
    const int id = nextId_++;
    const bool channelKnown = std::any_of(channels_.begin(), channels_.end(),
                                          [&](const NotificationChannel& c) { return c.id == channelId; });
    if (blocked_ || !channelKnown) {
        if (!channelKnown) Log::Warning("notification refused: no channel '", channelId, "' was registered");
        deniedIds_.push_back(id);
        SaveToStore();  // the id counter moved on
        return id;
    }
    entries_.push_back({id, std::string(channelId), notification, NotificationStatus::Scheduled});
    SaveToStore();
    return id;
}

void DesktopNotificationService::CancelAllNotifications() {
    entries_.clear();
    SaveToStore();
}

NotificationStatus DesktopNotificationService::CheckScheduledNotificationStatus(int id) const {
    for (const Entry& e : entries_)
        if (e.id == id) return e.status;
    if (std::find(deniedIds_.begin(), deniedIds_.end(), id) != deniedIds_.end())
        return NotificationStatus::Denied;
    return NotificationStatus::Unknown;
}

std::vector<std::string> DesktopNotificationService::DescribeEntries() const {
    std::vector<std::string> lines;
    for (const Entry& e : entries_)
        lines.push_back(EntryToJson(e).dump());
    return lines;
}

LocalTime DesktopNotificationService::DeviceLocalTime() {
    const std::time_t now = system_clock::to_time_t(system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    const local_days day{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    return day + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

std::string DesktopNotificationService::FormatLocalTime(LocalTime time) {
    const local_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<seconds> clock{time - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

void DesktopNotificationService::LoadFromStore() {
    if (!store_.HasKey(kStoreKey)) return;
    const Json stored = Json::parse(store_.GetString(kStoreKey), nullptr, false);
    if (!stored.is_object()) {
        Log::Warning("the stored notification schedule is not readable; starting with none");
        return;
    }
    nextId_ = std::max(1, stored.value("nextId", 1));
    if (const auto it = stored.find("channels"); it != stored.end() && it->is_array())
        for (const Json& c : *it)
            if (c.is_object()) channels_.push_back(ChannelFromJson(c));
    if (const auto it = stored.find("notifications"); it != stored.end() && it->is_array())
        for (const Json& n : *it)
            if (n.is_object())
                if (auto entry = EntryFromJson(n)) {
                    entries_.push_back(std::move(*entry));
                    nextId_ = std::max(nextId_, entries_.back().id + 1);
                }
}

void DesktopNotificationService::SaveToStore() const {
    Json channels = Json::array();
    for (const NotificationChannel& c : channels_)
        channels.push_back(ChannelToJson(c));
    Json notifications = Json::array();
    for (const Entry& e : entries_)
        notifications.push_back(EntryToJson(e));
    const Json stored{
        {"nextId", nextId_}, {"channels", std::move(channels)}, {"notifications", std::move(notifications)}};
    store_.SetString(kStoreKey, stored.dump());
}

}  // namespace engine
