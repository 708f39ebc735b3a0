#include <chrono>
#include <string>
#include <vector>

#include "../core/GameSceneFixture.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/core/RewardReceivers.h"
#include "game/progression/DailyRewardButtonState.h"
#include "game/progression/DailyRewardPopupManager.h"
#include "game/progression/DailyrewardDayButtonController.h"

namespace game {
namespace {

using GDM = GeneralDataManager;
using Popup = GDM::Popup;

// Takes the rewarded requests; the test decides whether a video pays.
class RewardedRequests final : public IAdsService {
  public:
    void RequestBannerAd() override {}
    // Calls back at once, so whatever waits for the interstitial to end carries on without an ad.
    void ShowInterstitialAd(const std::string&, std::function<void()> callBack) override {
        if (callBack) callBack();
    }
    void RequestAndLoadRewardedAd(const std::string& type) override { requests.push_back(type); }
    void RemoveAdsApply() override {}
    bool isBanner_Loded() const override { return false; }
    std::vector<std::string> requests;
};

class DailyRewardPopupTest : public GameSceneFixture {
  protected:
    // The ads service, the time and the stored date are in place before Build, so the scene starts
    // up with them. The 8 seconds let the start-up reach the home screen, where the tests begin.
    void SetUp() override {
        IAdsService::Install(&ads);
        GameClock::Freeze(day1);
        // A player who started yesterday: the date is known, nothing claimed yet.
        store->SetString("DailyRewardOpenDate", "09/03/2024");
        Build();
        Seconds(8.0f);
        ASSERT_EQ(GDM::ActiveScreen, GDM::Screens::Home);
    }
    // The installed service is a member of this fixture, so the static pointer to it is cleared
    // before the member is destroyed.
    void TearDown() override { IAdsService::Install(nullptr); }

    // Shows the popup and runs one frame before handing out the instance. The result may be null,
    // and a pointer from an earlier Open should not be kept across Close.
    DailyRewardPopupManager* Open() {
        GameManager::Inst()->Show_Popup(Popup::DailyReward, true);
        runner.Frames(1);
        return DailyRewardPopupManager::inst.Get();
    }
    void Close() {
        GameManager::HidePopUp();
        runner.Frames(1);
    }
    static std::string Caption(const DailyRewardPopupManager& popup) { return popup.claimText->text; }
    // Gives one flag per day button, in the order of the container's children: true where the
    // collected overlay is showing. Each child must carry a day button controller, as the lookup
    // is not checked.
    static std::vector<bool> Collected(const DailyRewardPopupManager& popup) {
        std::vector<bool> collected;
        for (engine::Transform* child : popup.buttonContainerObject->transform()->children())
            collected.push_back(child->gameObject()
                                    ->GetComponent<DailyrewardDayButtonController>()
                                    ->overlayImageObj->activeSelf());
        return collected;
    }

    const GameClock::Moment day1 = *GameClock::ParseIso("2024-03-10 16:54:51");
    RewardedRequests ads;
};

TEST_F(DailyRewardPopupTest, SevenDaysPayTheirAmountsOnceADayThenTheSequenceStartsAgain) {
    const std::vector<int> amounts = {50, 75, 100, 150, 200, 250, 500};
    // Days without a claim do not break the sequence: day 4 is skipped.
    const std::vector<int> playedDays = {0, 1, 2, 4, 5, 6, 7};
    // The amount follows the number of claims and not the calendar: the fourth claim falls on day
    // offset 4, after the skipped 3, and still pays 150.
    for (std::size_t claim = 0; claim < playedDays.size(); ++claim) {
        GameClock::Freeze(day1 + std::chrono::days{playedDays[claim]});
        DailyRewardPopupManager* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Caption(*popup), "CLAIM") << claim;
        const int coins = PlayerProgress::Data().coin;
        popup->Claime_Reward_Button_Click();
        EXPECT_EQ(PlayerProgress::Data().coin - coins, amounts[claim]) << claim;
        EXPECT_EQ(PlayerProgress::Data().dailyRewardClaimedDayCount, static_cast<int>(claim) + 1);
        EXPECT_EQ(Caption(*popup), "GET X2");
        // A second tap asks for the doubling video and pays nothing itself.
        popup->Claime_Reward_Button_Click();
        EXPECT_EQ(PlayerProgress::Data().coin - coins, amounts[claim]);
        Close();

        // Reopened the same day: the countdown, and tapping it does nothing.
        popup = Open();
        EXPECT_NE(Caption(*popup).find(" : "), std::string::npos) << Caption(*popup);
        popup->Claime_Reward_Button_Click();
        EXPECT_EQ(PlayerProgress::Data().coin - coins, amounts[claim]);
        // The first claim + 1 buttons are marked. After the seventh claim all seven stay marked
        // for the rest of that day.
        std::vector<bool> expected(7, false);
        for (std::size_t i = 0; i <= claim; ++i)
            expected[i] = true;
        EXPECT_EQ(Collected(*popup), expected) << claim;
        Close();
    }
    EXPECT_EQ(store->GetString("DailyRewardOpenDate"), "17/03/2024");
    // One request per claim, seven in all, so the taps on the countdown asked for no video.
    EXPECT_EQ(ads.requests.size(), playedDays.size());

    // The day after the seventh claim: day 1 again, claimable at once.
    GameClock::Freeze(day1 + std::chrono::days{8});
    DailyRewardPopupManager* popup = Open();
    // Read before claiming, so it is not the claim that sets the count back from 7 to 0.
    EXPECT_EQ(PlayerProgress::Data().dailyRewardClaimedDayCount, 0);
    EXPECT_EQ(Collected(*popup), std::vector<bool>(7, false));
    const int coins = PlayerProgress::Data().coin;
    popup->Claime_Reward_Button_Click();
    EXPECT_EQ(PlayerProgress::Data().coin - coins, 50);
}

TEST_F(DailyRewardPopupTest, TheDoublingPaysTheDaysAmountOnceThenCountsDownToMidnight) {
    DailyRewardPopupManager* popup = Open();
    popup->Claime_Reward_Button_Click();
    runner.Frames(2);
    EXPECT_TRUE(popup->adIconObj->activeSelf());
    popup->Claime_Reward_Button_Click();
    ASSERT_EQ(ads.requests, std::vector<std::string>{"DailyDoubleReward"});

    const int coins = PlayerProgress::Data().coin;
    // Plays the part of a finished video, using the same name the popup put in its request.
    EXPECT_TRUE(RewardReceivers::Give("DailyDoubleReward"));
    EXPECT_EQ(PlayerProgress::Data().coin - coins, 50);
    // A second payout for the same claim is not a second doubling.
    RewardReceivers::Give("DailyDoubleReward");
    EXPECT_EQ(PlayerProgress::Data().coin - coins, 50);
    EXPECT_FALSE(popup->adIconObj->activeSelf());
    // 16:54:51 is 7 h 5 min 9 s before midnight (the clock may have ticked once since).
    const std::string caption = Caption(*popup);
    EXPECT_TRUE(caption == "07 : 05 : 09" || caption == "07 : 05 : 08") << caption;
    popup->Claime_Reward_Button_Click();
    EXPECT_EQ(ads.requests.size(), 1u);
    EXPECT_EQ(PlayerProgress::Data().coin - coins, 50);

    // Closed, the popup pays nothing more.
    Close();
    // False shows that nobody took the reward: the closed popup no longer answers to this name.
    EXPECT_FALSE(RewardReceivers::Give("DailyDoubleReward"));
    EXPECT_EQ(PlayerProgress::Data().coin - coins, 50);
}

TEST_F(DailyRewardPopupTest, AtMidnightTheOpenPopupOffersTheNextDay) {
    // Two seconds before midnight, and the doubling is taken first so that the caption is already
    // the countdown when the day changes.
    GameClock::Freeze(*GameClock::ParseIso("2024-03-10 23:59:58"));
    DailyRewardPopupManager* popup = Open();
    popup->Claime_Reward_Button_Click();
    RewardReceivers::Give("DailyDoubleReward");
    EXPECT_EQ(Caption(*popup), "00 : 00 : 02");

    GameClock::Freeze(*GameClock::ParseIso("2024-03-11 00:00:00"));
    // The clock stands frozen at midnight, so these frames do not move the date; they give the
    // open popup time to notice the new day without being reopened.
    Seconds(1.1f);
    EXPECT_EQ(Caption(*popup), "CLAIM");
    const int coins = PlayerProgress::Data().coin;
    popup->Claime_Reward_Button_Click();
    // 75 is the second amount, so the claim made before midnight was counted as the first.
    EXPECT_EQ(PlayerProgress::Data().coin - coins, 75);
    EXPECT_EQ(store->GetString("DailyRewardOpenDate"), "11/03/2024");
}

// The time left is shown on a plain panel, never on something that looks like a button.
TEST_F(DailyRewardPopupTest, TheCountdownIsATimePanelAndTheClaimAButtonAgainAtMidnight) {
    // The first day of play: the date is noted, nothing can be claimed before tomorrow.
    store->SetString("DailyRewardOpenDate", "10/03/2024");
    GameClock::Freeze(*GameClock::ParseIso("2024-03-10 23:59:58"));
    DailyRewardPopupManager* popup = Open();
    auto* picture = popup->claimButton->GetComponent<engine::Image>();
    // Without this check, a missing waiting sprite and a button without a picture would compare as
    // equal below.
    ASSERT_NE(popup->waitingSprite, nullptr);
    runner.Frames(1);
    EXPECT_EQ(Caption(*popup), "00 : 00 : 02");
    EXPECT_FALSE(popup->claimButton->IsInteractable());
    EXPECT_EQ(picture->sprite, popup->waitingSprite);
    EXPECT_TRUE(popup->waitingHint->activeSelf());

    GameClock::Freeze(*GameClock::ParseIso("2024-03-11 00:00:00"));
    Seconds(1.1f);
    EXPECT_EQ(Caption(*popup), "CLAIM");
    EXPECT_TRUE(popup->claimButton->IsInteractable());
    EXPECT_NE(picture->sprite, popup->waitingSprite);
    EXPECT_NE(picture->sprite, nullptr);
    EXPECT_FALSE(popup->waitingHint->activeSelf());
    // After the claim the doubling offer is a button too.
    popup->Claime_Reward_Button_Click();
    runner.Frames(1);
    EXPECT_EQ(Caption(*popup), "GET X2");
    EXPECT_TRUE(popup->claimButton->IsInteractable());
    EXPECT_NE(picture->sprite, popup->waitingSprite);
}

TEST_F(DailyRewardPopupTest, TheHomeButtonIsMarkedWhileTodaysRewardWaits) {
    auto* state = GameManager::Inst()->dailyRewardButtonObj->GetComponent<DailyRewardButtonState>();
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->readyMark->activeSelf());
    Open()->Claime_Reward_Button_Click();
    Close();
    // The mark is not required to change at the moment of the claim; the button gets a little over
    // a second to catch up.
    Seconds(1.1f);
    EXPECT_FALSE(state->readyMark->activeSelf());
    GameClock::Freeze(day1 + std::chrono::days{1});
    Seconds(1.1f);
    EXPECT_TRUE(state->readyMark->activeSelf());
    // A first start only notes the day: nothing waits yet.
    store->DeleteKey("DailyRewardOpenDate");
    EXPECT_FALSE(DailyRewardButtonState::IsRewardWaiting());
}

TEST(DailyRewardCountdown, ShowsTheHoursMinutesAndSecondsLeftWithTwoDigitsEach) {
    const auto at = [](const char* iso) { return *GameClock::ParseIso(iso); };
    struct Case {
        const char* now;
        const char* text;
    };
    // Exactly at midnight the text is all zeros and not 24 hours; one second later it shows 23 :
    // 59 : 59.
    for (const Case& c :
         {Case{"2024-03-10 16:54:51", "07 : 05 : 09"}, Case{"2024-03-10 00:00:00", "00 : 00 : 00"},
          Case{"2024-03-10 00:00:01", "23 : 59 : 59"}, Case{"2024-03-10 23:59:59", "00 : 00 : 01"}}) {
        const GameClock::Moment now = at(c.now);
        EXPECT_EQ(DailyRewardPopupManager::CountdownText(now, DailyRewardPopupManager::NextMidnight(now)),
                  c.text)
            << c.now;
    }
}

}  // namespace
}  // namespace game
