#pragma once
// How the desktop's local store behaves: its listings (the titles and localized prices a
// store console would hold), how long it takes to start and to take a payment, and whether
// the purchase sheet is answered by the player or by itself (tests and unattended runs).
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

struct LocalStoreSettings {
    enum class SheetAnswer {
        Player,   // the sheet waits for the player's Buy or Cancel
        Confirm,  // bought in the first frame the sheet shows
        Cancel,   // cancelled in the first frame the sheet shows
    };
    struct Listing {
        std::string title;
        std::string price;  // localized price text
    };
    using Listings = std::map<std::string, Listing, std::less<>>;

    Listings listings;
    float initializationSeconds = 0.4f;
    float paymentSeconds = 0.8f;
    bool paymentsDeclined = false;  // every confirmed payment fails
    SheetAnswer sheetAnswer = SheetAnswer::Player;

    // The command line's store modes: payments declined; every sheet cancelled; a store that
    // takes seconds to start and to charge (time to quit while a payment is under way).
    static LocalStoreSettings Declining();
    static LocalStoreSettings Cancelling();
    static LocalStoreSettings Slow();

    // {"<product id>": {"title": "...", "price": "..."}, ...}; unreadable text gives no listings
    // and a log line.
    static Listings ParseListings(std::string_view json);
};

}  // namespace engine
