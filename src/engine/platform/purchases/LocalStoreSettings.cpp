/*
 * Builds the preset store behaviours and reads the listings. Each preset starts from the defaults
 * and changes only the fields that define it, so its listings are empty until the caller fills
 * them.
 */
#include "engine/platform/purchases/LocalStoreSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

LocalStoreSettings LocalStoreSettings::Declining() {
    LocalStoreSettings settings;
    settings.paymentsDeclined = true;
    return settings;
}

LocalStoreSettings LocalStoreSettings::Cancelling() {
    LocalStoreSettings settings;
    settings.sheetAnswer = SheetAnswer::Cancel;
    return settings;
}

LocalStoreSettings LocalStoreSettings::Slow() {
    LocalStoreSettings settings;
    settings.initializationSeconds = 3.0f;
    settings.paymentSeconds = 5.0f;
    return settings;
}

// All or nothing: a wrong top-level type, a missing field and a non-string value all end in the
// one catch. If the first entry is good and the second lacks a price, the first is dropped too.
LocalStoreSettings::Listings LocalStoreSettings::ParseListings(std::string_view json) {
    Listings listings;
    try {
        const auto parsed = nlohmann::json::parse(json);
        if (!parsed.is_object()) throw nlohmann::json::type_error::create(302, "not an object", &parsed);
        for (const auto& [id, entry] : parsed.items())
            listings[id] =
                Listing{entry.at("title").get<std::string>(), entry.at("price").get<std::string>()};
    } catch (const nlohmann::json::exception& e) {
        Log::Error("store listings are unreadable, the store lists nothing: ", e.what());
        listings.clear();
    }
    return listings;
}

}  // namespace engine
