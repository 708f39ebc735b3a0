#pragma once
// The values that travel between the game and an in-app purchase service: what a product is,
// what the store tells about it (its localized price), why initialization or a purchase
// failed, and what the game answers when a purchase is handed to it.
#include <string>

namespace engine {

// A consumable can be bought again and again (coin packs); a non-consumable is owned once
// and for good by the player's account (ad removal).
enum class ProductType { Consumable, NonConsumable };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

// What the store's listing says, in the player's own currency and language.
struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedPriceString;
};

struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = false;
    // The account owns it (non-consumables) or a purchase of it is being handed over.
    bool hasReceipt = false;
    // The transaction of the purchase being handed over; empty otherwise.
    std::string transactionID;
};

enum class InitializationFailureReason {
    PurchasingUnavailable,  // no network, or purchases are switched off on the device
    NoProductsAvailable,    // the store knows none of the listed products
    AppNotKnown,
};

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,  // another purchase is still on screen or under way
    ProductUnavailable,
    PaymentDeclined,
    UserCancelled,
    DuplicateTransaction,  // a non-consumable the account already owns
    Unknown,
};

const char* InitializationFailureReasonName(InitializationFailureReason reason);
const char* PurchaseFailureReasonName(PurchaseFailureReason reason);

// Complete: the purchase is granted, the store may finish it. Pending: the game will grant it
// later; the store delivers it again at the next start until it is completed.
enum class PurchaseProcessingResult { Complete, Pending };

struct PurchaseEventArgs {
    Product purchasedProduct;
};

}  // namespace engine
