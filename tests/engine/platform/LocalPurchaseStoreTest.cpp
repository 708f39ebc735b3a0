/*
 * Plays launches of a game against the simulated purchase store and compares the lines its
 * listener wrote down. A StoreRun is one launch, while the install's key-value store and the
 * account file come from the fixture, so a later run over the same two sees what an earlier one
 * left behind. A purchase goes from the controller to the payment sheet, is charged to the account
 * and then reaches ProcessPurchase, whose answer decides whether the account still holds it as
 * pending. Starting and paying take game time, so tests step the runner before they read the log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TempDirectory.h"
#include "engine/assets/Resources.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/input/Screen.h"
#include "engine/platform/Application.h"
#include "engine/platform/purchases/LocalPurchaseStore.h"

namespace engine {
namespace {

// Writes down every callback, in order, as a line.
class RecordingListener final : public StoreListener {
  public:
    // The controller and the extensions are null until this is called, so a test has to start the
    // store successfully before it can buy or restore.
    void OnInitialized(StoreController& c, ExtensionProvider& e) override {
        controller = &c;
        extensions = &e;
        log.push_back("initialized");
    }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        log.push_back(std::string("init failed ") + InitializationFailureReasonName(reason));
    }
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) override {
        log.push_back("purchase " + args.purchasedProduct.definition.id + " " +
                      args.purchasedProduct.transactionID);
        // Complete closes the purchase, while Pending leaves it in the account and makes it come
        // again at the next start.
        return answer;
    }
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
        log.push_back("failed " + product.definition.id + " " + PurchaseFailureReasonName(reason));
    }

    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
    StoreController* controller = nullptr;
    ExtensionProvider* extensions = nullptr;
    std::vector<std::string> log;
};

// "unlisted" has no entry in the listings that Quick() sets, so the store knows the product but
// cannot sell it.
const std::vector<ProductDefinition> kProducts = {{"coins_small", ProductType::Consumable},
                                                  {"removeads", ProductType::NonConsumable},
                                                  {"unlisted", ProductType::Consumable}};

// Overrides just the listings and the two durations, so a sheet answer or a decline chosen by the
// caller stays in force.
LocalStoreSettings Quick(LocalStoreSettings settings = {}) {
    settings.listings = LocalStoreSettings::ParseListings(
        R"({"coins_small": {"title": "Pile of Coins", "price": "0,99 €"},
            "removeads": {"title": "No Ads", "price": "2,49 €"}})");
    settings.initializationSeconds = 0.1f;
    settings.paymentSeconds = 0.2f;
    return settings;
}

// One run of the game: a scene with the store, over an install's key-value store and the
// account file that outlive it.
class StoreRun {
  public:
    StoreRun(KeyValueStore& install, const std::filesystem::path& account, LocalStoreSettings settings) {
        scene.MakeCurrent();
        store = &scene.GetOrAddSystem<LocalPurchaseStore>(scene, install, account, std::move(settings));
    }
    // The 0.2 s outlast the 0.1 s initialisation from Quick(), so its outcome is in the log on
    // return. Purchases left open are handed over during this call too, which means
    // listener.answer has to be set before it.
    void Start() {
        store->Initialize(kProducts, &listener);
        runner.Seconds(0.2f);
    }

    Scene scene;
    HeadlessRunner runner{scene};
    LocalPurchaseStore* store = nullptr;
    RecordingListener listener;
};

class LocalPurchaseStoreTest : public ::testing::Test {
  protected:
    LocalPurchaseStoreTest() {
        Screen::SetSize(540, 960);
        Resources::SetRoot(ZANDREL_TEST_ASSETS);
        Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    ~LocalPurchaseStoreTest() override {
        Resources::Unload();
        Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    // The path is the same for the whole test, so a test can open a second PurchaseAccount on it
    // to read what the store has written.
    std::filesystem::path Account() const { return directory.Path() / LocalPurchaseStore::kAccountFileName; }

    testing::TempDirectory directory;
    // GoogleTest builds a new fixture for each test, so every test begins with an empty install.
    std::unique_ptr<KeyValueStore> install = KeyValueStore::OpenInMemory();
};

TEST_F(LocalPurchaseStoreTest, StartingNeedsTheNetworkAndListsLocalizedPrices) {
    {
        Application::SetInternetReachability(NetworkReachability::NotReachable);
        StoreRun run(*install, Account(), Quick());
        // Initialize is called directly instead of through Start(), which would step the runner
        // before the empty log could be checked.
        run.store->Initialize(kProducts, &run.listener);
        EXPECT_TRUE(run.listener.log.empty());  // never inside the call
        run.runner.Seconds(0.2f);
        EXPECT_EQ(run.listener.log, std::vector<std::string>{"init failed PurchasingUnavailable"});
        EXPECT_FALSE(run.store->isInitialized());
    }
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    StoreRun run(*install, Account(), Quick());
    EXPECT_EQ(PurchaseService::Installed(), run.store);
    run.Start();
    ASSERT_EQ(run.listener.log, std::vector<std::string>{"initialized"});
    const Product* coins = run.listener.controller->WithID("coins_small");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->metadata.localizedPriceString, "0,99 €");
    EXPECT_TRUE(coins->availableToPurchase);
    // A product that was defined but not listed is still found, just not for sale; an id that was
    // never defined gives null.
    EXPECT_FALSE(run.listener.controller->WithID("unlisted")->availableToPurchase);
    EXPECT_EQ(run.listener.controller->WithID("elsewhere"), nullptr);

    // Buying what the store does not sell fails without a sheet.
    run.listener.controller->InitiatePurchase("unlisted");
    EXPECT_EQ(run.store->sheet(), nullptr);
    run.runner.Frames(2);
    EXPECT_EQ(run.listener.log.back(), "failed unlisted ProductUnavailable");
}

TEST_F(LocalPurchaseStoreTest, OutcomesOfThePaymentSheet) {
    struct Case {
        const char* name;
        LocalStoreSettings settings;
        std::string expected;
    };
    const Case cases[] = {
        {"bought",
         [] {
             LocalStoreSettings s;
             s.sheetAnswer = LocalStoreSettings::SheetAnswer::Confirm;
             return s;
         }(),
         "purchase coins_small LOCAL-1"},
        {"cancelled", LocalStoreSettings::Cancelling(), "failed coins_small UserCancelled"},
        {"declined",
         [] {
             // Paired with an automatic Confirm, so the decline comes without anyone pressing a
             // button.
             LocalStoreSettings s = LocalStoreSettings::Declining();
             s.sheetAnswer = LocalStoreSettings::SheetAnswer::Confirm;
             return s;
         }(),
         "failed coins_small PaymentDeclined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with an empty account. On the first pass there is no file yet, which
        // remove() reports by returning false, not by throwing.
        std::filesystem::remove(Account());
        StoreRun run(*install, Account(), Quick(c.settings));
        run.Start();
        run.listener.controller->InitiatePurchase("coins_small");
        ASSERT_NE(run.store->sheet(), nullptr);
        run.listener.controller->InitiatePurchase("coins_small");  // a second sheet never opens
        // Long enough for the 0.2 s payment to finish and the sheet to close.
        run.runner.Seconds(0.5f);
        EXPECT_EQ(run.store->sheet(), nullptr);
        ASSERT_EQ(run.listener.log.size(), 3u);
        // The refused second request is reported while the first is still under way, so it stands
        // between "initialized" at index 0 and the real outcome at index 2.
        EXPECT_EQ(run.listener.log[1], "failed coins_small ExistingPurchasePending");
        EXPECT_EQ(run.listener.log[2], c.expected);
        // Reads the file afresh: a completed purchase has been closed, and a cancelled or declined
        // one leaves no open charge.
        EXPECT_TRUE(PurchaseAccount(Account()).pending().empty());
    }
}

TEST_F(LocalPurchaseStoreTest, ThePlayerAnswersWithTheSheetsButtons) {
    // No sheet answer is set, so the sheet stays open until one of its buttons is invoked.
    StoreRun run(*install, Account(), Quick());
    run.Start();
    run.listener.controller->InitiatePurchase("coins_small");
    run.runner.Seconds(1.0f);
    ASSERT_NE(run.store->sheet(), nullptr);  // it waits for the player
    run.store->sheet()->cancelButton()->onClick.Invoke();
    run.runner.Frames(2);
    EXPECT_EQ(run.listener.log.back(), "failed coins_small UserCancelled");

    run.listener.controller->InitiatePurchase("coins_small");
    run.store->sheet()->buyButton()->onClick.Invoke();
    // Two frames are less than the 0.2 s payment, so the sheet is still up; the 0.3 s below carry
    // it past the end.
    run.runner.Frames(2);
    EXPECT_NE(run.store->sheet(), nullptr);  // processing the payment
    run.runner.Seconds(0.3f);
    EXPECT_EQ(run.store->sheet(), nullptr);
    // Still LOCAL-1: the purchase cancelled before it used up no transaction number.
    EXPECT_EQ(run.listener.log.back(), "purchase coins_small LOCAL-1");
}

TEST_F(LocalPurchaseStoreTest, APaidPurchaseTheGameNeverGotComesAgainAtTheNextStart) {
    LocalStoreSettings settings = Quick();
    settings.sheetAnswer = LocalStoreSettings::SheetAnswer::Confirm;
    {
        StoreRun run(*install, Account(), settings);
        run.Start();
        run.listener.controller->InitiatePurchase("coins_small");
        run.runner.Frames(3);  // paid, and the game quits before it is handed over
    }
    // The charge is already in the file although the run ended before the handover, and this is
    // what lets the next start deliver it.
    EXPECT_EQ(PurchaseAccount(Account()).pending().size(), 1u);
    {
        StoreRun run(*install, Account(), settings);
        run.listener.answer = PurchaseProcessingResult::Pending;  // the game keeps it open
        run.Start();
        // Open purchases are handed over before the store reports itself initialized, so a game
        // must be ready for ProcessPurchase by then.
        EXPECT_EQ(run.listener.log,
                  (std::vector<std::string>{"purchase coins_small LOCAL-1", "initialized"}));
    }
    // The Pending answer left LOCAL-1 open, so it comes once more under the same id. The
    // listener's default Complete now closes it, and the launch after this one gets nothing.
    StoreRun run(*install, Account(), settings);
    run.Start();
    EXPECT_EQ(run.listener.log, (std::vector<std::string>{"purchase coins_small LOCAL-1", "initialized"}));
    EXPECT_TRUE(PurchaseAccount(Account()).pending().empty());
    StoreRun later(*install, Account(), settings);
    later.Start();
    EXPECT_EQ(later.listener.log, std::vector<std::string>{"initialized"});
}

TEST_F(LocalPurchaseStoreTest, TheAccountKeepsNonConsumablesForAFreshInstallAndARestore) {
    LocalStoreSettings settings = Quick();
    settings.sheetAnswer = LocalStoreSettings::SheetAnswer::Confirm;
    {
        StoreRun run(*install, Account(), settings);
        run.Start();
        run.listener.controller->InitiatePurchase("removeads");
        run.runner.Seconds(0.5f);
        EXPECT_EQ(run.listener.log.back(), "purchase removeads LOCAL-1");
        EXPECT_TRUE(run.listener.controller->WithID("removeads")->hasReceipt);
        // A non-consumable that the account owns cannot be bought twice; the attempt fails without
        // a new transaction.
        run.listener.controller->InitiatePurchase("removeads");
        run.runner.Frames(2);
        EXPECT_EQ(run.listener.log.back(), "failed removeads DuplicateTransaction");
    }
    {
        // The same install was given it already.
        StoreRun run(*install, Account(), settings);
        run.Start();
        EXPECT_EQ(run.listener.log, std::vector<std::string>{"initialized"});
        bool restored = false;
        // A restore hands over owned products even when this install had them before, under their
        // original transaction id.
        run.listener.extensions->RestoreTransactions([&](bool ok) { restored = ok; });
        run.runner.Seconds(0.2f);
        EXPECT_TRUE(restored);
        EXPECT_EQ(run.listener.log.back(), "purchase removeads LOCAL-1");
    }
    // Without the old install's note of what was delivered, the owned product arrives unasked at
    // the first start, although the account is the same.
    auto freshInstall = KeyValueStore::OpenInMemory();
    StoreRun run(*freshInstall, Account(), settings);
    run.Start();
    EXPECT_EQ(run.listener.log, (std::vector<std::string>{"purchase removeads LOCAL-1", "initialized"}));
}

// Each damaged account is kept beside the file under a name of its own (none replaces an
// earlier one), and the account starts over.
TEST_F(LocalPurchaseStoreTest, ADamagedAccountFileIsMovedAsideNotTrusted) {
    // The first entry does not parse. The others are valid JSON with the wrong content: a string
    // as the number, a number far beyond any integer type, an object in place of a list, and a
    // number as the product.
    const std::string damaged[] = {
        "{ not json",
        R"({"owned": [], "pending": [], "nextTransaction": "7"})",
        R"({"owned": [], "pending": [], "nextTransaction": 1e30})",
        R"({"owned": {"a": 1}, "pending": [], "nextTransaction": 2})",
        R"({"owned": [{"transaction": "LOCAL-1", "product": 5}], "pending": [], "nextTransaction": 2})",
    };
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        // Clears the account written in the previous round. The stream below has a block of its
        // own, so the file is flushed and closed before PurchaseAccount reads it.
        std::filesystem::remove(Account());
        { std::ofstream(Account()) << damaged[i]; }
        PurchaseAccount account(Account());
        EXPECT_TRUE(account.owned().empty()) << damaged[i];
        // LOCAL-1 shows that the counter starts over, even after the last two files, which give 2
        // as the next number.
        EXPECT_EQ(account.Charge("coins_small").id, "LOCAL-1") << damaged[i];
        EXPECT_EQ(PurchaseAccount(Account()).pending().size(), 1u);
    }
    // The first damaged file gets the bare suffix and later ones a number: with five entries the
    // last is ".corrupt-5". concat() appends to the file name, where operator/ would add a path
    // component.
    std::ifstream first(std::filesystem::path(Account()).concat(".corrupt"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), damaged[0]);
    std::ifstream last(
        std::filesystem::path(Account()).concat(".corrupt-" + std::to_string(std::size(damaged))));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(last), {}), damaged[std::size(damaged) - 1]);
}

TEST_F(LocalPurchaseStoreTest, AnUnreadableNoteOfFinishedPurchasesIsKeptAside) {
    // This parses as JSON but is not a note the store can use. It has to start all the same and
    // keep the text word for word under a second key.
    install->SetString(LocalPurchaseStore::kFinishedKey, R"({"LOCAL-1": 5})");
    StoreRun run(*install, Account(), Quick());
    run.Start();
    EXPECT_EQ(run.listener.log, std::vector<std::string>{"initialized"});
    EXPECT_EQ(install->GetString(std::string(LocalPurchaseStore::kFinishedKey) + ".unreadable"),
              R"({"LOCAL-1": 5})");
}

}  // namespace
}  // namespace engine
