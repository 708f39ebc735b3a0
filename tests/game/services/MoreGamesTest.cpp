/*
 * Runs the game scene against a promo service on the local machine and follows the more-games list
 * from request to screen. An accepted answer is stored as JSON together with the day it came, and
 * the popup builds its cards from the stored list, each card then loading its own icon. The tests
 * change what the service answers, whether the network is reachable and which day it is, then
 * count requests, cards and files. Calendar time stands still unless a test freezes it anew, while
 * downloads need real time, so waiting means running frames with short sleeps between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "../../engine/platform/TempDirectory.h"
#include "../core/GameSceneFixture.h"
#include "PromoService.h"
#include "engine/platform/web/DownloadCache.h"
#include "engine/platform/web/WebClient.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/services/MoreGameAdManager.h"
#include "game/services/MoreGamesAndAdViewController.h"
#include "game/services/MoreGamesAndViewItemController.h"
#include "game/ui/HomeScreen.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using Item = MoreGamesAndViewItemController;

// Mid-morning local time on 14 March 2025. The next two texts are this day and the one before as
// day/month/year, the form in which the store keeps the date of the last fetch.
const GameClock::Moment kToday = local_days{year{2025} / 3 / 14} + hours{10};
const char* kTodayText = "14/03/2025";
const char* kYesterday = "13/03/2025";
const char* kSavedList =
    R"({"URL":"http://127.0.0.1:1/Icons/","List":[{"Nm":"Saved Game","Ds":"Kept from before.","Ic":"Saved.png","Id":"com.velmor.saved","Iid":"1"}]})";

// The clock, data directory and URL opener are set through static calls, so the constructor sets
// them before a test builds the scene. The members already exist when the constructor body runs,
// which is why dataDir.Path() can be used there.
class MoreGamesTest : public GameSceneFixture {
  protected:
    MoreGamesTest() {
        GameClock::Freeze(kToday);
        engine::DownloadCache::SetDataDirectory(dataDir.Path());
        // Records each address instead of opening a browser. The callback holds this fixture's
        // pointer, so the destructor takes it out again before `opened` is destroyed.
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~MoreGamesTest() override {
        engine::Application::SetUrlOpener(nullptr);
        // Reachability outlives a single test; without this, a test that went offline would leave
        // the following ones offline too.
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    // Builds the game scene asking `service`.
    void Launch(promo::PromoService& service) {
        // The service has to run before its address is read. A failed assertion here returns from
        // this helper only, not from the test that called it.
        ASSERT_TRUE(service.Start());
        Build();
        manager = engine::FindObjectOfType<MoreGameAdManager>();
        ASSERT_NE(manager, nullptr);
        // Set after Build, when the manager exists, and before the tests run the frames in which
        // it starts and sends its first request.
        manager->serviceHost = service.address();
    }
    void LaunchWith(promo::PromoOptions options) {
        // The fixture owns the service, so it keeps answering after this call returns and its
        // recorded requests can be read until the test ends.
        service = std::make_unique<promo::PromoService>(std::move(options));
        Launch(*service);
    }

    // Frames as the game runs them, with real time passing for the network, until `done`.
    template <class Done>
    bool RunUntil(Done&& done, double realSeconds = 5.0) {
        // Measured on the steady clock because the game's calendar is frozen and scene time moves
        // only with frames. The limit turns a condition that never comes true into a false result
        // instead of a hang.
        const auto end = steady_clock::now() + duration<double>(realSeconds);
        // The condition is tested before the deadline and before a frame, so one that already
        // holds returns true without advancing the game.
        while (!done()) {
            if (steady_clock::now() > end) return false;
            runner.Frames(1);
            std::this_thread::sleep_for(milliseconds(1));
        }
        return true;
    }
    bool FetchDone() {
        // IsStarted is needed as well: before its start the manager is not fetching either, and
        // the wait would end before the request was made.
        return RunUntil([&] { return manager->IsStarted() && !manager->isFetching(); });
    }
    // Past the launch screen, then the home screen's more-games button; true once the list shows.
    bool OpenPopup() {
        // Only the first opening has to sit through the launch screen; later calls find the home
        // screen active and press the button at once.
        if (GeneralDataManager::ActiveScreen != GeneralDataManager::Screens::Home) Seconds(8.0f);
        HomeScreen::Inst()->Show_MoreGameScreen();
        const bool shown = RunUntil([] {
            auto* popup = MoreGamesAndAdViewController::Inst();
            return popup && popup->contentObj->activeSelf();
        });
        // The cards start in the frame after the grid shows.
        runner.Frames(1);
        // The result is the one from before the extra frame, so a popup that never showed still
        // reports false.
        return shown;
    }
    // Finds cards that are switched on; an inactive template under the content is not among them,
    // as the offline test shows with one child and no cards.
    static std::vector<Item*> Cards() { return engine::FindObjectsOfType<Item>(); }
    static bool ToastShows(const std::string& message) {
        for (engine::Text* text : engine::FindObjectsOfType<engine::Text>())
            if (text->text == message) return true;
        return false;
    }
    fs::path CacheDir() const { return dataDir.Path() / ".ZeRavoz"; }
    std::vector<std::string> FilesUnderDataDir() const {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(dataDir.Path()))
            if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), dataDir.Path()).string());
        // Directory iteration has no defined order, so the names are sorted to compare with a
        // fixed list.
        std::sort(files.begin(), files.end());
        return files;
    }

    engine::testing::TempDirectory dataDir;
    std::unique_ptr<promo::PromoService> service;
    MoreGameAdManager* manager = nullptr;
    std::vector<std::string> opened;
};

TEST_F(MoreGamesTest, FetchesAtStartAtMostOnceADayAndShowsTheSavedList) {
    LaunchWith({});
    ASSERT_TRUE(FetchDone());
    const auto posts = service->requests();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].path, "/vOve/AdService/getGameAd.php");
    EXPECT_EQ(promo::FormField(posts[0].body, "appId"), engine::Application::identifier());
    EXPECT_EQ(store->GetString("MoreGameOpenDate"), kTodayText);
    const auto saved = DownloadData::Parse(store->GetString("JsonDataString"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->List.size(), 6u);

    // Opening the popup the same day asks nothing more; the cards follow the list.
    ASSERT_TRUE(OpenPopup());
    // Still the one request from the start: the stored date equals today, so opening the popup
    // does not fetch again.
    EXPECT_EQ(service->CountRequests(promo::PromoService::kListPath), 1u);
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 6u);
    const auto content = MoreGamesAndAdViewController::Inst()->contentObj->transform();
    // Walks the content's children instead of Cards() because position matters here: child i must
    // show entry i of the stored list.
    for (int i = 0; i < content->childCount(); ++i) {
        auto* card = content->GetChild(i)->gameObject()->GetComponent<Item>();
        EXPECT_EQ(card->gameName->text, saved->List[static_cast<std::size_t>(i)].Nm);
        EXPECT_EQ(card->gameObject()->name, saved->List[static_cast<std::size_t>(i)].Ic);
    }
    EXPECT_FALSE(MoreGamesAndAdViewController::Inst()->loaderObj->activeSelf());

    // The next day is due again.
    MoreGamesAndAdViewController::Inst()->CloseThisPopup();
    // The clock now gives 15 March while the store still holds 14/03/2025, so the list is due and
    // the next opening brings the count to two.
    GameClock::Freeze(kToday + days{1});
    EXPECT_TRUE(MoreGameAdManager::Is_Download_New_Data());
    ASSERT_TRUE(OpenPopup());
    ASSERT_TRUE(FetchDone());
    EXPECT_EQ(service->CountRequests(promo::PromoService::kListPath), 2u);
}

TEST_F(MoreGamesTest, TestModeAsksWithTheFixedTestId) {
    service = std::make_unique<promo::PromoService>(promo::PromoOptions{});
    ASSERT_TRUE(service->Start());
    Build();
    // Must come after Build, which creates the instance, and before FetchDone, which runs the
    // frames that send the request with the app id.
    GeneralDataManager::Inst()->testMode = true;
    manager = engine::FindObjectOfType<MoreGameAdManager>();
    manager->serviceHost = service->address();
    ASSERT_TRUE(FetchDone());
    ASSERT_EQ(service->requests().size(), 1u);
    EXPECT_EQ(promo::FormField(service->requests()[0].body, "appId"), "com.velmor.quintap");
}

TEST_F(MoreGamesTest, AnEmptyListKeepsTheSavedOneAndCountsAsFetched) {
    store->SetString("JsonDataString", kSavedList);
    // Yesterday's date makes the fetch due; with today's the manager would send nothing and the
    // test would prove nothing.
    store->SetString("MoreGameOpenDate", kYesterday);
    promo::PromoOptions options;
    options.list = promo::PromoOptions::List::Empty;
    LaunchWith(options);
    ASSERT_TRUE(FetchDone());
    EXPECT_EQ(service->requests().size(), 1u);
    // The two halves of the rule: the stored list is untouched, yet the date moves to today, so a
    // valid but empty answer uses up the day's fetch.
    EXPECT_EQ(store->GetString("JsonDataString"), kSavedList);
    EXPECT_EQ(store->GetString("MoreGameOpenDate"), kTodayText);
    ASSERT_TRUE(OpenPopup());
    ASSERT_EQ(Cards().size(), 1u);
    EXPECT_EQ(Cards()[0]->gameName->text, "Saved Game");
}

// A saved list that does not read shows no cards and is kept aside before a fetch writes over it.
TEST_F(MoreGamesTest, AnUnreadableSavedListIsKeptAside) {
    // Valid JSON of the right outline, but Nm is a number where a text is expected, so it fails on
    // a field's type and not on syntax.
    const char* damaged = R"({"URL":"http://127.0.0.1:1/Icons/","List":[{"Nm":7}]})";
    store->SetString("JsonDataString", damaged);
    // Returns true even though nothing could be read. The outcome shows in the empty list and in
    // the untouched copy under the second key.
    EXPECT_TRUE(MoreGameAdManager::ProcessJson());
    EXPECT_TRUE(MoreGameAdManager::AdData.List.empty());
    EXPECT_EQ(store->GetString("JsonDataString.unreadable"), damaged);
}

// Answers that are not the service's list never replace the saved one, and are asked again.
class MoreGamesBadAnswerTest : public MoreGamesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MoreGamesBadAnswerTest, IsIgnored) {
    store->SetString("JsonDataString", kSavedList);
    store->SetString("MoreGameOpenDate", kYesterday);
    promo::PromoOptions options;
    options.listBody = GetParam();
    LaunchWith(options);
    ASSERT_TRUE(FetchDone());
    EXPECT_EQ(service->requests().size(), 1u);
    EXPECT_EQ(store->GetString("JsonDataString"), kSavedList);
    // Unlike after an empty list, the date stays at yesterday, which keeps the fetch due.
    EXPECT_EQ(store->GetString("MoreGameOpenDate"), kYesterday);
    EXPECT_TRUE(MoreGameAdManager::Is_Download_New_Data());
    EXPECT_FALSE(ToastShows(MoreGameAdManager::kOfflineToast));
}

// The bodies fail at different depths: not JSON at all, an array at the top, List as an object, an
// entry that is a number, a URL or Nm of the wrong type, and JSON cut off in the middle. The one
// with URL 5 also has an empty List, yet it must not pass for a valid empty answer.
INSTANTIATE_TEST_SUITE_P(Answers, MoreGamesBadAnswerTest,
                         ::testing::Values("<html><body>Service moved</body></html>", "", "[]",
                                           R"({"List":{}})", R"({"URL":"{URL}","List":[1]})",
                                           R"({"URL":5,"List":[]})", R"({"URL":"{URL}","List":[{"Nm":7}]})",
                                           R"({"URL":"{URL}","List":[)"));

TEST_F(MoreGamesTest, OfflineFirstOpeningShowsNoCardsAndTheToastButNotOnTheLaunchScreen) {
    // Set before the launch so that the manager's very first attempt already finds no network.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    LaunchWith({});
    Seconds(2.0f);
    ASSERT_EQ(GeneralDataManager::ActiveScreen, GeneralDataManager::Screens::Launch);
    EXPECT_FALSE(ToastShows(MoreGameAdManager::kOfflineToast));
    ASSERT_TRUE(OpenPopup());
    EXPECT_TRUE(ToastShows(MoreGameAdManager::kOfflineToast));
    EXPECT_TRUE(Cards().empty());
    auto* popup = MoreGamesAndAdViewController::Inst();
    EXPECT_FALSE(popup->itemObject->activeSelf());
    // The content keeps one child although there are no cards, and itemObject is switched off, so
    // no blank card is visible.
    EXPECT_EQ(popup->contentObj->transform()->childCount(), 1);
    EXPECT_FALSE(popup->loaderObj->activeSelf());
    EXPECT_TRUE(service->requests().empty());
    EXPECT_EQ(store->GetString("MoreGameOpenDate"), "");
}

TEST_F(MoreGamesTest, ASlowServiceTimesOutAndIsAskedAgainNextTime) {
    promo::PromoOptions options;
    options.delaySeconds = 3.0;
    LaunchWith(options);
    // The service waits 3 s and the manager gives up after 0.3 s, so each request ends by timeout.
    // Set before the first frame so that it covers the fetch at start as well.
    manager->requestTimeoutSeconds = 0.3f;
    ASSERT_TRUE(FetchDone());
    // The start's fetch timed out quietly on the launch screen.
    ASSERT_EQ(GeneralDataManager::ActiveScreen, GeneralDataManager::Screens::Launch);
    EXPECT_FALSE(ToastShows(MoreGameAdManager::kOfflineToast));
    Seconds(8.0f);
    HomeScreen::Inst()->Show_MoreGameScreen();
    // Waits to see the second fetch begin. Without this FetchDone could return at once, since the
    // manager has started and is idle after the first timeout.
    ASSERT_TRUE(RunUntil([&] { return manager->isFetching(); }));
    ASSERT_TRUE(FetchDone());
    EXPECT_TRUE(ToastShows(MoreGameAdManager::kOfflineToast));
    EXPECT_EQ(service->CountRequests(promo::PromoService::kListPath), 2u);
    EXPECT_EQ(store->GetString("JsonDataString"), "");
}

TEST_F(MoreGamesTest, OneGameMakesNoCopyAndItsButtonOpensTheEscapedStorePage) {
    promo::PromoOptions options;
    // The keys are in lower case and the entry has no Iid, and the list must still be accepted.
    // The id contains characters with a meaning of their own in a web address.
    options.listBody =
        R"({"url":"{URL}","list":[{"nm":"Tidewatch","ds":"Ships.","ic":"Tidewatch.png","id":"com.velmor.tide&x=1 y"}]})";
    LaunchWith(options);
    ASSERT_TRUE(FetchDone());
    ASSERT_TRUE(OpenPopup());
    auto* popup = MoreGamesAndAdViewController::Inst();
    // With a single game the content still has one child, and that child is the visible card.
    EXPECT_EQ(popup->contentObj->transform()->childCount(), 1);
    ASSERT_EQ(Cards().size(), 1u);
    Item* card = Cards()[0];
    EXPECT_EQ(card->gameDescription->text, "Ships.");
    // In the id, & becomes %26, = becomes %3D and the space %20. Unescaped, the & would end the id
    // and begin a second query parameter.
    EXPECT_EQ(card->_gameID, "https://play.google.com/store/apps/details?id=com.velmor.tide%26x%3D1%20y");
    card->On_Install_Game_BtnClick();
    EXPECT_EQ(opened, (std::vector<std::string>{card->_gameID}));
}

TEST_F(MoreGamesTest, IconsAreDownloadedOnceAndCachedUnderTheDataDirectory) {
    promo::PromoOptions options;
    options.gameCount = 2;
    LaunchWith(options);
    ASSERT_TRUE(FetchDone());
    ASSERT_TRUE(OpenPopup());
    // The size is checked first, so the indexing is not reached while cards are still missing.
    ASSERT_TRUE(RunUntil([] {
        const auto cards = Cards();
        return cards.size() == 2 && cards[0]->gameIcon->enabled() && cards[1]->gameIcon->enabled();
    }));
    EXPECT_EQ(Cards()[0]->gameIcon->sprite->texture->width(), 192);
    // The file name is the icon's name with a dot in front, inside a folder that also starts with
    // a dot.
    EXPECT_EQ(FilesUnderDataDir(),
              (std::vector<std::string>{".ZeRavoz/.EmberDrift.png", ".ZeRavoz/.HollowKeep.png"}));
    EXPECT_EQ(service->CountRequests("/Icons/"), 2u);

    MoreGamesAndAdViewController::Inst()->CloseThisPopup();
    ASSERT_TRUE(OpenPopup());
    ASSERT_TRUE(RunUntil([] { return Cards().size() == 2 && Cards()[1]->gameIcon->enabled(); }));
    // The icons are showing again and the count has not moved from one request per icon, so the
    // second opening used the files on disk.
    EXPECT_EQ(service->CountRequests("/Icons/"), 2u);
}

TEST_F(MoreGamesTest, HostileIconNamesAreNeverUsedAsFileNames) {
    promo::PromoOptions options;
    options.list = promo::PromoOptions::List::HostileNames;
    LaunchWith(options);
    ASSERT_TRUE(FetchDone());
    ASSERT_TRUE(OpenPopup());
    // Taken from the stored list, because entries with unusable icon names still get their card;
    // only the icon is left out.
    const std::size_t expectedCards = DownloadData::Parse(store->GetString("JsonDataString"))->List.size();
    ASSERT_TRUE(RunUntil([&] {
        const auto cards = Cards();
        return cards.size() == expectedCards && cards.front()->gameIcon->enabled() &&
               cards.back()->gameIcon->enabled();
    }));
    // The wait ended with the first and last icon. These extra frames give a request or file for
    // one of the other names time to appear.
    runner.Frames(30);
    // Only the harmless name was asked for and kept; its twin shares the file.
    for (const auto& request : service->requests())
        if (request.path.rfind("/Icons/", 0) == 0) {
            // rfind with start position 0 matches only at the beginning of the path, so the list
            // request is left out of this check.
            EXPECT_EQ(request.path, "/Icons/EmberDrift.png");
        }
    EXPECT_EQ(FilesUnderDataDir(), (std::vector<std::string>{".ZeRavoz/.EmberDrift.png"}));
    for (Item* card : Cards())
        EXPECT_EQ(card->gameIcon->enabled(), card->_thisGameName == "EmberDrift.png") << card->_thisGameName;
}

TEST_F(MoreGamesTest, IconBytesThatAreNoPictureShowNoIconAndAreNotKept) {
    promo::PromoOptions options;
    options.gameCount = 1;
    options.brokenIcons = true;
    LaunchWith(options);
    ASSERT_TRUE(FetchDone());
    ASSERT_TRUE(OpenPopup());
    ASSERT_TRUE(RunUntil([&] { return service->CountRequests("/Icons/") == 1; }));
    // The service has seen the request, but the answer may still be on its way. Sixty frames are a
    // second of play, longer than the first retry pause of 0.5 s, so a repeated request would show
    // in the count below.
    runner.Frames(60);
    ASSERT_EQ(Cards().size(), 1u);
    EXPECT_FALSE(Cards()[0]->gameIcon->enabled());
    EXPECT_TRUE(FilesUnderDataDir().empty());
    EXPECT_EQ(service->CountRequests("/Icons/"), 1u);
}

// An icon too large to take is asked for once a day, not on every try and every opening.
TEST_F(MoreGamesTest, AnIconRefusedAsTooLargeIsNotFetchedAgainThatDay) {
    promo::PromoOptions options;
    options.gameCount = 1;
    // The padding alone is as large as the biggest body the client takes, so together with the
    // picture the answer exceeds the limit.
    options.iconPadding = engine::WebClient::kMaxBodyBytes;
    LaunchWith(options);
    ASSERT_TRUE(FetchDone());
    ASSERT_TRUE(OpenPopup());
    ASSERT_TRUE(RunUntil([&] { return service->CountRequests("/Icons/") == 1; }));
    for (int frame = 0; frame < 180; ++frame) {  // past several retry pauses
        runner.Frames(1);
        std::this_thread::sleep_for(microseconds(300));
    }
    EXPECT_EQ(service->CountRequests("/Icons/"), 1u);
    EXPECT_FALSE(Cards()[0]->gameIcon->enabled());
    MoreGamesAndAdViewController::Inst()->CloseThisPopup();
    ASSERT_TRUE(OpenPopup());
    runner.Frames(60);
    EXPECT_EQ(service->CountRequests("/Icons/"), 1u);

    // Only the day changes between this opening and the last, so the second request shows that the
    // refusal is remembered per day.
    GameClock::Freeze(kToday + days{1});
    MoreGamesAndAdViewController::Inst()->CloseThisPopup();
    ASSERT_TRUE(OpenPopup());
    EXPECT_TRUE(RunUntil([&] { return service->CountRequests("/Icons/") == 2; }));
}

TEST_F(MoreGamesTest, FailingIconDownloadsBackOffWhileOnlineAndStopOffline) {
    promo::PromoOptions options;
    options.gameCount = 1;
    options.missingIcons = true;
    LaunchWith(options);
    ASSERT_TRUE(FetchDone());
    ASSERT_TRUE(OpenPopup());
    // Ten seconds of play: tries at about 0, 0.5, 1.5, 3.5 and 7.5 s, never once a frame.
    for (int frame = 0; frame < 600; ++frame) {
        runner.Frames(1);
        // Keeps 600 frames from rushing past in almost no real time, which would leave the service
        // no chance to answer between tries.
        std::this_thread::sleep_for(microseconds(300));
    }
    const std::size_t tries = service->CountRequests("/Icons/");
    // The pauses double from 0.5 to 4 s, giving five tries in ten seconds. The range leaves room
    // for answers that take real time and shift the later tries.
    EXPECT_GE(tries, 3u);
    EXPECT_LE(tries, 6u);
    EXPECT_TRUE(FilesUnderDataDir().empty());
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Seconds(60.0f);
    // One more request is tolerated, for a try that was already under way when the network went; a
    // minute offline must not add others.
    EXPECT_LE(service->CountRequests("/Icons/"), tries + 1);
}

}  // namespace
}  // namespace game
