#include "game/core/GeneralDataManager.h"

#include "GameSceneFixture.h"
#include "game/core/GameManager.h"

namespace game {
namespace {

using GDM = GeneralDataManager;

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

class GeneralDataManagerTest : public GameSceneFixture {};

TEST_F(GeneralDataManagerTest, FreshInstallStartsWithTheContentDefaults) {
    Build();
    runner.Frames(1);
    const GameData& data = GDM::CurrentGameData;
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

TEST_F(GeneralDataManagerTest, AnUnreadableRecordKeepsItsDefaultsAndTheOthersLoad) {
    store->SetString("GameData", R"({"currentLevelNumber":5,"coin":300})");
    store->SetString("PlayerData", R"([{"playerName":"Viktor","level":)");
    store->SetString("GunData", R"([{"gunName":"P1","level":3,"is_Lock":false}])");
    Build();
    runner.Frames(1);
    EXPECT_EQ(GDM::CurrentGameData.currentLevelNumber, 5);
    EXPECT_EQ(GDM::CurrentGameData.coin, 300);
    EXPECT_EQ(GDM::CurrentGameData.mineCount, 1);
    EXPECT_EQ(GDM::Inst()->playerData.size(), 6u);
    // A stored list replaces the content's list as a whole.
    ASSERT_EQ(GDM::Inst()->gunData.size(), 1u);
    EXPECT_EQ(GDM::Inst()->gunData[0].level, 3);
}

TEST_F(GeneralDataManagerTest, ProgressReachesTheStoreOnlyAtPauseAndQuit) {
    Build();
    runner.Frames(1);
    GDM::UpdateCoin(40);
    GDM::UpdateCoin(-15);
    EXPECT_EQ(GDM::CurrentGameData.coin, 25);
    EXPECT_FALSE(store->HasKey("GameData"));
    scene.SendApplicationPause(false);
    EXPECT_FALSE(store->HasKey("GameData"));
    scene.SendApplicationPause(true);
    EXPECT_EQ(nlohmann::ordered_json::parse(store->GetString("GameData")).get<GameData>().coin, 25);
    GDM::UpdateCoin(5);
    scene.SendApplicationQuit();
    EXPECT_EQ(nlohmann::ordered_json::parse(store->GetString("GameData")).get<GameData>().coin, 30);
}

TEST_F(GeneralDataManagerTest, UnlockAndUpgradeSaveTheirListAtOnce) {
    Build();
    runner.Frames(1);
    GDM* manager = GDM::Inst();
    manager->FindPlayerItem("Nadia")->Unlock();
    manager->FindPlayerItem("Nadia")->Upgrade();
    manager->FindGunItem("SMG1")->Upgrade();
    GDM::Inst()->playerData.clear();
    GDM::Inst()->gunData.clear();
    GDM::Load_Data();
    const PlayerProperties* nadia = manager->FindPlayer("Nadia");
    ASSERT_NE(nadia, nullptr);
    EXPECT_FALSE(nadia->is_Lock);
    EXPECT_EQ(nadia->level, 2);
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
    for (const Case& c : {Case{"", false}, Case{"False", false}, Case{"True", true}, Case{"true", false}}) {
        store->SetString("UserGiveRating", c.stored);
        EXPECT_EQ(GDM::userGiveRating(), c.reads) << c.stored;
        store->SetString("PaidAdsRemove", c.stored);
        EXPECT_EQ(GDM::purchaseAdsRemove(), c.reads) << c.stored;
    }
    EXPECT_EQ(ads.removals, 1);  // only the read that found ads removed applied it

    GDM::userGiveRating(true);
    EXPECT_EQ(store->GetString("UserGiveRating"), "True");
    GDM::purchaseAdsRemove(false);
    EXPECT_EQ(store->GetString("PaidAdsRemove"), "False");
    EXPECT_EQ(ads.removals, 1);
    GDM::purchaseAdsRemove(true);
    EXPECT_EQ(store->GetString("PaidAdsRemove"), "True");
    EXPECT_EQ(ads.removals, 2);
    IAdsService::Install(nullptr);
}

}  // namespace
}  // namespace game
