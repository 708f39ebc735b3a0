#pragma once
// Keeps a month of return reminders scheduled with the device's local notification service.
// Every launch cancels what the last one scheduled and schedules 30 new reminders, one a day
// from the second day after the start on, with the sixteen title and text pairs in an order
// shuffled anew; so a player who keeps coming back never sees one. Survives scene changes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/notifications/NotificationService.h"
#include "game/core/GameClock.h"

namespace game {

class NotificationManager : public engine::ComponentOf<NotificationManager> {
  public:
    int dayInterval = 1;
    static constexpr int NotificationCount = 30;
    static constexpr int StarDayDaley = 1;
    std::vector<std::string> _titles{"⏰ Don't Wait Any Longer!",
                                     "🎉 Your Daily Reward Is Waiting!",
                                     "🔔 Alert Notification!",
                                     "🎁 Congratulations!",
                                     "🏹 Hunter Challenges Await!",
                                     "🕒 Limited Time Challenges Are Here!",
                                     "👋 We've Missed You!",
                                     "💰 X2 Rewards For Your Victories!",
                                     "🔪 Zandrel Is Waiting!",
                                     "🦸♂️ New Heroes Are Unlocked!",
                                     "📣 You're Forgot Something!",
                                     "🔫 Check Out New Weapons!",
                                     "💥 Special Event : Boss Battle Week!",
                                     "💪🏻 Keep Up The Great Progress!",
                                     "🥹 Missing Your Hunting Skills!",
                                     "🥳 You've Just Earned A Reward!"};
    std::vector<std::string> _messages{
        "You've been away for a while, but we know your thirst for knowledge and your desire to hunt never "
        "truly fades.",
        "Come open your treasure chest and discover a fantastic surprise that awaits you inside.",
        "Zandrel awaits you.",
        "You've earned a well-deserved reward.",
        "New challenges await! Log in to Zandrel and prove your skills.",
        "A powerful boss has emerged. Rally your team and face the challenge.",
        "It's time to come back to the excitement you've been missing.",
        "We have arranged double rewards for your victories. Hurry up!",
        "Let's make new memories together in the world of gaming.",
        "All new heroes skins are unlocked. Check it now!",
        "Hey, You're forgot to check all new weapons. Let's check that.",
        "New weapons is unlocked for you. Grab them now.",
        "Unleash your hero's ultimate ability - dominate the battlefield. Boss is up now!",
        "You completed the challenging battle! That's an impressive feat! Keep pushing forward.",
        "We noticed you haven't played in a while. Come back and play to keep your hunting skills up.",
        "You're a pro in this game! You've earned a reward for mastering a particular battle."};
    std::vector<int> _messageIndex;
    static constexpr const char* ChannelName = "Notification Channel";

    // Where the reminders go: the platform's installed service unless set. Platforms
    // without one get no reminders.
    engine::NotificationService* service = nullptr;

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::LocalNotification CreateNewNotification(int index, GameClock::Moment start) const;
    void CreateNotificationChannel(engine::NotificationService& target) const;
    void SendNewNotification(engine::NotificationService& target) const;
    // Distinct values from [min, max) in the order drawn, `count` of them (at most the range).
    static std::vector<int> GenerateRandomNumberList(int min, int max, int count);
};

}  // namespace game
