/*
 * Drives the desktop notification service with a fixed clock and a key-value store, so the outcome
 * depends on nothing but the stored schedule and the time handed in. A notification goes from
 * SendNotification into the entries and the store, and its status is then worked out against the
 * clock. The cases cover reopening at a later date, refused sends, and stored text that cannot be
 * used.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "TempDirectory.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/notifications/DesktopNotificationService.h"

namespace engine {
namespace {

using namespace std::chrono;

// 2024-03-04 at 09:30. The cases add whole days to it, so two days on is the "2024-03-06 09:30:00"
// expected in the description below.
const LocalTime kMonday = local_days{year{2024} / 3 / 4} + hours{9} + minutes{30};

NotificationChannel Channel() {
    NotificationChannel channel;
    channel.id = "reminders";
    channel.name = "Reminders";
    return channel;
}

LocalNotification At(LocalTime when, const char* title) {
    LocalNotification n;
    n.title = title;
    n.text = "text";
    n.fireTime = when;
    return n;
}

TEST(DesktopNotificationServiceTest, TheScheduleSurvivesAReopenAndPassedOnesCountAsDelivered) {
    testing::TempDirectory dir;
    int soon = 0, later = 0;
    {
        auto store = KeyValueStore::Open(dir.Path());
        // The service takes its time from this callable, so a test moves time on by building
        // another service with a later clock, with no waiting.
        DesktopNotificationService service(*store, [] { return kMonday; });
        service.RegisterChannel(Channel());
        soon = service.SendNotification(At(kMonday + days{2}, "soon"), "reminders");
        later = service.SendNotification(At(kMonday + days{5}, "later"), "reminders");
        EXPECT_NE(soon, later);
        EXPECT_EQ(service.CheckScheduledNotificationStatus(soon), NotificationStatus::Scheduled);
    }
    // The first service and its store are destroyed by now, so whatever the reopened service knows
    // came from the disk.
    auto store = KeyValueStore::Open(dir.Path());
    // Day three lies between the two fire times: day two has passed and counts as Delivered, day
    // five is still Scheduled.
    DesktopNotificationService reopened(*store, [] { return kMonday + days{3}; });
    EXPECT_EQ(reopened.CheckScheduledNotificationStatus(soon), NotificationStatus::Delivered);
    EXPECT_EQ(reopened.CheckScheduledNotificationStatus(later), NotificationStatus::Scheduled);
    // A delivered notification stays in the list, which keeps "soon" at index 0 and "later" at
    // index 1.
    ASSERT_EQ(reopened.entries().size(), 2u);
    EXPECT_EQ(reopened.entries()[1].notification.title, "later");
    EXPECT_EQ(reopened.entries()[1].notification.fireTime, kMonday + days{5});
    // The whole text is compared, so field names, their order and the time format are all pinned;
    // renaming or reordering a field breaks this check.
    EXPECT_EQ(
        reopened.DescribeEntries()[0],
        R"({"id":1,"channel":"reminders","title":"soon","text":"text","smallIcon":"","largeIcon":"",)"
        R"("fireTime":"2024-03-06 09:30:00","autoCancel":false,"showTimestamp":false,"status":"delivered"})");

    // New ids never repeat old ones; cancelling forgets everything, delivered ones too.
    const int next = reopened.SendNotification(At(kMonday + days{9}, "next"), "reminders");
    EXPECT_GT(next, later);
    reopened.CancelAllNotifications();
    EXPECT_TRUE(reopened.entries().empty());
    EXPECT_EQ(reopened.CheckScheduledNotificationStatus(later), NotificationStatus::Unknown);
}

TEST(DesktopNotificationServiceTest, ABlockedUserOrAMissingChannelIsDenied) {
    auto store = KeyValueStore::OpenInMemory();
    DesktopNotificationService service(*store, [] { return kMonday; });
    // A refused send still returns an id that can be asked about, but it adds no entry.
    // Registering the channel afterwards does not revive it: the status is read after
    // RegisterChannel and is still Denied.
    const int noChannel = service.SendNotification(At(kMonday + days{2}, "a"), "reminders");
    service.RegisterChannel(Channel());
    service.SetBlocked(true);
    const int blocked = service.SendNotification(At(kMonday + days{2}, "b"), "reminders");
    EXPECT_EQ(service.CheckScheduledNotificationStatus(noChannel), NotificationStatus::Denied);
    EXPECT_EQ(service.CheckScheduledNotificationStatus(blocked), NotificationStatus::Denied);
    EXPECT_TRUE(service.entries().empty());
    service.SetBlocked(false);
    // By now both conditions hold, a registered channel and an unblocked user, so the same call is
    // accepted.
    const int allowed = service.SendNotification(At(kMonday + days{2}, "c"), "reminders");
    EXPECT_EQ(service.CheckScheduledNotificationStatus(allowed), NotificationStatus::Scheduled);
}

// Whatever the stored text holds, the service starts (empty), keeps that text aside and works.
TEST(DesktopNotificationServiceTest, AnUnreadableStoredScheduleIsKeptAsideAndStartsEmpty) {
    // Valid fields spliced into some of the cases, so that just the id or the autoCancel value is
    // of the wrong type there.
    const std::string good = R"("fireTime": "2024-03-05 09:30:00", "channel": "reminders")";
    // The cases move inwards: text that is not JSON, a wrong top-level type, then wrong types in
    // single fields. 1e30 is a proper JSON number but far beyond the range of an int, and "soon"
    // is a string but not a time.
    for (const std::string& text : {
             std::string("{not json"),
             std::string("[]"),
             std::string(R"({"nextId": "31"})"),
             std::string(R"({"nextId": 1e30})"),
             std::string(R"({"channels": {"id": "reminders"}})"),
             std::string(R"({"channels": [{"id": 7}]})"),
             std::string(R"({"channels": [{"importance": "high"}]})"),
             std::string(R"({"notifications": [{"id": "2", )" + good + "}]}"),
             std::string(R"({"notifications": [{"id": 2, "fireTime": 5}]})"),
             std::string(R"({"notifications": [{"id": 2, "fireTime": "soon"}]})"),
             std::string(R"({"notifications": [{"id": 2, "autoCancel": "yes", )" + good + "}]}"),
             std::string(R"({"notifications": [7]})"),
         }) {
        auto store = KeyValueStore::OpenInMemory();
        // The text is stored before the service is built, because the entries are checked straight
        // after construction.
        store->SetString(DesktopNotificationService::kStoreKey, text);
        DesktopNotificationService service(*store, [] { return kMonday; });
        EXPECT_TRUE(service.entries().empty()) << text;
        EXPECT_EQ(store->GetString(std::string(DesktopNotificationService::kStoreKey) + ".unreadable"), text);
        service.RegisterChannel(Channel());
        // The fire time equals the clock's time here and the status is still Scheduled, so a
        // notification due exactly now has not yet passed.
        EXPECT_EQ(
            service.CheckScheduledNotificationStatus(service.SendNotification(At(kMonday, "x"), "reminders")),
            NotificationStatus::Scheduled)
            << text;
    }
}

}  // namespace
}  // namespace engine
