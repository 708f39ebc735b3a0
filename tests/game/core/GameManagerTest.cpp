/*
 * Drives the real game scene through GameManager and checks which screen and popups are up after
 * calls, back presses and the passing of time. Most tests go through ToHome, which registers plain
 * popup templates, builds the scene and runs it past the launch screen. What is open is read from
 * two places that must agree: the static popup list in GeneralDataManager and the objects under
 * the popups parent. Tests about days freeze GameClock and move it by hand, while Seconds runs the
 * scene for the short delays within a visit.
 */
#include "game/core/GameManager.h"

#include <chrono>

#include "GameSceneFixture.h"
#include "engine/platform/ads/AdOverlay.h"
#include "engine/platform/purchases/PurchaseSheet.h"
#include "SetProgress.h"
#include "engine/ui/Text.h"
#include "game/ui/HomeScreen.h"

namespace game {
namespace {

using GDM = GeneralDataManager;
using Popup = GDM::Popup;
using Screens = GDM::Screens;

// Plain stand-ins for the popups other folders build; "MoreGames" stays unregistered.
void RegisterStandInPopups() {
    // A default manager is made only to ask which template path belongs to each popup, so the
    // paths are not repeated here.
    const GameManager paths;
    for (Popup popup : {Popup::Settings, Popup::DailyReward, Popup::FreeCoin, Popup::Pause, Popup::HotPack,
                        Popup::RateUs, Popup::UnlockItem, Popup::GameOver, Popup::PlayerSelection,
                        Popup::LevelComplete, Popup::Shop, Popup::Gift})
        engine::Resources::RegisterTemplate(paths.TemplateFor(popup), [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>()->Stretch();
        });
}

class GameManagerTest : public GameSceneFixture {
  protected:
    // The templates are registered before the scene is built, so they exist by the time anything
    // in it asks for a popup. Eight seconds is long enough for the launch screen to give way to
    // home.
    void ToHome() {
        RegisterStandInPopups();
        Build();
        Seconds(8.0f);
        ASSERT_EQ(GDM::ActiveScreen, Screens::Home);
        manager = GameManager::Inst();
        ASSERT_NE(manager, nullptr);
    }
    // A closed popup can still be listed as a child while it waits to be destroyed, so marked
    // objects are left out of the count.
    std::size_t OpenPopupObjects() const {
        std::size_t open = 0;
        for (engine::Transform* child : manager->popupsParent->transform()->children())
            if (!child->gameObject()->IsMarkedForDestroy()) ++open;
        return open;
    }
    // The last entry of the list is the popup on top; an empty list has no top, and calling back()
    // on it would be undefined.
    bool TopIs(Popup popup) const {
        return !GDM::CurrentOpenedPopupList.empty() && GDM::CurrentOpenedPopupList.back() == popup;
    }

    // To a level and back home, as a player does between levels.
    void VisitHomeAgain() {
        // The gameplay template is registered only if there is none yet, so a real one is not
        // replaced and repeated visits do not register it again.
        if (!engine::Resources::HasTemplate(manager->gamePlayScreenPrefab))
            engine::Resources::RegisterTemplate(manager->gamePlayScreenPrefab, [](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>()->Stretch();
            });
        manager->Show_Screen(Screens::GamePlay);
        runner.Frames(2);
        manager->Show_Screen(Screens::Home);
        // Gives the rate prompt, which the home screen asks for by itself, time to open before the
        // caller looks.
        Seconds(0.5f);
    }

    GameManager* manager = nullptr;
};

TEST_F(GameManagerTest, PopupsStackOnlyWhenAskedAndNeverOnThemselves) {
    ToHome();
    manager->Show_Popup(Popup::Settings, true);
    // Asking for the popup that is already on top changes nothing: one list entry and one object
    // remain.
    manager->Show_Popup(Popup::Settings, true);
    EXPECT_EQ(GDM::CurrentOpenedPopupList, std::vector<Popup>{Popup::Settings});
    EXPECT_EQ(OpenPopupObjects(), 1u);

    // With true the new popup takes the place of the one that is open, so Settings goes and the
    // list still has one entry.
    manager->Show_Popup(Popup::PlayerSelection, true);
    EXPECT_EQ(GDM::CurrentOpenedPopupList, std::vector<Popup>{Popup::PlayerSelection});
    EXPECT_EQ(OpenPopupObjects(), 1u);
    // The object itself is remembered, to prove later that the popup underneath was kept and not
    // built again.
    engine::GameObject* selection = GDM::ActivePopUpObj.Get();

    // With false the popup is stacked on top, and the one below stays alive in the scene.
    manager->Show_Popup(Popup::UnlockItem, false);
    EXPECT_EQ(GDM::CurrentOpenedPopupList, (std::vector<Popup>{Popup::PlayerSelection, Popup::UnlockItem}));
    EXPECT_EQ(OpenPopupObjects(), 2u);
    // Closing the top one makes the popup below the active one again, with the same object as
    // before.
    GameManager::HidePopUp();
    EXPECT_EQ(GDM::CurrentOpenedPopupList, std::vector<Popup>{Popup::PlayerSelection});
    EXPECT_EQ(GDM::ActivePopUpObj.Get(), selection);

    // Without its template a popup opens nothing and the one below stays.
    manager->moreGamePopup = "Prefab/Popup/NotBuilt";
    // The flag is true, which would normally close PlayerSelection, so the template has to be
    // looked up before anything is closed.
    manager->Show_Popup(Popup::MoreGames, true);
    EXPECT_EQ(GDM::CurrentOpenedPopupList, std::vector<Popup>{Popup::PlayerSelection});
    EXPECT_EQ(GDM::ActivePopUpObj.Get(), selection);

    // The first call closes PlayerSelection, the second runs with an empty list and must do no
    // harm.
    GameManager::HidePopUp();
    GameManager::HidePopUp();
    EXPECT_TRUE(GDM::CurrentOpenedPopupList.empty());
    EXPECT_FALSE(GDM::ActivePopUpObj);
}

TEST_F(GameManagerTest, BackKeyFollowsTheScreenAndWhatIsUp) {
    RegisterStandInPopups();
    Build();
    // Two frames leave the launch screen up, where the back key must not open the exit popup.
    runner.Frames(2);
    ASSERT_EQ(GDM::ActiveScreen, Screens::Launch);
    PressBack();
    EXPECT_TRUE(GDM::CurrentOpenedPopupList.empty());
    Seconds(8.0f);
    manager = GameManager::Inst();

    // With nothing open on the home screen, back asks whether to exit, and a second press closes
    // that question.
    PressBack();
    EXPECT_TRUE(TopIs(Popup::Exit));
    PressBack();
    EXPECT_TRUE(GDM::CurrentOpenedPopupList.empty());
    EXPECT_EQ(OpenPopupObjects(), 0u);

    // The three panels are switched on one at a time, so each has to block the key without help
    // from the others.
    for (engine::GameObject* blocker :
         {manager->loadingScreen.Get(), manager->adLoaderPanel.Get(), manager->noClickPanel.Get()}) {
        blocker->SetActive(true);
        PressBack();
        EXPECT_TRUE(GDM::CurrentOpenedPopupList.empty()) << blocker->name;
        blocker->SetActive(false);
    }

    // These popups ignore the back key. Since each is still open when the next is shown, the next
    // one replaces it.
    for (Popup held : {Popup::GameOver, Popup::LevelComplete, Popup::Gift}) {
        manager->Show_Popup(held, true);
        PressBack();
        EXPECT_TRUE(TopIs(held)) << GDM::PopupName(held);
    }
    // Settings replaces the Gift popup left by the loop, so one press that closes it leaves the
    // list empty.
    manager->Show_Popup(Popup::Settings, true);
    PressBack();
    EXPECT_TRUE(GDM::CurrentOpenedPopupList.empty());
}

// Under a full-screen ad or the payment sheet the back key is that overlay's: it closes an ad
// that may be closed, cancels the payment, and never opens the exit popup underneath.
TEST_F(GameManagerTest, BackKeyUnderAFullScreenOverlayIsTheOverlays) {
    ToHome();
    engine::AdOverlay::Content ad;
    ad.kind = engine::AdKind::Interstitial;
    ad.durationSeconds = 1.0f;
    int adsClosed = 0;
    engine::AdOverlay::Open(scene, ad, {nullptr, [&](bool) { ++adsClosed; }});
    PressBack();  // the countdown still runs: the ad stays
    EXPECT_EQ(adsClosed, 0);
    Seconds(1.0f);
    PressBack();  // now it closes, in the same frame as the game would have seen the key
    EXPECT_EQ(adsClosed, 1);
    EXPECT_TRUE(GDM::CurrentOpenedPopupList.empty());

    // A list rather than a flag, so that a second answer from the sheet would show up as well.
    std::vector<bool> answers;
    engine::PurchaseSheet::Open(scene,
                                {"Coins", "$1", false, engine::LocalStoreSettings::SheetAnswer::Player},
                                [&](bool bought) { answers.push_back(bought); });
    PressBack();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(GDM::CurrentOpenedPopupList.empty());

    PressBack();  // with nothing over it the game has the key again
    EXPECT_TRUE(TopIs(Popup::Exit));
}

// Three conditions are tested together: a level past the first, a day later than the stored one,
// and a delay of about one second.
TEST_F(GameManagerTest, DailyRewardOpensByItselfOnANewDayAfterTheFirstLevel) {
    const auto day1 = *GameClock::ParseIso("2024-03-10 12:00:00");
    GameClock::Freeze(day1);
    ToHome();
    // The very first start only notes the day.
    EXPECT_EQ(store->GetString("DailyRewardOpenDate"), "10/03/2024");
    EXPECT_TRUE(GDM::CurrentOpenedPopupList.empty());
    // Hidden by hand so that the loop can see whether the check shows it again.
    manager->dailyRewardButtonObj->SetActive(false);

    struct Case {
        int level;
        int dayOffset;
        bool opens;
    };
    // Level 1 on the next day opens nothing, nor does level 2 on the noted day; level 2 on 11
    // March does. The first case already runs on 11 March, so a check refused because of the level
    // must not use up that day.
    for (const Case& c : {Case{1, 1, false}, Case{2, 0, false}, Case{2, 1, true}}) {
        SetProgress(&GameData::currentLevelNumber, c.level);
        GameClock::Freeze(day1 + std::chrono::days{c.dayOffset});
        manager->Check_And_Open_DailyReward_Popup();
        // Nothing may be open after 0.9 seconds, and by 1.2 the popup has to be there, which
        // places the delay between the two.
        Seconds(0.9f);
        EXPECT_TRUE(GDM::CurrentOpenedPopupList.empty());
        Seconds(0.3f);
        EXPECT_EQ(TopIs(Popup::DailyReward), c.opens) << c.level << " +" << c.dayOffset;
        EXPECT_EQ(manager->dailyRewardButtonObj->activeSelf(), c.opens);
        GameManager::HidePopUp();
    }
}

// The first call of a run is only counted. From the second on, the stored date decides, and it is
// written on the first real check and at each showing.
TEST_F(GameManagerTest, RatePromptNeedsTwoCallsAndThreeDaysBetweenShowings) {
    const auto start = *GameClock::ParseIso("2024-05-01 09:00:00");
    GameClock::Freeze(start);
    ToHome();
    Seconds(1.0f);  // the home screen's own call has run: the count is 1
    EXPECT_FALSE(store->HasKey("LastRateShowDate"));

    manager->Show_Rate_Popup();
    // The first real check notes a day back, so nothing yet.
    EXPECT_EQ(store->GetString("LastRateShowDate"), "30/04/2024 09:00:00");
    EXPECT_FALSE(TopIs(Popup::RateUs));

    // The stored date is 30 April 09:00 and the clock now says 3 May 08:00, an hour short of three
    // days.
    GameClock::Freeze(start + std::chrono::days{1} + std::chrono::hours{23});
    manager->Show_Rate_Popup();
    EXPECT_FALSE(TopIs(Popup::RateUs));

    // Exactly three days after the stored date is enough, so the limit is inclusive, and the date
    // of this showing becomes the new start.
    GameClock::Freeze(start + std::chrono::days{2});
    manager->Show_Rate_Popup();
    EXPECT_TRUE(TopIs(Popup::RateUs));
    EXPECT_EQ(store->GetString("LastRateShowDate"), "03/05/2024 09:00:00");
    GameManager::HidePopUp();

    // Eight days have passed since the last showing, so only the missing network holds the prompt
    // back.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    GameClock::Freeze(start + std::chrono::days{10});
    manager->Show_Rate_Popup();
    EXPECT_FALSE(TopIs(Popup::RateUs));
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);

    // A text that cannot be parsed must not count as long ago, or the prompt would open at once.
    // The clock stands at 11 May, so the new note is a day back, 10 May.
    store->SetString("LastRateShowDate", "not a date");
    manager->Show_Rate_Popup();
    EXPECT_FALSE(TopIs(Popup::RateUs));
    // Kept aside, and the spacing starts over as on a first check.
    EXPECT_EQ(store->GetString("LastRateShowDate.unreadable"), "not a date");
    EXPECT_EQ(store->GetString("LastRateShowDate"), "10/05/2024 09:00:00");

    // Once the player has rated, the check ends before it touches the date. The key is deleted
    // first so that a new note would be noticed.
    GDM::userGiveRating(true);
    store->DeleteKey("LastRateShowDate");
    manager->Show_Rate_Popup();
    EXPECT_FALSE(store->HasKey("LastRateShowDate"));
}

// The home screen asks on every visit, so the prompt comes by itself: the run's second visit
// notes a day back, and it opens on the first visit two days later, then three days apart.
TEST_F(GameManagerTest, RatePromptOpensOnAVisitHomeDaysApart) {
    const auto start = *GameClock::ParseIso("2024-05-01 09:00:00");
    struct Visit {
        int day;
        bool opens;
    };
    GameClock::Freeze(start);
    ToHome();
    Seconds(1.0f);
    // Day 0 stores 30 April. Day 2 is 3 May, three days on, so it opens and stores 3 May; day 4 is
    // one day short, day 5 opens and stores 6 May. Day 7 is again too early, and day 9 opens after
    // four days, which leaves 10 May as the last date.
    for (const Visit& visit : {Visit{0, false}, Visit{1, false}, Visit{2, true}, Visit{2, false},
                               Visit{4, false}, Visit{5, true}, Visit{7, false}, Visit{9, true}}) {
        GameClock::Freeze(start + std::chrono::days{visit.day});
        VisitHomeAgain();
        EXPECT_EQ(TopIs(Popup::RateUs), visit.opens) << "day " << visit.day;
        if (visit.opens) GameManager::HidePopUp();
    }
    EXPECT_EQ(store->GetString("LastRateShowDate"), "10/05/2024 09:00:00");
}

// Leaving home within the second before the daily reward opens takes it to the next visit
// home; nothing opens over the level.
TEST_F(GameManagerTest, APendingDailyRewardWaitsForTheNextVisitHome) {
    const auto day1 = *GameClock::ParseIso("2024-03-10 12:00:00");
    GameClock::Freeze(day1);
    ToHome();
    SetProgress(&GameData::currentLevelNumber, 2);
    GameClock::Freeze(day1 + std::chrono::days{1});
    manager->Check_And_Open_DailyReward_Popup();
    // Half of the one-second delay has passed when the player leaves, so the reward is still
    // pending.
    Seconds(0.5f);
    if (!engine::Resources::HasTemplate(manager->gamePlayScreenPrefab))
        engine::Resources::RegisterTemplate(manager->gamePlayScreenPrefab, [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>()->Stretch();
        });
    manager->Show_Screen(Screens::GamePlay);
    // Well beyond the time left on the delay, so a reward that kept counting over the level would
    // have opened by now.
    Seconds(2.0f);
    EXPECT_TRUE(GDM::CurrentOpenedPopupList.empty());
    manager->Show_Screen(Screens::Home);
    // The delay starts afresh on arrival: the half second spent before leaving does not count, so
    // 0.9 seconds is still too early.
    Seconds(0.9f);
    EXPECT_TRUE(GDM::CurrentOpenedPopupList.empty());
    Seconds(0.3f);
    EXPECT_TRUE(TopIs(Popup::DailyReward));
}

// The link is opened in both cases, as the two recorded addresses show; the network only decides
// whether the player is marked as having rated.
TEST_F(GameManagerTest, RatingLinkMarksRatedOnlyWithNetwork) {
    ToHome();
    std::vector<std::string> opened;
    engine::Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    manager->Rate_Link_Open();
    EXPECT_FALSE(GDM::userGiveRating());
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    manager->Rate_Link_Open();
    EXPECT_TRUE(GDM::userGiveRating());
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], std::string(GDM::kStoreLinkPrefix) + engine::Application::identifier());
    // The opener refers to the local list above, so it must not outlive this test.
    engine::Application::SetUrlOpener(nullptr);
}

TEST_F(GameManagerTest, ANewToastReplacesTheOldOneAndEachFadesAway) {
    ToHome();
    // Collects the texts of the toasts still alive. Toasts sit directly under the canvas and not
    // under the popups parent, and one already marked for destruction counts as gone.
    auto toasts = [&] {
        std::vector<std::string> texts;
        for (engine::Transform* child : manager->canvas->transform()->children())
            if (child->gameObject()->name == "Toast" && !child->gameObject()->IsMarkedForDestroy())
                texts.push_back(child->gameObject()->GetComponentInChildren<engine::Text>(true)->text);
        return texts;
    };
    manager->MakeToast("Not Enough Coins!");
    runner.Frames(1);
    manager->MakeToast("No Internet Connection!");
    runner.Frames(1);
    EXPECT_EQ(toasts(), std::vector<std::string>{"No Internet Connection!"});
    // A toast is still up after 2.3 seconds and gone by 2.6, so its whole life, fade included,
    // ends between the two.
    Seconds(2.3f);
    EXPECT_EQ(toasts().size(), 1u);
    Seconds(0.3f);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(GameManagerTest, PlayAsksForTheGameplayScreenAfterTheInterstitial) {
    ToHome();
    HomeScreen* home = HomeScreen::Inst();
    ASSERT_NE(home, nullptr);
    // No frame runs between this press and the check below, so whatever the button does about the
    // interstitial and the screen has to finish within the call.
    home->Play_Button();
    // Until the gameplay screen's template is registered the home screen stays up.
    EXPECT_EQ(GDM::ActiveScreen, engine::Resources::HasTemplate(manager->gamePlayScreenPrefab)
                                     ? Screens::GamePlay
                                     : Screens::Home);
}

}  // namespace
}  // namespace game
