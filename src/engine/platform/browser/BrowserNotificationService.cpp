/*
 * Hands every notification to the desktop service, which keeps the record and gives out the id,
 * then mirrors those still scheduled into page timers. The script side keeps its state in
 * Module.zandrelReminders, which the constructor must install before any other call reaches it. A
 * reminder goes straight to a timer or, while permission is undecided, to a waiting list that is
 * armed once the player agrees. Cancelling clears the record, the timers and the list together.
 */
#include "engine/platform/browser/BrowserNotificationService.h"

#include <emscripten.h>

#include <chrono>
#include <utility>

#include "engine/platform/browser/BrowserPage.h"

EM_JS(void, zandrel_reminders_install, (), {
    var reminders = Module.zandrelReminders = {timers : {}, waiting : [], asking : false};
    // The page cannot notify without a service worker (a plain-HTTP address over the network
    // is not a secure context): then nothing is shown, the schedule is kept all the same.
    reminders.usable = function() {
        // typeof comes first because naming Notification directly would throw in a browser that
        // lacks it.
        return typeof Notification !== 'undefined' && 'serviceWorker' in navigator && window.isSecureContext;
    };
    reminders.show = function(reminder) {
        // The timer has fired, so its entry goes and only timers still running are left to cancel.
        delete reminders.timers[reminder.id];
        navigator.serviceWorker.ready.then(function(registration) {
            return registration.showNotification(reminder.title, {
                body : reminder.text, tag : 'zandrel-' + reminder.id, icon : 'icon-192.png', badge : 'icon-192.png',
                timestamp : reminder.at, requireInteraction : !reminder.autoCancel, data : {autoCancel : reminder.autoCancel}
            });
        }).catch(function(error) { console.warn('zandrel: the reminder could not be shown: ' + error); });
    };
    // Timers wait at most about 24 days in one go; longer waits are taken in parts.
    reminders.arm = function(reminder) {
        // Worked out afresh for each part. A 30-day wait is 2592000000 ms: the first timer takes
        // 2000000000, then arm runs again for the remaining 592000000. A time already past gives a
        // step of 0 and shows at once.
        var left = reminder.at - Date.now();
        var step = Math.min(Math.max(0, left), 2000000000);
        reminders.timers[reminder.id] = setTimeout(function() {
            if (step < left) reminders.arm(reminder); else reminders.show(reminder);
        }, step);
    };
    // Browsers ask the player only from a gesture: the next tap after the game wants to remind.
    reminders.ask = function() {
        // `asking` stays set from here until the answer, so several reminders scheduled before the
        // tap share one request.
        if (reminders.asking || Notification.permission !== 'default') return;
        reminders.asking = true;
        var onTap = function() {
            document.removeEventListener('pointerup', onTap, true);
            Promise.resolve(Notification.requestPermission()).then(function(answer) {
                reminders.asking = false;
                // The list is kept on any other answer. After a mere dismissal the permission is
                // still 'default', so the next reminder asks again and a grant then arms them all.
                if (answer !== 'granted') return;
                var waiting = reminders.waiting;
                reminders.waiting = [];
                waiting.forEach(reminders.arm);
            });
        };
        document.addEventListener('pointerup', onTap, true);
    };
});

// The texts are copied here because the pointers need not outlive the call. The delay becomes a
// fixed time, so waiting for permission does not push it back: with 60000 ms and a grant 20 s
// later, arm waits only 40 s more.
EM_JS(void, zandrel_reminders_schedule,
      (int id, const char* title, const char* text, double delayMs, int autoCancel), {
    var reminders = Module.zandrelReminders;
    if (!reminders.usable()) return;
    var reminder = {
        id : id, title : UTF8ToString(title), text : UTF8ToString(text), at : Date.now() + delayMs,
        autoCancel : autoCancel != 0
    };
    if (Notification.permission === 'granted') {
        reminders.arm(reminder);
    } else if (Notification.permission === 'default') {
        reminders.waiting.push(reminder);
        reminders.ask();
    }
});

// The waiting list must be emptied along with the timers, or a later grant would arm reminders
// already cancelled.
EM_JS(void, zandrel_reminders_cancel_all, (), {
    var reminders = Module.zandrelReminders;
    Object.keys(reminders.timers).forEach(function(id) { clearTimeout(reminders.timers[id]); });
    reminders.timers = {};
    reminders.waiting = [];
    if (!reminders.usable()) return;
    navigator.serviceWorker.ready.then(function(registration) { return registration.getNotifications(); })
        .then(function(shown) {
            shown.forEach(function(notification) {
                // The tag prefix picks out the reminders shown here and leaves the registration's
                // other notifications open.
                if (String(notification.tag).indexOf('zandrel-') === 0) notification.close();
            });
        }).catch(function() {});
});

namespace engine {

// kept_ is declared before now_, so it is given the clock before the move empties the parameter.
BrowserNotificationService::BrowserNotificationService(KeyValueStore& store, NowFunction now)
    : kept_(store, now), now_(std::move(now)) {
    zandrel_reminders_install();
}

void BrowserNotificationService::RegisterChannel(const NotificationChannel& channel) {
    kept_.RegisterChannel(channel);
}

int BrowserNotificationService::SendNotification(const LocalNotification& notification,
                                                 std::string_view channelId) {
    // Read again at each send, since the browser's permission can change while the page is open.
    kept_.SetBlocked(blockedByPlayer_ || BrowserPage::NotificationsRefused());
    const int id = kept_.SendNotification(notification, channelId);
    // Anything not recorded as scheduled gets no timer, but the caller still receives its id.
    if (kept_.CheckScheduledNotificationStatus(id) != NotificationStatus::Scheduled) return id;
    // Only the difference is passed on: fire times are on the game's clock, while the script
    // counts from Date.now().
    const auto delay = std::chrono::duration<double, std::milli>(notification.fireTime - now_());
    zandrel_reminders_schedule(id, notification.title.c_str(), notification.text.c_str(), delay.count(),
                               notification.autoCancel ? 1 : 0);
    return id;
}

void BrowserNotificationService::CancelAllNotifications() {
    kept_.CancelAllNotifications();
    zandrel_reminders_cancel_all();
}

NotificationStatus BrowserNotificationService::CheckScheduledNotificationStatus(int id) const {
    const NotificationStatus status = kept_.CheckScheduledNotificationStatus(id);
    if (status != NotificationStatus::Scheduled) return status;
    // One that came due while the page was open has been shown by now.
    for (const DesktopNotificationService::Entry& entry : kept_.entries())
        if (entry.id == id && entry.notification.fireTime <= now_()) return NotificationStatus::Delivered;
    return status;
}

}  // namespace engine
