// The gift popup on the real scene: the bar per level, the skip button, the gift draws with
// their fallbacks, and paying a gift through a rewarded video.
#include <string>
#include <vector>

#include "../core/GameSceneFixture.h"
#include "../core/RecordingAds.h"
#include "SetProgress.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"
#include "game/progression/GiftFillPopUp.h"

namespace game {
namespace {

using GDM = GeneralDataManager;

// Tests call ToHome first, because it builds the scene that Open needs, then change game data,
// then open the popup.
class GiftFillPopUpTest : public GameSceneFixture {
  protected:
    // The installed service is a pointer to the ads member, so it is taken out here, before that
    // member is destroyed.
    ~GiftFillPopUpTest() override { IAdsService::Install(nullptr); }

    // The recorder goes in only after the scene has run for eight simulated seconds, so
    // ads.rewarded holds just the requests made after that point.
    void ToHome() {
        Build();
        Seconds(8.0f);
        IAdsService::Install(&ads);
    }
    // The level is written before the popup is shown, so the popup already finds it. The result is
    // null when no popup is active or the active one is of another kind, which is why callers
    // assert it first.
    GiftFillPopUp* Open(int levelJustCompleted) {
        SetProgress(&GameData::currentLevelNumber, levelJustCompleted);
        GameManager::Inst()->Show_Popup(GDM::Popup::Gift, true);
        runner.Frames(2);
        return GDM::ActivePopUpObj ? GDM::ActivePopUpObj->GetComponent<GiftFillPopUp>() : nullptr;
    }
    // Needs at least one open popup, since back() on an empty list is undefined.
    static GDM::Popup Top() { return GDM::CurrentOpenedPopupList.back(); }
    // Reads the panel's own active flag, not that of its parents; an unset reference counts as
    // hidden.
    static bool Shown(const engine::Ref<engine::Animator>& panel) {
        return panel && panel->gameObject()->activeSelf();
    }
    // Everything unlocked and fully upgraded: no gun or hero can be given.
    static void EverythingMaxed() {
        // Edits the live records in place. A test can then reopen one record and know it is the
        // only gun or hero left to give.
        GDM* data = GDM::Inst();
        for (GunProperties& gun : data->gunData) {
            gun.is_Lock = false;
            gun.level = 5;
        }
        for (PlayerProperties& hero : data->playerData) {
            hero.is_Lock = false;
            hero.level = 5;
        }
    }

    RecordingAds ads;
};

class GiftBarTest : public GiftFillPopUpTest, public ::testing::WithParamInterface<int> {};

TEST_P(GiftBarTest, BarMovesAFifthAndOnlyTheFifthLevelGivesAGift) {
    const int level = GetParam();
    const bool gift = level % 5 == 0;
    // Multiples of five need their own case, because the formula would give 1.2 for them. Level 4
    // starts at 1.2 - 0.8 = 0.4 and falls to 0.2, level 5 goes from 0.2 to 0, and level 6 starts
    // again at 1.0 and falls to 0.8.
    const float start = level % 5 == 0 ? 0.2f : 1.2f - 0.2f * static_cast<float>(level % 5);
    ToHome();
    GiftFillPopUp* popup = Open(level);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_isRewardTime, gift);
    EXPECT_NEAR(popup->fillImg->fillAmount, start, 1e-4f);
    // The bar rests for the first 1.1 s and has finished its move by 1.8 s.
    Seconds(1.1f);
    EXPECT_NEAR(popup->fillImg->fillAmount, start, 1e-4f);
    Seconds(0.7f);
    EXPECT_NEAR(popup->fillImg->fillAmount, start - 0.2f, 1e-4f);
    EXPECT_EQ(popup->skipBtn->activeSelf(), !gift);
    // Called in both cases on purpose: on a gift level the button is hidden and the call must not
    // close the popup.
    popup->Skip_Btn_Click();
    Seconds(0.8f);
    if (gift) {
        // The panel follows 0.95 s after the bar.
        Seconds(0.2f);
        EXPECT_EQ(Top(), GDM::Popup::Gift);
        EXPECT_TRUE(Shown(popup->coinRewardAnim) || Shown(popup->mineRewardAnim) ||
                    Shown(popup->gunRewardAnim) || Shown(popup->playerRewardAnim));
    } else {
        // The tap on goes straight to the fade.
        EXPECT_EQ(Top(), GDM::Popup::LevelComplete);
    }
}

// The level before a gift, the gift level itself, and the first level of the next round, where the
// bar is full again.
INSTANTIATE_TEST_SUITE_P(LevelsFourFiveSix, GiftBarTest, ::testing::Values(4, 5, 6));

TEST_F(GiftFillPopUpTest, BetweenGiftsThePopupWaitsForTheTapOn) {
    ToHome();
    GiftFillPopUp* popup = Open(6);
    ASSERT_NE(popup, nullptr);
    // Far longer than the bar needs, so a popup that closed by itself would be caught.
    Seconds(20.0f);
    EXPECT_EQ(Top(), GDM::Popup::Gift);
    EXPECT_NEAR(popup->GetComponent<engine::CanvasGroup>()->alpha, 1.0f, 1e-4f);
    popup->Skip_Btn_Click();
    // The window fades; the veil stays over the level until the next popup takes over.
    Seconds(0.35f);
    EXPECT_LT(popup->fadeGroup->alpha, 0.9f);
    EXPECT_NEAR(popup->GetComponent<engine::CanvasGroup>()->alpha, 1.0f, 1e-4f);
    Seconds(0.45f);
    EXPECT_EQ(Top(), GDM::Popup::LevelComplete);
}

TEST_F(GiftFillPopUpTest, NothingToGiveFallsBackToCoinsOrMines) {
    ToHome();
    EverythingMaxed();
    // A locked gun whose unlock level is already behind the player is no gift either.
    GunProperties& p2 = *GDM::Inst()->FindGun("P2");
    p2.is_Lock = true;
    // Guards the premise: with a gate of 30 or more, P2 could be a proper gift and the checks
    // below would mean nothing.
    ASSERT_LT(GDM::Inst()->FindGunItem("P2")->unlockLevel, 30);
    GiftFillPopUp* popup = Open(30);
    ASSERT_NE(popup, nullptr);
    // Even draws ask for a hero and odd ones for a gun. Many draws are made because the fallback
    // can come out differently each time.
    for (int draw = 0; draw < 30; ++draw) {
        draw % 2 ? popup->SelectGun() : popup->SelectPlayer();
        const int count = popup->_rewardCount;
        // Accepts 50, 60, or 1 to 3; it does not tie the number to the kind of gift.
        EXPECT_TRUE(count == 50 || count == 60 || (count >= 1 && count <= 3)) << count;
    }
    Seconds(1.0f);
    EXPECT_FALSE(Shown(popup->gunRewardAnim));
    EXPECT_FALSE(Shown(popup->playerRewardAnim));
    EXPECT_TRUE(Shown(popup->coinRewardAnim) || Shown(popup->mineRewardAnim));
}

TEST_F(GiftFillPopUpTest, GunUpgradeGiftIsPaidAfterTheVideo) {
    ToHome();
    EverythingMaxed();
    // One level below the cap makes SMG1 the only gun with something left to give, so the draw
    // below has a single possible result.
    GDM::Inst()->FindGun("SMG1")->level = 4;
    GiftFillPopUp* popup = Open(10);
    ASSERT_NE(popup, nullptr);
    // Called directly to force a gun gift instead of waiting for the popup's own draw.
    popup->SelectGun();
    Seconds(1.0f);
    ASSERT_TRUE(Shown(popup->gunRewardAnim));
    EXPECT_TRUE(popup->gunUpgradeBtn->activeSelf());
    EXPECT_FALSE(popup->gunUnlockBtn->activeSelf());
    // Counting the active figures also catches a second gun left visible beside the right one.
    int shown = 0;
    for (const auto& figure : popup->allGuns)
        if (figure->activeSelf()) {
            ++shown;
            EXPECT_EQ(figure->name, "SMG1");
        }
    EXPECT_EQ(shown, 1);

    popup->UnlockOrUpgradeGun_Btn_Click();
    ASSERT_EQ(ads.rewarded, std::vector<std::string>{"UnlockOrUpgradeGunOnGiftPopUp"});
    // Asking for the video changes nothing yet; the level rises only once PayLast reports the
    // reward.
    EXPECT_EQ(GDM::Inst()->FindGun("SMG1")->level, 4);
    ASSERT_TRUE(ads.PayLast());
    EXPECT_EQ(GDM::Inst()->FindGun("SMG1")->level, 5);
    Seconds(0.9f);
    EXPECT_EQ(Top(), GDM::Popup::LevelComplete);
}

TEST_F(GiftFillPopUpTest, CoinOrMineGiftIsPaidOnlyAfterTheVideoAndCanBeGivenUp) {
    ToHome();
    EverythingMaxed();
    GiftFillPopUp* popup = Open(15);
    ASSERT_NE(popup, nullptr);
    // The first 1.8 s cover the bar and the rest covers the panel, which follows 0.95 s later.
    Seconds(1.8f + 1.0f);
    // Either kind may be drawn, so this flag picks the matching text, button and balance in the
    // checks below.
    const bool coins = Shown(popup->coinRewardAnim);
    ASSERT_TRUE(coins || Shown(popup->mineRewardAnim));
    const int count = popup->_rewardCount;
    const int coinsBefore = PlayerProgress::Data().coin;
    const int minesBefore = PlayerProgress::Data().mineCount;
    EXPECT_EQ((coins ? popup->coinCountTxt : popup->mineCountTxt)->text, "+" + std::to_string(count));
    coins ? popup->GetCoin_Btn_Click() : popup->GetMine_Btn_Click();
    ASSERT_EQ(ads.rewarded.size(), 1u);
    EXPECT_EQ(ads.rewarded[0], coins ? "GetFreeCoinOnGiftPopUp" : "GetFreeMineOnGiftPopUp");
    EXPECT_EQ(PlayerProgress::Data().coin, coinsBefore);
    ASSERT_TRUE(ads.PayLast());
    // Both balances are compared, so a coin gift must leave the mines alone and a mine gift the
    // coins.
    EXPECT_EQ(PlayerProgress::Data().coin, coinsBefore + (coins ? count : 0));
    EXPECT_EQ(PlayerProgress::Data().mineCount, minesBefore + (coins ? 0 : count));
    Seconds(0.9f);
    EXPECT_EQ(Top(), GDM::Popup::LevelComplete);
}

TEST_F(GiftFillPopUpTest, GivingUpPaysNothing) {
    ToHome();
    GiftFillPopUp* popup = Open(20);
    ASSERT_NE(popup, nullptr);
    Seconds(2.8f);
    const int coinsBefore = PlayerProgress::Data().coin;
    popup->LoseReward_Btn_Click();
    Seconds(0.8f);
    EXPECT_EQ(Top(), GDM::Popup::LevelComplete);
    // Giving up must not start a video either.
    EXPECT_TRUE(ads.rewarded.empty());
    // The level-complete popup pays its own health coins; the gift added nothing to them.
    EXPECT_EQ(PlayerProgress::Data().coin,
              coinsBefore + GameManager::Inst()->Calculate_Coin_From_Remaining_Health());
}

}  // namespace
}  // namespace game
