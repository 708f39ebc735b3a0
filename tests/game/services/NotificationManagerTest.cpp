#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/notifications/DesktopNotificationService.h"
#include "game/core/GameClock.h"
#include "game/services/NotificationManager.h"

namespace game {
namespace {

using namespace std::chrono;

// Late December, so the thirty reminders run over the turn of the year: the first is due on 22
// December 2024 and the last on 20 January 2025, both at 21:15.
const GameClock::Moment kStart = local_days{year{2024} / 12 / 20} + hours{21} + minutes{15};

// Refuses every notification after the first `allowed` ones.
class LimitedService final : public engine::NotificationService {
  public:
    explicit LimitedService(int allowedCount) : allowed(allowedCount) {}
    void RegisterChannel(const engine::NotificationChannel&) override {}
    // Ids count up from 1 and a refused notification gets one too, so the refusal shows only when
    // the status is asked for.
    int SendNotification(const engine::LocalNotification&, std::string_view) override { return ++sent; }
    void CancelAllNotifications() override { ++cancels; }
    engine::NotificationStatus CheckScheduledNotificationStatus(int id) const override {
        return id <= allowed ? engine::NotificationStatus::Scheduled : engine::NotificationStatus::Unknown;
    }
    int allowed;
    int sent = 0;
    int cancels = 0;
};

class NotificationManagerTest : public ::testing::Test {
  protected:
    NotificationManagerTest() {
        scene.MakeCurrent();
        GameClock::Freeze(kStart);
    }
    // The frozen clock is static and would otherwise stay at kStart for tests that run later.
    ~NotificationManagerTest() override { GameClock::UseDeviceTime(); }

    NotificationManager* Launch(engine::NotificationService& service) {
        auto* manager =
            engine::GameObject::Create("NotificationManager")->AddComponent<NotificationManager>();
        // Assigned before the frame below, in which the manager starts and does its scheduling.
        manager->service = &service;
        runner.Frames(1);
        return manager;
    }

    // Order matters here: the runner refers to the scene and the service to the store, so each is
    // declared after what it uses and destroyed before it.
    engine::Scene scene;
    engine::HeadlessRunner runner{scene};
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
    engine::DesktopNotificationService service{*store, [] { return GameClock::Now(); }};
};

TEST_F(NotificationManagerTest, SchedulesThirtyDailyRemindersFromTheSecondDayWithTheShuffledTable) {
    NotificationManager* manager = Launch(service);
    EXPECT_TRUE(manager->gameObject()->keepAlive());
    ASSERT_EQ(service.channels().size(), 1u);
    const engine::NotificationChannel& channel = service.channels()[0];
    EXPECT_EQ(channel.id, "Notification Channel");
    EXPECT_EQ(channel.name, "Notification");
    EXPECT_EQ(channel.description, "Notification");
    EXPECT_EQ(channel.importance, engine::NotificationImportance::High);
    EXPECT_EQ(channel.lockScreenVisibility, engine::LockScreenVisibility::Private);
    EXPECT_FALSE(channel.canShowBadge || channel.enableLights || channel.enableVibration ||
                 channel.canBypassDnd);

    // A sorted copy, so the manager's own order stays intact for the checks below. Sorted, it must
    // read 0 to 15, which proves that the shuffle neither lost nor repeated an index.
    std::vector<int> order = manager->_messageIndex;
    ASSERT_EQ(order.size(), 16u);
    std::sort(order.begin(), order.end());
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(order[static_cast<std::size_t>(i)], i);

    const auto& entries = service.entries();
    ASSERT_EQ(entries.size(), 30u);
    for (int i = 0; i < 30; ++i) {
        const auto& n = entries[static_cast<std::size_t>(i)].notification;
        // The sixteen indices are used again after the last one: reminder 16 takes index entry 0
        // and reminder 29 takes entry 13. One index picks both title and text, so a pair stays
        // together.
        const auto pair = static_cast<std::size_t>(manager->_messageIndex[static_cast<std::size_t>(i % 16)]);
        EXPECT_EQ(n.fireTime, kStart + days{i + 2}) << i;
        EXPECT_EQ(n.title, manager->_titles[pair]);
        EXPECT_EQ(n.text, manager->_messages[pair]);
        EXPECT_EQ(n.smallIcon, "icon_1");
        EXPECT_EQ(n.largeIcon, "icon_2");
        EXPECT_TRUE(n.autoCancel && n.showTimestamp);
        EXPECT_EQ(entries[static_cast<std::size_t>(i)].channelId, "Notification Channel");
    }
    EXPECT_EQ(entries[0].notification.title, entries[16].notification.title);
    EXPECT_EQ(entries[13].notification.text, entries[29].notification.text);
    // Row 2 is still in its place, because the shuffle touches the index and not the table.
    EXPECT_EQ(manager->_titles[2], "🔔 Alert Notification!");
    EXPECT_EQ(manager->_messages[2], "Zandrel awaits you.");
}

TEST_F(NotificationManagerTest, ASecondLaunchReplacesTheScheduleWithANewShuffle) {
    // A fixed seed makes both shuffles the same on each run, so the comparison at the end cannot
    // fail by chance.
    engine::Random::InitState(3);
    const std::vector<int> first = Launch(service)->_messageIndex;
    const int firstId = service.entries().front().id;
    const std::vector<int> second = Launch(service)->_messageIndex;
    EXPECT_EQ(service.entries().size(), 30u);
    // The total of 30 shows that nothing piled up, and the unknown id shows that the first
    // launch's reminders are really gone.
    EXPECT_EQ(service.CheckScheduledNotificationStatus(firstId), engine::NotificationStatus::Unknown);
    EXPECT_NE(first, second);
}

TEST_F(NotificationManagerTest, SchedulingStopsAtTheFirstReminderThatIsNotScheduled) {
    for (int allowed : {0, 1, 12, 30}) {
        SCOPED_TRACE(allowed);
        LimitedService limited(allowed);
        Launch(limited);
        EXPECT_EQ(limited.cancels, 1);
        // The refused reminder counts as sent, because its status is known only afterwards: a
        // limit of 0 gives 1 call, 12 gives 13, and 30 gives 30 since no more are tried.
        EXPECT_EQ(limited.sent, std::min(30, allowed + 1));
    }
    service.SetBlocked(true);
    Launch(service);
    EXPECT_TRUE(service.entries().empty());
}

}  // namespace
}  // namespace game
