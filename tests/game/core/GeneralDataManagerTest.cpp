/*
 * Drives the player's saved state through the in-memory store: a test plants text under a key,
 * loads it, then checks the values in memory and often the text written back. Coins, level, score
 * and mines go through static PlayerProgress calls, which work without a scene, while the hero and
 * gun lists belong to the GeneralDataManager instance that tests reach after Build() and one
 * frame. A stored value that should count at start therefore has to be set before Build(), or be
 * followed by an explicit load.
 */
#include "game/core/GeneralDataManager.h"

#include <climits>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"

namespace game {
namespace {

using GDM = GeneralDataManager;

// Counts how often ad removal was applied and shows nothing. The interstitial callback runs at
// once, so a caller that waits for it carries on.
class CountingAds final : public IAdsService {
  public:
    void RequestBannerAd() override {}
    void ShowInterstitialAd(const std::string&, std::function<void()> callBack) override {
        if (callBack) callBack();
    }
    void RequestAndLoadRewardedAd(const std::string&) override {}
    void RemoveAdsApply() override { ++removals; }
    bool isBanner_Loded() const override { return false; }
    int removals = 0;
};

// Adds nothing to the fixture but a suite name; every test still gets its own empty store.
class GeneralDataManagerTest : public GameSceneFixture {};

TEST_F(GeneralDataManagerTest, FreshInstallStartsWithTheContentDefaults) {
    Build();
    runner.Frames(1);
    const GameData& data = PlayerProgress::Data();
    EXPECT_EQ(data, GameData{});
    GDM* manager = GDM::Inst();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->playerData.size(), 6u);
    ASSERT_EQ(manager->gunData.size(), 10u);
    EXPECT_FALSE(manager->FindPlayer("Viktor")->is_Lock);
    EXPECT_TRUE(manager->FindPlayer("Brakk")->is_Lock);
    EXPECT_FALSE(manager->FindGun("P1")->is_Lock);
    EXPECT_TRUE(manager->FindGun("Laser")->is_Lock);
    EXPECT_EQ(manager->FindGunItem("SG1")->type, GunInventoryItem::Type::ShotGun);
    EXPECT_EQ(manager->FindGunItem("Bow")->gunSize, GunInventoryItem::GunSizeType::Bow);
    EXPECT_EQ(GDM::AndroidShareAndRateLink,
              std::string(GDM::kStoreLinkPrefix) + engine::Application::identifier());
}

TEST_F(GeneralDataManagerTest, AnUnreadableRecordIsKeptAsideAndTheOthersLoad) {
    // Two ways to be unreadable: this text is cut off and does not parse, while the progress below
    // is valid JSON whose coin is a string instead of a number. One bad member rejects the whole
    // record, so its level 9 is not kept either.
    const std::string brokenHeroes = R"([{"playerName":"Viktor","level":)";
    const std::string brokenProgress = R"({"currentLevelNumber":9,"coin":"180"})";
    store->SetString("GameData", brokenProgress);
    store->SetString("PlayerData", brokenHeroes);
    store->SetString("GunData", R"([{"gunName":"P1","level":3,"is_Lock":false}])");
    Build();
    runner.Frames(1);
    EXPECT_EQ(PlayerProgress::Data(), GameData{});
    EXPECT_EQ(GDM::Inst()->playerData.size(), 6u);
    // A stored list replaces the content's list as a whole.
    ASSERT_EQ(GDM::Inst()->gunData.size(), 1u);
    EXPECT_EQ(GDM::Inst()->gunData[0].level, 3);

    // The first changes write the defaults over both keys; the player's texts stay aside.
    PlayerProgress::AddCoins(5);
    GDM::Inst()->UnlockPlayer("Nadia");
    EXPECT_EQ(store->GetString("GameData.unreadable"), brokenProgress);
    EXPECT_EQ(store->GetString("PlayerData.unreadable"), brokenHeroes);
    EXPECT_FALSE(store->HasKey("GunData.unreadable"));
}

TEST_F(GeneralDataManagerTest, ValuesOutOfRangeAreClampedOnLoad) {
    struct Case {
        const char* stored;
        GameData expected;
    };
    // Members not set here keep their defaults, so comparing whole records also shows that
    // clamping leaves the names and the other counters alone.
    auto with = [](int level, int coin, int mines, int score, int days) {
        GameData data;
        data.currentLevelNumber = level;
        data.coin = coin;
        data.mineCount = mines;
        data.score = score;
        data.dailyRewardClaimedDayCount = days;
        return data;
    };
    // Level is held between 1 and kLastLevelNumber, the counters between 0 and INT_MAX, the
    // claimed days between 0 and 7. The huge values check that limits apply before narrowing:
    // 4294967296 is 2^32, whose low 32 bits are all zero, and 9.5e18 does not even fit a signed
    // 64-bit integer, yet both must give INT_MAX. A score of 2.5 loads as 2, and the day count
    // absent from the last record loads as 0.
    const Case cases[] = {
        {R"({"currentLevelNumber":-3,"coin":-50,"mineCount":-2,"score":-1,"dailyRewardClaimedDayCount":-4})",
         with(1, 0, 0, 0, 0)},
        {R"({"currentLevelNumber":1e12,"coin":1e30,"mineCount":4294967296,"score":9.5e18,"dailyRewardClaimedDayCount":99})",
         with(PlayerProgress::kLastLevelNumber, INT_MAX, INT_MAX, INT_MAX, 7)},
        {R"({"currentLevelNumber":12,"coin":-1e30,"mineCount":3,"score":2.5})", with(12, 0, 3, 2, 0)},
    };
    for (const Case& c : cases) {
        store->SetString("GameData", c.stored);
        PlayerProgress::Load();
        EXPECT_EQ(PlayerProgress::Data(), c.expected) << c.stored;
    }
}

TEST_F(GeneralDataManagerTest, CoinsAndScoreSaturateInsteadOfWrapping) {
    GameData rich;
    rich.coin = INT_MAX - 5;
    rich.score = INT_MAX;
    PlayerProgress::Replace(rich);
    // Coins have room for 5 more, so a payment of 100 must stop at INT_MAX; the score is already
    // full and has to stay there.
    PlayerProgress::CompleteLevel(100, 100);
    PlayerProgress::AddCoins(100);
    PlayerProgress::AddScore(7);
    EXPECT_EQ(PlayerProgress::Data().coin, INT_MAX);
    EXPECT_EQ(PlayerProgress::Data().score, INT_MAX);
    // A negative price is refused, since subtracting it would add coins. Spending exactly the
    // whole balance is allowed and leaves 0.
    EXPECT_FALSE(PlayerProgress::SpendCoins(-10));
    EXPECT_TRUE(PlayerProgress::SpendCoins(INT_MAX));
    EXPECT_EQ(PlayerProgress::Data().coin, 0);
}

// The level-complete popup pays seconds after the last enemy falls; a game killed in between
// has still won the level, and one killed after the payment must not pass a second level.
TEST_F(GeneralDataManagerTest, ALevelWonBeforeTheGameStoppedCountsOnceAtTheNextStart) {
    // A first level won before anything else was saved.
    PlayerProgress::Reset();
    // The win is remembered outside GameData, which stays unwritten. Load must still advance the
    // default level 1 to 2 with no progress record to start from.
    PlayerProgress::RecordLevelWon();
    ASSERT_FALSE(store->HasKey("GameData"));
    PlayerProgress::Load();
    EXPECT_EQ(PlayerProgress::Data().currentLevelNumber, 2);

    // The first load turns the recorded win into level 5 and uses it up; the second finds nothing
    // left to count and stays at 5.
    GameData reached;
    reached.currentLevelNumber = 4;
    PlayerProgress::Replace(reached);
    PlayerProgress::RecordLevelWon();
    PlayerProgress::Load();
    EXPECT_EQ(PlayerProgress::Data().currentLevelNumber, 5);
    PlayerProgress::Load();
    EXPECT_EQ(PlayerProgress::Data().currentLevelNumber, 5);

    // Here the payment does arrive: CompleteLevel moves 5 to 6 and drops the LevelWon key. If the
    // key survived, the next load would count the same win again and reach 7.
    PlayerProgress::RecordLevelWon();
    PlayerProgress::CompleteLevel(10, 10);
    PlayerProgress::Load();
    EXPECT_EQ(PlayerProgress::Data().currentLevelNumber, 6);
    EXPECT_FALSE(store->HasKey("LevelWon"));
}

TEST_F(GeneralDataManagerTest, ASaveOfTodaysShapeLoadsUnchangedAndKeepsItsShape) {
    // Written by the game before progress had an owner: every member, in this order.
    const std::string saved =
        R"({"currentLevelNumber":9,"currentPlayerName":"Nadia","currentGunName":"SMG1","mineCount":4,)"
        R"("score":812,"coin":180,"dailyRewardClaimedDayCount":3,"moreGamesAd_Show_Count":2})";
    store->SetString("GameData", saved);
    Build();
    runner.Frames(1);
    const GameData& data = PlayerProgress::Data();
    EXPECT_EQ(data.currentLevelNumber, 9);
    EXPECT_EQ(data.currentPlayerName, "Nadia");
    EXPECT_EQ(data.coin, 180);
    EXPECT_EQ(data.dailyRewardClaimedDayCount, 3);
    EXPECT_EQ(data.moreGamesAd_Show_Count, 2);
    // A change of zero leaves every value as it was, so the stored text can be compared byte for
    // byte, member order included.
    PlayerProgress::AddCoins(0);
    EXPECT_EQ(store->GetString("GameData"), saved);
}

TEST_F(GeneralDataManagerTest, EveryChangeReachesTheStoreAtOnceAndIsAnnounced) {
    Build();
    runner.Frames(1);
    std::vector<PlayerProgress::Change> heard;
    // The manager is passed as the listener's owner, which ties the callback's life to it; the end
    // of the test relies on that.
    PlayerProgress::Listen(GDM::Inst(), [&heard](PlayerProgress::Change change) { heard.push_back(change); });
    // Parses the store's text afresh on each call, so the checks see what was saved and not what
    // is merely in memory.
    auto stored = [this] {
        return nlohmann::ordered_json::parse(store->GetString("GameData")).get<GameData>();
    };

    // The balance goes 0 + 40 - 15 = 25, so a price of 26 is one coin too much. Later the level
    // pays 10 for 35 and the daily claim 50 for 85.
    PlayerProgress::AddCoins(40);
    EXPECT_TRUE(PlayerProgress::SpendCoins(15));
    EXPECT_FALSE(PlayerProgress::SpendCoins(26));  // refused when short
    EXPECT_EQ(stored().coin, 25);
    PlayerProgress::AddMines(2);
    EXPECT_TRUE(PlayerProgress::UseMine());
    EXPECT_EQ(stored().mineCount, 2);
    PlayerProgress::CompleteLevel(10, 4);
    EXPECT_EQ(stored().currentLevelNumber, 2);
    EXPECT_EQ(stored().coin, 35);
    PlayerProgress::RecordDailyClaim(50, "2024-03-10");
    EXPECT_EQ(stored().coin, 85);
    EXPECT_EQ(stored().dailyRewardClaimedDayCount, 1);
    EXPECT_EQ(store->GetString("DailyRewardOpenDate"), "2024-03-10");
    using C = PlayerProgress::Change;
    // Six changes, six announcements. The refused spend is silent, and a completed level or a
    // daily claim is announced once under its own kind, with no extra Coins entry although the
    // balance moves.
    EXPECT_EQ(heard, (std::vector<C>{C::Coins, C::Coins, C::Mines, C::Mines, C::Level, C::DailyReward}));

    engine::Destroy(GDM::Inst()->gameObject());
    runner.Frames(1);
    PlayerProgress::AddCoins(1);
    EXPECT_EQ(heard.size(), 6u);  // a listener goes with its owner
}

TEST_F(GeneralDataManagerTest, UnlockAndUpgradeSaveTheirListAtOnce) {
    Build();
    runner.Frames(1);
    GDM* manager = GDM::Inst();
    manager->FindPlayerItem("Nadia")->Unlock();
    manager->FindPlayerItem("Nadia")->Upgrade();
    manager->FindGunItem("SMG1")->Upgrade();
    // Emptying both lists leaves the store as the only source of what Load_Data brings back.
    // Pointers to entries taken before this point are no longer valid, so the hero and the gun are
    // looked up again afterwards.
    GDM::Inst()->playerData.clear();
    GDM::Inst()->gunData.clear();
    GDM::Load_Data();
    const PlayerProperties* nadia = manager->FindPlayer("Nadia");
    ASSERT_NE(nadia, nullptr);
    EXPECT_FALSE(nadia->is_Lock);
    EXPECT_EQ(nadia->level, 2);
    // A single upgrade goes from level 1 to 2 and adds one increment to the minimum health.
    EXPECT_FLOAT_EQ(nadia->health.currentValue, nadia->health.min + nadia->health.increment);
    EXPECT_EQ(manager->FindGun("SMG1")->level, 2);
}

TEST_F(GeneralDataManagerTest, StoreBackedSwitchesUseTheTextForms) {
    CountingAds ads;
    IAdsService::Install(&ads);
    struct Case {
        const char* stored;
        bool reads;
    };
    // Only the exact text "True" reads as on; an empty text and the lower-case "true" both read as
    // off.
    for (const Case& c : {Case{"", false}, Case{"False", false}, Case{"True", true}, Case{"true", false}}) {
        store->SetString("UserGiveRating", c.stored);
        EXPECT_EQ(GDM::userGiveRating(), c.reads) << c.stored;
        store->SetString("PaidAdsRemove", c.stored);
        EXPECT_EQ(GDM::purchaseAdsRemove(), c.reads) << c.stored;
    }
    EXPECT_EQ(ads.removals, 1);  // only the read that found ads removed applied it

    GDM::userGiveRating(true);
    EXPECT_EQ(store->GetString("UserGiveRating"), "True");
    // Storing false leaves the removal count at 1, while storing true below applies the removal
    // again and makes it 2.
    GDM::purchaseAdsRemove(false);
    EXPECT_EQ(store->GetString("PaidAdsRemove"), "False");
    EXPECT_EQ(ads.removals, 1);
    GDM::purchaseAdsRemove(true);
    EXPECT_EQ(store->GetString("PaidAdsRemove"), "True");
    EXPECT_EQ(ads.removals, 2);
    // The ad service lives on this test's stack, so it must be uninstalled before the function
    // returns.
    IAdsService::Install(nullptr);
}

}  // namespace
}  // namespace game
