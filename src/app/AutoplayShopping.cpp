/*
 * Settles one step at a time from a Shelf and changes nothing itself. Next looks up the equipped
 * pair, proposes a stronger owned item if there is one, and only then weighs unlocks and upgrades
 * against each other. Gun_Strength and Hero_Strength are used as ratios to the equipped item, so
 * gains on guns and heroes share one scale. To get a further step, the caller applies this one,
 * refreshes the Shelf and asks again.
 */
#include "AutoplayShopping.h"

#include <algorithm>

#include "game/progression/SelectionPricing.h"

namespace app {
namespace {

// Accuracy runs to 5, dead on.
constexpr float kBestAccuracy = 5.0f;

// Returns a pointer into the given vector, good only while that vector is left alone, or null when
// the name is missing. With duplicate names the first record wins.
template <class Record>
const Record* Find(const std::vector<Record>& records, const std::string& name) {
    for (const Record& record : records) {
        if constexpr (std::is_same_v<Record, game::GunProperties>) {
            if (record.gunName == name) return &record;
        } else {
            if (record.playerName == name) return &record;
        }
    }
    return nullptr;
}

// The record one upgrade on.
template <class Record>
Record Upgraded(Record record) {
    // The record came in by value, so the shelf's own entry keeps its level and figures while the
    // next level is tried out.
    ++record.level;
    if constexpr (std::is_same_v<Record, game::GunProperties>) {
        for (game::ProprertyValue* value : {&record.accuracy, &record.firerate, &record.damage})
            value->currentValue += value->increment;
    } else {
        for (game::ProprertyValue* value : {&record.health, &record.speed, &record.shield, &record.damage})
            value->currentValue += value->increment;
    }
    return record;
}

struct Offer {
    Purchase purchase;
    float gainPerCoin = 0.0f;
};

}  // namespace

float AutoplayShopping::Gun_Strength(const game::GunProperties& gun) {
    // Fire rate v gives (100 - v) / 100 seconds between shots.
    const float period = std::max(0.05f, (100.0f - gun.firerate.currentValue) / 100.0f);
    // Accuracy 0 still counts half the shots as hits, and 5 counts them all.
    const float hits = std::clamp(0.5f + gun.accuracy.currentValue / (2.0f * kBestAccuracy), 0.0f, 1.0f);
    return gun.damage.currentValue / period * hits;
}

float AutoplayShopping::Hero_Strength(const game::PlayerProperties& hero) {
    // A shield of 50 doubles the health that counts. The cap of 90 limits the factor to ten and
    // keeps the divisor above zero.
    const float shield = std::clamp(hero.shield.currentValue, 0.0f, 90.0f);
    return hero.health.currentValue / (1.0f - shield / 100.0f) * hero.damage.currentValue / 100.0f;
}

std::optional<Purchase> AutoplayShopping::Next(const Shelf& shelf) {
    const game::GunProperties* gun = Find(shelf.gunRecords, shelf.gun);
    const game::PlayerProperties* hero = Find(shelf.heroRecords, shelf.hero);
    if (!gun || !hero) return std::nullopt;
    const float gunNow = Gun_Strength(*gun);
    const float heroNow = Hero_Strength(*hero);

    // An owned item stronger than the equipped one goes on first: it costs nothing.
    for (const game::GunProperties& owned : shelf.gunRecords)
        if (!owned.is_Lock && Gun_Strength(owned) > gunNow)
            return Purchase{Purchase::Kind::Equip, Purchase::Item::Gun, owned.gunName, 0};
    // Like the gun loop, this returns the first stronger owned item in record order, not the
    // strongest. The strict comparison keeps the equipped item from being proposed again.
    for (const game::PlayerProperties& owned : shelf.heroRecords)
        if (!owned.is_Lock && Hero_Strength(owned) > heroNow)
            return Purchase{Purchase::Kind::Equip, Purchase::Item::Hero, owned.playerName, 0};

    std::vector<Offer> offers;
    const auto offer = [&](Purchase::Kind kind, Purchase::Item item, const std::string& name, int price,
                           float gain) {
        // Gain is a fraction: strength 50 against 40 gives 0.25, and at 500 coins that is 0.0005
        // per coin. The price is raised to 1 for the division only, so a free offer works and
        // still reports price 0.
        if (price <= shelf.coins && gain > 0.0f)
            offers.push_back(
                {Purchase{kind, item, name, price}, gain / static_cast<float>(std::max(price, 1))});
    };
    for (const game::GunInventoryItem& item : shelf.guns) {
        const game::GunProperties* record = Find(shelf.gunRecords, item.itemName);
        if (!record) continue;
        if (record->is_Lock) {
            if (shelf.levelNumber >= item.unlockLevel)
                offer(Purchase::Kind::Unlock, Purchase::Item::Gun, item.itemName,
                      game::SelectionPricing::UnlockPrice(item.upgradePrice),
                      Gun_Strength(*record) / gunNow - 1.0f);
        } else if (record->gunName == shelf.gun && !game::SelectionPricing::IsFullyUpgraded(record->level)) {
            // Only the equipped gun is offered upgrades; other owned guns are no stronger, or the
            // loop above would have returned.
            offer(Purchase::Kind::Upgrade, Purchase::Item::Gun, item.itemName,
                  game::SelectionPricing::UpgradePrice(item.upgradePrice, record->level),
                  Gun_Strength(Upgraded(*record)) / gunNow - 1.0f);
        }
    }
    for (const game::PlayerInventoryItem& item : shelf.heroes) {
        const game::PlayerProperties* record = Find(shelf.heroRecords, item.playerName);
        if (!record) continue;
        if (record->is_Lock) {
            if (shelf.levelNumber >= item.unlockLevel)
                offer(Purchase::Kind::Unlock, Purchase::Item::Hero, item.playerName,
                      game::SelectionPricing::UnlockPrice(item.upgradePrice),
                      Hero_Strength(*record) / heroNow - 1.0f);
        } else if (record->playerName == shelf.hero &&
                   !game::SelectionPricing::IsFullyUpgraded(record->level)) {
            offer(Purchase::Kind::Upgrade, Purchase::Item::Hero, item.playerName,
                  game::SelectionPricing::UpgradePrice(item.upgradePrice, record->level),
                  Hero_Strength(Upgraded(*record)) / heroNow - 1.0f);
        }
    }
    if (offers.empty()) return std::nullopt;
    // On a tie the earlier offer wins, so guns come before heroes.
    return std::max_element(offers.begin(), offers.end(),
                            [](const Offer& a, const Offer& b) { return a.gainPerCoin < b.gainPerCoin; })
        ->purchase;
}

}  // namespace app
