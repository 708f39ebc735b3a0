/*
 * Keeps a schedule of local notifications and their channels in memory and mirrors it as one JSON
 * text in a key-value store. The constructor loads that text and marks as delivered whatever came
 * due in the meantime. Registering a channel, sending and cancelling each change the lists and
 * then write the whole schedule again. The helpers at the top convert between the structs and
 * JSON, and reading checks fire times and number ranges before the service takes anything over.
 */
#include "engine/platform/notifications/DesktopNotificationService.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/CheckedJson.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono;

// Reads the form FormatLocalTime() writes. The seventh conversion catches leftovers: "2025-01-31
// 08:00:00x" converts seven fields, not six, and is refused, as is a text that stops early.
std::optional<LocalTime> ParseLocalTime(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
        return std::nullopt;
    const year_month_day date{year{y} / mo / d};
    // ok() knows month lengths and leap years, so 2025-02-29 is refused here although each number
    // scanned well.
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    return local_days{date} + hours{h} + minutes{mi} + seconds{s};
}

Json ChannelToJson(const NotificationChannel& c) {
    // Pairs that begin with a string make a JSON object, and ordered_json keeps them in this
    // order. Enums are stored as their numbers, so renumbering one changes the meaning of
    // schedules already stored.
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

using Fields = checked::Fields<Json>;

// The keys must match those in ChannelToJson(), and the ranges must grow with the enums, since the
// casts themselves check nothing.
NotificationChannel ChannelFromJson(const Fields& j) {
    NotificationChannel c;
    c.id = j.Get<std::string>("id", "");
    c.name = j.Get<std::string>("name", "");
    c.description = j.Get<std::string>("description", "");
    c.importance = static_cast<NotificationImportance>(j.Number("importance", 0, 4, 3));
    c.canBypassDnd = j.Get("canBypassDnd", false);
    c.canShowBadge = j.Get("canShowBadge", true);
    c.enableLights = j.Get("enableLights", false);
    c.enableVibration = j.Get("enableVibration", true);
    c.lockScreenVisibility = static_cast<LockScreenVisibility>(j.Number("lockScreenVisibility", -1, 1, 1));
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

DesktopNotificationService::Entry EntryFromJson(const Fields& j) {
    const std::optional<LocalTime> fireTime = ParseLocalTime(j.Get<std::string>("fireTime"));
    // The exception leaves ScheduleFromJson() too, so one unreadable time rejects the whole
    // schedule and not just its entry.
    if (!fireTime) throw checked::BadJson(j.Where("fireTime") + ": not a local time");
    DesktopNotificationService::Entry e;
    // The upper bound leaves room for the id + 1 in ScheduleFromJson(), which would otherwise
    // overflow an int.
    e.id = j.Number("id", 1, std::numeric_limits<int>::max() - 1);
    e.channelId = j.Get<std::string>("channel", "");
    e.notification.title = j.Get<std::string>("title", "");
    e.notification.text = j.Get<std::string>("text", "");
    e.notification.smallIcon = j.Get<std::string>("smallIcon", "");
    e.notification.largeIcon = j.Get<std::string>("largeIcon", "");
    e.notification.fireTime = *fireTime;
    e.notification.autoCancel = j.Get("autoCancel", false);
    e.notification.showTimestamp = j.Get("showTimestamp", false);
    // Any word but "delivered" reads as scheduled; if its time has passed, the constructor then
    // turns it to delivered.
    e.status = j.Get<std::string>("status", "") == "delivered" ? NotificationStatus::Delivered
                                                               : NotificationStatus::Scheduled;
    return e;
}

// Holds a schedule while it is being read, so that the service's own members change only once all
// of it has proved good.
struct StoredSchedule {
    int nextId = 1;
    std::vector<NotificationChannel> channels;
    std::vector<DesktopNotificationService::Entry> entries;
};

StoredSchedule ScheduleFromJson(const Json& json) {
    const Fields stored(json, "");
    StoredSchedule schedule;
    schedule.nextId = stored.Number("nextId", 1, std::numeric_limits<int>::max() - 1, 1);
    if (stored.Has("channels")) {
        const Json& channels = stored.List("channels");
        for (std::size_t i = 0; i < channels.size(); ++i)
            schedule.channels.push_back(
                ChannelFromJson(Fields(channels[i], "channels[" + std::to_string(i) + "]")));
    }
    if (stored.Has("notifications")) {
        const Json& notifications = stored.List("notifications");
        for (std::size_t i = 0; i < notifications.size(); ++i) {
            schedule.entries.push_back(
                EntryFromJson(Fields(notifications[i], "notifications[" + std::to_string(i) + "]")));
            // Keeps new ids clear of the loaded ones even if the stored counter lags: with nextId
            // 3 and an entry of id 7, the next id becomes 8.
            schedule.nextId = std::max(schedule.nextId, schedule.entries.back().id + 1);
        }
    }
    return schedule;
}

}  // namespace

DesktopNotificationService::DesktopNotificationService(KeyValueStore& store, NowFunction now)
    : store_(store) {
    LoadFromStore();
    // Read once, so that every entry is measured against the same moment. An entry due exactly now
    // counts as delivered.
    const LocalTime current = now();
    bool changed = false;
    for (Entry& e : entries_)
        if (e.status == NotificationStatus::Scheduled && e.notification.fireTime <= current) {
            e.status = NotificationStatus::Delivered;
            changed = true;
        }
    if (changed) SaveToStore();
}

// A channel with a known id is replaced in its place, so ids stay unique in the list; a new one
// goes to the end.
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
    // The id is used up even when the notification is refused, so the caller can ask for its
    // status and no later notification shares it.
    const int id = nextId_++;
    const bool channelKnown = std::any_of(channels_.begin(), channels_.end(),
                                          [&](const NotificationChannel& c) { return c.id == channelId; });
    if (blocked_ || !channelKnown) {
        if (!channelKnown) Log::Warning("notification refused: no channel '", channelId, "' was registered");
        // Refused ids are not part of the stored JSON: such an id reads as denied in this run and
        // as unknown after a restart.
        deniedIds_.push_back(id);
        SaveToStore();  // the id counter moved on
        return id;
    }
    entries_.push_back({id, std::string(channelId), notification, NotificationStatus::Scheduled});
    SaveToStore();
    return id;
}

void DesktopNotificationService::CancelAllNotifications() {
    // Delivered entries go as well, and their ids read as unknown afterwards. Channels and the id
    // counter stay, so old ids are not handed out again.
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

// Each line is the same JSON object that SaveToStore() writes for the entry.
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
    // tm counts years from 1900 and months from 0: tm_year 125 with tm_mon 0 is January 2025.
    const local_days day{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    return day + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

std::string DesktopNotificationService::FormatLocalTime(LocalTime time) {
    // floor goes to the earlier day even before 1970, so the time of day is never negative: one
    // second before 1970-01-01 gives 1969-12-31 23:59:59.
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
    // With nothing stored yet, the members keep their initial values.
    if (!store_.HasKey(kStoreKey)) return;
    std::string error;
    auto schedule = checked::Parse<Json>(store_.GetString(kStoreKey), ScheduleFromJson, error);
    if (!schedule) {
        // Kept aside before the first schedule is written over it.
        const std::string aside = store_.SetAside(kStoreKey);
        Log::Warning("the stored notification schedule does not read (", error, "); kept as ", aside,
                     ", starting with none");
        return;
    }
    // Reached only after the whole text was read, so counter, channels and entries always come
    // from the same schedule.
    nextId_ = schedule->nextId;
    channels_ = std::move(schedule->channels);
    entries_ = std::move(schedule->entries);
}

// Writes everything on each call, so a new field needs adding to the matching ToJson and FromJson
// helpers only.
void DesktopNotificationService::SaveToStore() const {
    Json channels = Json::array();
    for (const NotificationChannel& c : channels_)
        channels.push_back(ChannelToJson(c));
    Json notifications = Json::array();
    for (const Entry& e : entries_)
        notifications.push_back(EntryToJson(e));
    const Json stored{
        {"nextId", nextId_}, {"channels", std::move(channels)}, {"notifications", std::move(notifications)}};
    // dump() throws on strings that are not valid UTF-8, so names, titles and texts have to be
    // UTF-8.
    store_.SetString(kStoreKey, stored.dump());
}

}  // namespace engine
