#pragma once
// What the game hands the device's local notification service: a channel the notifications
// are posted on, and one notification with its texts, icons and fire time.
#include <chrono>
#include <string>

namespace engine {

// The fire time is the device's local wall-clock time, so a reminder keeps its time of day.
using LocalTime = std::chrono::local_seconds;

enum class NotificationImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

// Who may see a notification's content on the lock screen.
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = true;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Public;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    LocalTime fireTime{};
    bool autoCancel = false;  // dismissed when tapped
    bool showTimestamp = false;
};

enum class NotificationStatus {
    Unknown,    // never sent, or cancelled since
    Scheduled,  // waiting for its fire time
    Delivered,  // its fire time has passed
    Denied,     // the user does not allow notifications, or the channel is missing
};

const char* NotificationStatusName(NotificationStatus status);

}  // namespace engine
