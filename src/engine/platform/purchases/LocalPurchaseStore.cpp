/*
 * Runs the store as a queue of delayed calls on the scene's clock: starting, paying, failing and
 * restoring post calls, and AfterUpdate runs those that are due. Deliver is the one path by which
 * a paid purchase reaches the listener, whether just charged, left pending by an earlier run or
 * restored. It writes two records in a fixed order, first this install's finished_ set and then
 * the account, and CompleteInitialization settles the case where only the first was written. A
 * callback may make the listener withdraw, so listener_ is tested again after calls into it.
 */
#include "engine/platform/purchases/LocalPurchaseStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/CheckedJson.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

LocalPurchaseStore::LocalPurchaseStore(Scene& scene, KeyValueStore& install,
                                       std::filesystem::path accountFile, LocalStoreSettings settings)
    : scene_(scene), install_(install), account_(std::move(accountFile)), settings_(std::move(settings)) {
    // The sheet opens a canvas, and a canvas adds the UI's systems when they are missing;
    // adding systems while the scene walks them is not safe.
    scene.GetOrAddSystem<EventSystem>(scene);
    scene.GetOrAddSystem<UiRenderer>(scene);
    LoadFinished();
    PurchaseService::Install(this);
}

LocalPurchaseStore::~LocalPurchaseStore() {
    // Another service may have been installed since, and that registration must stay.
    if (PurchaseService::Installed() == this) PurchaseService::Install(nullptr);
}

bool LocalPurchaseStore::Offline() {
    return Application::internetReachability() == NetworkReachability::NotReachable;
}

void LocalPurchaseStore::LoadFinished() {
    const std::string text = install_.GetString(kFinishedKey);
    if (text.empty()) return;
    std::string error;
    const auto ids = checked::Parse(
        text,
        [](const nlohmann::json& json) { return checked::As<std::vector<std::string>>(json, "finished"); },
        error);
    if (!ids) {
        // Kept aside: the pending purchases are delivered again rather than lost.
        const std::string aside = install_.SetAside(kFinishedKey);
        Log::Error("the store's note of finished purchases does not read (", error, "); kept as ", aside);
        return;
    }
    finished_.insert(ids->begin(), ids->end());
}

void LocalPurchaseStore::SaveFinished() const {
    install_.SetString(kFinishedKey, nlohmann::json(finished_).dump());
}

// Records both a due time and the posting frame. A call posted with no delay at time 10.0 in frame
// 600 is due at once, yet AfterUpdate holds it until frame 601, so no callback runs inside the
// call that caused it. Negative delays count as zero.
void LocalPurchaseStore::Post(float delaySeconds, std::function<void()> call) {
    pending_.push_back({scene_.clock().time + std::max(0.0f, delaySeconds), scene_.clock().frameCount,
                        nextOrder_++, std::move(call)});
}

void LocalPurchaseStore::AfterUpdate(float) {
    const Clock& clock = scene_.clock();
    // The predicate is true for calls that must wait, so those move to the front and the due ones
    // form the tail.
    const auto firstDue = std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& p) {
        return p.postedFrame >= clock.frameCount || p.due > clock.time + Clock::kDueTolerance;
    });
    // Due calls leave pending_ before any of them runs, because a Post from inside one may
    // reallocate that vector.
    std::vector<Pending> due(std::make_move_iterator(firstDue), std::make_move_iterator(pending_.end()));
    pending_.erase(firstDue, pending_.end());
    // Equal due times fall back to posting order, which keeps the sequence predictable.
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // Calls may post more calls.
    for (auto& p : due)
        p.call();
}

void LocalPurchaseStore::SceneClosing() {
    // A payment under way stays pending in the account and comes again at the next start.
    pending_.clear();
    // Without a listener Deliver returns before touching either record, so nothing is marked as
    // given that the game did not receive.
    listener_ = nullptr;
    if (PurchaseSheet* sheet = sheet_.Get()) sheet->Dismiss();
}

// Returns a copy; an id that is not in the list yields a bare product carrying only that id, so a
// failure can still name what was asked for.
Product LocalPurchaseStore::ProductFor(const std::string& productId) const {
    if (const Product* product = WithID(productId)) return *product;
    Product unknown;
    unknown.definition.id = productId;
    return unknown;
}

// The pointer leads into products_ and goes stale when Initialize rebuilds the list.
const Product* LocalPurchaseStore::WithID(const std::string& productId) const {
    const auto it = std::find_if(products_.begin(), products_.end(),
                                 [&](const Product& p) { return p.definition.id == productId; });
    return it == products_.end() ? nullptr : &*it;
}

// Rebuilds the product list at once but reports nothing until initializationSeconds have passed. A
// null listener leaves everything as it was.
void LocalPurchaseStore::Initialize(const std::vector<ProductDefinition>& products, StoreListener* listener) {
    if (!listener) return;
    listener_ = listener;
    products_.clear();
    for (const ProductDefinition& definition : products) {
        Product product;
        product.definition = definition;
        if (const auto listing = settings_.listings.find(definition.id);
            listing != settings_.listings.end()) {
            product.metadata = {listing->second.title, listing->second.price};
            product.availableToPurchase = true;
        }
        // Only non-consumables can show a receipt here, since Finish never adds a consumable to
        // the owned list.
        product.hasReceipt = definition.type == ProductType::NonConsumable && account_.Owns(definition.id);
        products_.push_back(std::move(product));
    }
    Post(settings_.initializationSeconds, [this] { CompleteInitialization(); });
}

void LocalPurchaseStore::ForgetListener(const StoreListener* listener) {
    if (listener_ == listener) listener_ = nullptr;
}

void LocalPurchaseStore::CompleteInitialization() {
    if (!listener_) return;
    if (Offline()) {
        listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        // The first callback may have led to ForgetListener, so the pointer is tested again.
        if (listener_)
            listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                          "the store cannot be reached");
        return;
    }
    // This also holds for an empty product list.
    if (std::none_of(products_.begin(), products_.end(),
                     [](const Product& p) { return p.availableToPurchase; })) {
        listener_->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
        return;
    }
    // Set before the deliveries, so a purchase started from inside ProcessPurchase is not refused
    // as uninitialized.
    initialized_ = true;
    // Copies: delivering changes the account's lists.
    const std::vector<PurchaseAccount::Transaction> unfinished = account_.pending();
    for (const auto& transaction : unfinished) {
        // Granted and noted before a kill left the account behind: only the account catches up.
        if (finished_.contains(transaction.id)) {
            account_.Finish(transaction.id,
                            ProductFor(transaction.productId).definition.type == ProductType::NonConsumable);
            continue;
        }
        Deliver(transaction);
    }
    // Read after the pending loop: a non-consumable completed there is now owned, but its id is in
    // finished_ as well, so it is not delivered twice.
    const std::vector<PurchaseAccount::Transaction> owned = account_.owned();
    for (const auto& transaction : owned)
        if (!finished_.contains(transaction.id)) Deliver(transaction);
    if (listener_) listener_->OnInitialized(*this, *this);
}

// Offers the transaction to the listener and records it as given only on Complete. With any other
// result both records stay unchanged, and a pending purchase is offered again at the next start.
void LocalPurchaseStore::Deliver(const PurchaseAccount::Transaction& transaction) {
    if (!listener_) return;
    Product product = ProductFor(transaction.productId);
    product.hasReceipt = true;
    product.transactionID = transaction.id;
    {
        // The game's grant and this install's note that it was given share one transaction: a
        // kill at any moment leaves both (never delivered again) or neither (delivered again).
        KeyValueStore::Batch together(install_);
        if (listener_->ProcessPurchase(PurchaseEventArgs{product}) != PurchaseProcessingResult::Complete)
            return;
        finished_.insert(transaction.id);
        SaveFinished();
    }
    const bool nonConsumable = product.definition.type == ProductType::NonConsumable;
    // Must follow the batch. A kill between the two leaves the id finished here and pending in the
    // account, which the next start settles without a second grant; the reverse order could lose
    // the purchase. For a restored transaction, no longer pending, this call changes nothing.
    account_.Finish(transaction.id, nonConsumable);
    for (Product& listed : products_)
        if (listed.definition.id == transaction.productId && nonConsumable) listed.hasReceipt = true;
}

// The zero delay still means a later frame, so the id and reason are captured by value.
void LocalPurchaseStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
    Post(0.0f, [this, productId, reason] {
        if (listener_) listener_->OnPurchaseFailed(ProductFor(productId), reason);
    });
}

// Refusals are tested in order, and the first that applies is the one reported: not initialized,
// not for sale, another purchase open, already owned. Consumables skip the last test and can be
// bought repeatedly.
void LocalPurchaseStore::InitiatePurchase(const std::string& productId) {
    const Product* product = WithID(productId);
    if (!initialized_) return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
    if (!product || !product->availableToPurchase)
        return Fail(productId, PurchaseFailureReason::ProductUnavailable);
    if (sheet_ || paymentUnderWay_) return Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
    const bool nonConsumable = product->definition.type == ProductType::NonConsumable;
    if (nonConsumable && account_.Owns(productId))
        return Fail(productId, PurchaseFailureReason::DuplicateTransaction);
    PurchaseSheet::Content content;
    content.title = product->metadata.localizedTitle;
    content.price = product->metadata.localizedPriceString;
    content.nonConsumable = nonConsumable;
    content.answer = settings_.sheetAnswer;
    sheet_ =
        PurchaseSheet::Open(scene_, content, [this, productId](bool bought) { Answer(productId, bought); });
}

// Continues from the sheet's answer. Being offline or declined ends the purchase before Charge, so
// neither leaves a transaction in the account.
void LocalPurchaseStore::Answer(const std::string& productId, bool bought) {
    if (!bought) return Fail(productId, PurchaseFailureReason::UserCancelled);
    paymentUnderWay_ = true;
    // Runs before the listener hears the outcome, so paymentUnderWay_ no longer blocks a purchase
    // begun from that callback.
    auto closeSheet = [this] {
        paymentUnderWay_ = false;
        if (PurchaseSheet* sheet = sheet_.Get()) sheet->Dismiss();
    };
    if (Offline()) {
        closeSheet();
        return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
    }
    if (settings_.paymentsDeclined) {
        Post(settings_.paymentSeconds, [this, productId, closeSheet] {
            closeSheet();
            if (listener_)
                listener_->OnPurchaseFailed(ProductFor(productId), PurchaseFailureReason::PaymentDeclined);
        });
        return;
    }
    // Paid from here on: the account keeps it until the game has it.
    const PurchaseAccount::Transaction transaction = account_.Charge(productId);
    Log::Info("test store: charged ", productId, " as ", transaction.id);
    // If the game is killed during this wait the call is lost, but the charge is already in the
    // account's pending list for the next start.
    Post(settings_.paymentSeconds, [this, transaction, closeSheet] {
        closeSheet();
        Deliver(transaction);
    });
}

// Delivers every owned transaction, including those in finished_, unlike the start-up pass. An
// account that owns nothing still reports true; false means offline or not initialized.
void LocalPurchaseStore::RestoreTransactions(std::function<void(bool)> done) {
    Post(settings_.initializationSeconds, [this, done = std::move(done)] {
        if (Offline() || !initialized_) {
            if (done) done(false);
            return;
        }
        const std::vector<PurchaseAccount::Transaction> owned = account_.owned();
        for (const auto& transaction : owned)
            Deliver(transaction);
        if (done) done(true);
    });
}

}  // namespace engine
