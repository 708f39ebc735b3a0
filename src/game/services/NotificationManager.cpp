/*
 * Replaces the device's pending reminders with a fresh batch when the component starts. Start
 * first shuffles the indices of the text pairs into _messageIndex, then cancels, registers the
 * channel and sends, in that order. The send loop walks the shuffled indices, starting over when
 * they run out, and stops at the first reminder the service does not accept.
 */
#include "game/services/NotificationManager.h"

#include <algorithm>
#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

void NotificationManager::Awake() {
    gameObject()->MarkKeepAlive();
}

void NotificationManager::Start() {
    // The shorter list sets the number of pairs, so a drawn index is valid in both. Asking for as
    // many values as the range holds gives a full shuffle: 16 pairs yield 0 to 15 in random order.
    const int pairs = static_cast<int>(std::min(_titles.size(), _messages.size()));
    _messageIndex = GenerateRandomNumberList(0, pairs, pairs);
    engine::NotificationService* target = service ? service : engine::NotificationService::Installed();
    if (!target) {
        engine::Log::Info("no local notification service on this platform: no reminders");
        return;
    }
    target->CancelAllNotifications();
    // The channel comes before the first reminder, because Android does not show a notification
    // whose channel is unknown.
    CreateNotificationChannel(*target);
    SendNewNotification(*target);
}

void NotificationManager::CreateNotificationChannel(engine::NotificationService& target) const {
    engine::NotificationChannel channel;
    channel.id = ChannelName;
    channel.name = "Notification";
    channel.description = "Notification";
    channel.importance = engine::NotificationImportance::High;
    channel.canBypassDnd = false;
    channel.canShowBadge = false;
    channel.enableLights = false;
    channel.enableVibration = false;
    channel.lockScreenVisibility = engine::LockScreenVisibility::Private;
    target.RegisterChannel(channel);
}

void NotificationManager::SendNewNotification(engine::NotificationService& target) const {
    // Without pairs there is nothing to say, and CreateNewNotification would divide by zero in its
    // modulo.
    if (_messageIndex.empty()) return;
    // One start time serves the whole batch, so the reminders lie whole days apart.
    const GameClock::Moment start = GameClock::Now();
    for (int i = 0; i < NotificationCount; ++i) {
        const int id = target.SendNotification(CreateNewNotification(i, start), ChannelName);
        // A user who blocked notifications: the rest would be refused as well.
        if (target.CheckScheduledNotificationStatus(id) != engine::NotificationStatus::Scheduled) {
            engine::Log::Info("reminder ", i, " was not scheduled; no further reminders this time");
            return;
        }
    }
}

engine::LocalNotification NotificationManager::CreateNewNotification(int index,
                                                                     GameClock::Moment start) const {
    // Reminder 16 takes the first shuffled pair again and reminder 29 the fourteenth, so a
    // repeated text comes 16 days after its first use.
    const auto pair =
        static_cast<std::size_t>(_messageIndex[static_cast<std::size_t>(index) % _messageIndex.size()]);
    engine::LocalNotification notification;
    notification.title = _titles[pair];
    notification.text = _messages[pair];
    notification.smallIcon = "icon_1";
    notification.largeIcon = "icon_2";
    // Index 0 fires 0 + 1 + 1 = 2 days after the start, index 29 after 31 days.
    notification.fireTime = start + std::chrono::days(index + dayInterval + StarDayDaley);
    notification.autoCancel = true;
    notification.showTimestamp = true;
    return notification;
}

std::vector<int> NotificationManager::GenerateRandomNumberList(int min, int max, int count) {
    std::vector<int> numbers;
    // More values than the range holds could never be drawn.
    const auto wanted = static_cast<std::size_t>(std::clamp(count, 0, std::max(0, max - min)));
    // A value already drawn is thrown away and drawn again. The loop can end because wanted is no
    // larger than the range; an empty or reversed range gives an empty list.
    while (numbers.size() < wanted) {
        const int drawn = engine::Random::Range(min, max);
        if (std::find(numbers.begin(), numbers.end(), drawn) == numbers.end()) numbers.push_back(drawn);
    }
    return numbers;
}

}  // namespace game
