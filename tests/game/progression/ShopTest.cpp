/*
 * Follows shop purchases from the catalogue to the player's balance, on the real scene with a
 * local store in place of a platform one. The store's answers reach IAPManager, which refreshes
 * and caches prices, grants each transaction once and reports through a toast. Tests that need no
 * store set the network to unreachable before Build, because the store starts up while the scene
 * runs. Others change the store's settings or call the manager's callbacks directly to force one
 * outcome. The last test checks a plain function and needs no scene.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "../core/GameSceneFixture.h"
#include "SetProgress.h"
#include "engine/platform/purchases/LocalPurchaseStore.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"
#include "game/progression/FreeCoinsPopupManager.h"
#include "game/progression/IAPManager.h"
#include "game/progression/ShopManager.h"
#include "game/ui/ToastController.h"

namespace game {
namespace {

using GDM = GeneralDataManager;

// The real scene with the local store, its sheets bought (or cancelled) by themselves.
class ShopTest : public GameSceneFixture {
  protected:
    // The account member is already set when this body runs, so a file left by an earlier process
    // with the same id can be removed before the store opens it.
    ShopTest() {
        std::filesystem::remove(account);
        engine::LocalStoreSettings settings;
        // Only three products are listed, so the others show what happens without a store price.
        // The euro texts cannot be mistaken for the catalogue's dollar prices.
        settings.listings = engine::LocalStoreSettings::ParseListings(
            R"({"zandrel.coins.pile": {"title": "Pile", "price": "0,99 €"},
                "zandrel.hotpack": {"title": "Hot", "price": "3,99 €"},
                "zandrel.removeads": {"title": "No Ads", "price": "2,99 €"}})");
        // Start-up and payment take a tenth of a second each, well within the waits used by the
        // tests.
        settings.initializationSeconds = 0.1f;
        settings.paymentSeconds = 0.1f;
        settings.sheetAnswer = engine::LocalStoreSettings::SheetAnswer::Confirm;
        // Registered before Build, so the scene starts with this store in place.
        localStore = &scene.GetOrAddSystem<engine::LocalPurchaseStore>(scene, *store, account, settings);
    }
    ~ShopTest() override { std::filesystem::remove(account); }

    IAPManager& Iap() { return *IAPManager::inst.Get(); }
    std::string LastToast() {
        auto* toast = scene.FindObjectOfType<ToastController>();
        auto* text = toast ? toast->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
        return text ? text->text : "";
    }
    // Hands a finished purchase straight to the manager, with no sheet or payment. The caller
    // picks the transaction id, so the same purchase can be reported twice.
    void Grant(const std::string& productId, const std::string& transaction) {
        engine::Product product;
        product.definition = {productId, productId.find("removeads") != std::string::npos
                                             ? engine::ProductType::NonConsumable
                                             : engine::ProductType::Consumable};
        product.transactionID = transaction;
        Iap().ProcessPurchase({product});
        // Gives the toast time to show its text.
        Seconds(0.2f);
    }

    // The process id in the name keeps test processes that run side by side from sharing an
    // account file.
    std::filesystem::path account = std::filesystem::temp_directory_path() /
                                    ("zandrel-shop-test-" + std::to_string(::getpid()) + ".json");
    // Borrowed from the scene, which holds the store.
    engine::LocalPurchaseStore* localStore = nullptr;
};

TEST_F(ShopTest, OfflineTheCatalogueIsTheResourcesAndNothingIsCached) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Build();
    Seconds(1.0f);
    EXPECT_FALSE(Iap().IsInitialized());
    ASSERT_EQ(Iap().iAPSavedDataDictonary.size(), 7u);
    EXPECT_EQ(Iap().FindItem("zandrel.coins.pile")->price, "$0.99");
    // Being offline must not write a cache.
    EXPECT_EQ(GDM::shopSavedData(), "");
}

TEST_F(ShopTest, InitializationRefreshesPricesByPositionAndCachesThem) {
    Build();
    Seconds(1.0f);
    ASSERT_TRUE(Iap().IsInitialized());
    EXPECT_EQ(Iap().FindItem("zandrel.coins.pile")->price, "0,99 €");
    EXPECT_EQ(Iap().FindItem("zandrel.removeads")->price, "2,99 €");
    // Not listed by the store: the catalogue's own price stays.
    EXPECT_EQ(Iap().FindItem("zandrel.coins.bag")->price, "$2.99");
    // The cache is parsed into a list of pairs that keeps its order, so the products can be
    // checked by position.
    const auto cached = IAPManager::ParseCatalogue(GDM::shopSavedData());
    ASSERT_EQ(cached.size(), 7u);
    EXPECT_EQ(cached[0].first, "zandrel.coins.pile");
    EXPECT_EQ(cached[0].second.price, "0,99 €");
    EXPECT_EQ(cached[5].second.rewards,
              (std::vector<std::pair<std::string, int>>{{"coin", 5000}, {"mine", 10}}));

    // A later failed start reads the cache, with the prices last seen.
    Iap().OnInitializeFailed(engine::InitializationFailureReason::PurchasingUnavailable);
    EXPECT_EQ(Iap().FindItem("zandrel.hotpack")->price, "3,99 €");
    // An unreadable cache (broken text, a reward that is no count) is kept aside and replaced
    // by the resource.
    for (const std::string& broken :
         {std::string("{ broken"),
          std::string(R"({"zandrel.coins.pile":{"price":"1","packName":"p","rewards":{"coin":1e30}}})"),
          std::string(R"({"zandrel.coins.pile":{"price":"1","packName":"p","rewards":{"coin":-5}}})")}) {
        // With an argument this call writes the cache; without one it reads it.
        GDM::shopSavedData(broken);
        Iap().LoadIAPData(false);
        EXPECT_EQ(Iap().iAPSavedDataDictonary.size(), 7u) << broken;
        // 1000 is the resource's own count, so nothing from the broken text was taken over.
        EXPECT_EQ(Iap().FindItem("zandrel.coins.pile")->Reward("coin"), 1000) << broken;
        EXPECT_TRUE(store->HasKey("ShopSavedDatas.unreadable")) << broken;
        // Cleared so that the next round must put its own copy aside.
        store->DeleteKey("ShopSavedDatas.unreadable");
    }
}

TEST_F(ShopTest, EveryGrantCaseOncePerTransaction) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Build();
    Seconds(9.0f);  // on the home screen
    struct Case {
        const char* product;
        int coins;
        int mines;
        const char* toast;
    };
    const Case cases[] = {
        {"zandrel.coins.pile", 1000, 0, "+1000 Added"},
        {"zandrel.mines.box", 0, 5, "+5 Added"},
        {"zandrel.hotpack", 5000, 10, "5000 coins And 10 mines Added"},
        {"zandrel.removeads", 0, 0, "Ads Removed!"},
    };
    // Numbers the transactions T-1 to T-4, so no case is taken for a repeat of an earlier one.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        // A copy, not a reference, so the differences below are measured against the state before
        // the grant.
        const GameData before = PlayerProgress::Data();
        const std::string transaction = "T-" + std::to_string(++n);
        Grant(c.product, transaction);
        EXPECT_EQ(PlayerProgress::Data().coin - before.coin, c.coins);
        EXPECT_EQ(PlayerProgress::Data().mineCount - before.mineCount, c.mines);
        EXPECT_EQ(LastToast(), c.toast);
        // The balances are compared with the same starting copy, so a second payout would show as
        // a doubled difference.
        Grant(c.product, transaction);  // the same transaction reported again
        EXPECT_EQ(PlayerProgress::Data().coin - before.coin, c.coins);
        EXPECT_EQ(PlayerProgress::Data().mineCount - before.mineCount, c.mines);
    }
    EXPECT_TRUE(GDM::purchaseAdsRemove());
    EXPECT_TRUE(Iap().IsProductPurchased("zandrel.removeads"));
    // A consumable does not count as owned, even though it was granted above.
    EXPECT_FALSE(Iap().IsProductPurchased("zandrel.coins.pile"));
}

TEST_F(ShopTest, AdRemovalIsRestoredFromTheSeventhProductOn) {
    Build();
    Seconds(1.0f);
    ASSERT_TRUE(Iap().IsInitialized());
    // The list of owned products is set by hand and the start-up callback run again. Index 5 is
    // the sixth product and must not remove ads; index 6 is the seventh and must.
    Iap().purchasedNonConsumables = {Iap().productIDs[5]};
    Iap().OnInitialized(*localStore, *localStore);
    EXPECT_FALSE(GDM::purchaseAdsRemove());
    Iap().purchasedNonConsumables = {Iap().productIDs[6]};
    Iap().OnInitialized(*localStore, *localStore);
    EXPECT_TRUE(GDM::purchaseAdsRemove());
}

TEST_F(ShopTest, AFreshInstallGetsTheAccountsAdRemovalBack) {
    Build();
    Seconds(9.0f);
    // Takes the full way through the store, so the ownership lands in the account file as well as
    // in the game's save.
    Iap().BuyProduct("zandrel.removeads");
    Seconds(0.5f);
    ASSERT_TRUE(GDM::purchaseAdsRemove());
    EXPECT_TRUE(localStore->account().Owns("zandrel.removeads"));
    // The game's save is wiped; the account file stays.
    store->DeleteAll();
    // Starting the store again makes it report what the account owns, which brings the removal
    // back without a new purchase.
    localStore->Initialize({{"zandrel.removeads", engine::ProductType::NonConsumable}}, &Iap());
    Seconds(0.5f);
    EXPECT_TRUE(GDM::purchaseAdsRemove());
    EXPECT_EQ(LastToast(), "Ads Removed!");
}

TEST_F(ShopTest, FailedOrCancelledPurchasesSayPurchaseFailed) {
    Build();
    Seconds(9.0f);
    GameManager::Inst()->Show_Popup(GDM::Popup::Shop, true);
    Seconds(0.5f);
    // Two ways to fail: a confirmed sheet whose payment is declined, and a sheet that is
    // cancelled. The declined case must confirm, or the payment would not be reached.
    for (bool declined : {true, false}) {
        localStore->settings().paymentsDeclined = declined;
        localStore->settings().sheetAnswer = declined ? engine::LocalStoreSettings::SheetAnswer::Confirm
                                                      : engine::LocalStoreSettings::SheetAnswer::Cancel;
        // Switched on by hand because the purchase starts at the manager and not at a shop button.
        // The failure has to switch it off again.
        ShopManager::inst->loader->SetActive(true);
        Iap().BuyProduct("zandrel.coins.pile");
        Seconds(0.5f);
        EXPECT_EQ(LastToast(), "Purchase Failed!");
        EXPECT_FALSE(ShopManager::inst->loader->activeSelf());
        EXPECT_EQ(PlayerProgress::Data().coin, 0);
    }
}

TEST_F(ShopTest, AMineCostsExactlyItsPrice) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Build();
    Seconds(9.0f);
    GameManager::Inst()->Show_Popup(GDM::Popup::Shop, true);
    Seconds(0.2f);
    ShopManager& shop = *ShopManager::inst.Get();
    // One coin short first, then the exact price, which must be enough and leave zero. The player
    // starts with one mine, so the count goes from 1 to 2.
    SetProgress(&GameData::coin, shop.minePrice - 1);
    shop.Use_Coin_To_Buy_Mine_Button();
    EXPECT_EQ(LastToast(), "Not Enough Coins");
    EXPECT_EQ(PlayerProgress::Data().mineCount, 1);
    SetProgress(&GameData::coin, shop.minePrice);
    shop.Use_Coin_To_Buy_Mine_Button();
    EXPECT_EQ(PlayerProgress::Data().coin, 0);
    EXPECT_EQ(PlayerProgress::Data().mineCount, 2);
    EXPECT_EQ(LastToast(), "1 Mine Purchased");
}

TEST_F(ShopTest, ClosingTheShopOffersFreeCoinsAboutOneTimeInThree) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Build();
    Seconds(9.0f);
    int offers = 0;
    constexpr int kClosings = 150;
    for (int i = 0; i < kClosings; ++i) {
        GameManager::Inst()->Show_Popup(GDM::Popup::Shop, true);
        runner.Frames(2);
        GameManager::HidePopUp();
        // The offer is not there at once when the shop closes, so it gets a moment to appear.
        Seconds(0.3f);
        // Closing the shop may leave no popup open, and back() on an empty list is undefined.
        if (!GDM::CurrentOpenedPopupList.empty() &&
            GDM::CurrentOpenedPopupList.back() == GDM::Popup::FreeCoin) {
            ++offers;
            // Closes the offer, so the next round starts without it.
            GameManager::HidePopUp();
            runner.Frames(2);
        }
    }
    // One in three of 150 closings is 50, with a standard deviation of about 5.8. The accepted 31
    // to 69 lie more than three deviations to either side, so chance alone rarely fails this test.
    EXPECT_GT(offers, 30);
    EXPECT_LT(offers, 70);
}

// The scale is the same on both sides of zero: 200 below a distance of 76, 100 from there to just
// under 228, and 50 beyond. A position exactly on an edge gets the smaller amount.
TEST(FreeCoinsScale, ZoneEdges) {
    const std::pair<float, int> cases[] = {{0.0f, 200},   {75.9f, 200}, {-76.0f, 100}, {76.0f, 100},
                                           {227.9f, 100}, {228.0f, 50}, {-228.0f, 50}, {365.0f, 50}};
    for (const auto& [x, amount] : cases)
        EXPECT_EQ(FreeCoinsPopupManager::AmountAt(x), amount) << x;
}

}  // namespace
}  // namespace game
