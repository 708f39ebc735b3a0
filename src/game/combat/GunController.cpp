/*
 * Prepares a gun from its records and shows its firing effects. Awake settles which item record
 * and upgrade values apply, and Start then loads the pictures and bullet, works out the cadence
 * and places the muzzle from them. Flash and glow are switched on per shot and hidden again by
 * timed calls. Apply_Gun_Record can be run again after the item record changes.
 */
#include "game/combat/GunController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/TuningRecords.h"
#include "game/core/GameData.h"
#include "game/core/GeneralDataManager.h"

namespace game {

// A higher value means a shorter wait, held between 0.95 and 0.05 seconds: 60 gives (100 - 60) /
// 100 = 0.4, anything below 5 gives 0.95, and 95 or more gives 0.05, so the interval never reaches
// zero.
float GunController::Fire_Interval(float value) {
    if (value < 5.0f) return 0.95f;
    return (100.0f - std::min(value, 95.0f)) / 100.0f;
}

const engine::MethodTable* GunController::Methods() const {
    static const engine::MethodTable table = engine::MethodTable()
                                                 .Add("Hide_Flash", &GunController::Hide_Flash)
                                                 .Add("Hide_Glow", &GunController::Hide_Glow);
    return &table;
}

void GunController::Awake() {
    // This must come before the upgrade lookup, which goes by the item name set here. If the saved
    // gun has no record, the item already on the component stays.
    if (is_PlayerGun)
        if (auto record = TuningRecords::Gun(PlayerProgress::Data().currentGunName))
            gunInventoryItem = record->item;
    GeneralDataManager* data = GeneralDataManager::Inst();
    if (const GunProperties* found = data ? data->FindGun(gunInventoryItem.itemName) : nullptr) {
        gunProperties = *found;
    } else if (auto record = TuningRecords::Gun(gunInventoryItem.itemName)) {
        // A stored list from before this gun existed: it fights with its base values.
        gunProperties = record->base;
    } else {
        // With neither source found, gunProperties keeps the values it had.
        engine::Log::Warning("no upgrade record for gun ", gunInventoryItem.itemName);
    }
}

void GunController::Start() {
    Apply_Gun_Record();
}

// The upgrade values are not looked up again here: the cadence comes from gunProperties as it
// stands at the call.
void GunController::Apply_Gun_Record() {
    const GunInventoryItem& item = gunInventoryItem;
    if (engine::GameObject* flash = bulletFlash.Get())
        if (auto* renderer = flash->GetComponent<engine::SpriteRenderer>())
            renderer->sprite = engine::Sprites::Load("Sprites/" + item.bulletFlash);
    // A bow's picture sits in a folder named after the item, other guns' pictures directly under
    // the item name.
    gunSprite = engine::Sprites::Load(item.type == GunInventoryItem::Type::Bow
                                          ? "Sprites/Gun/" + item.itemName + "/BowDefault"
                                          : "Sprites/Gun/" + item.itemName);
    bullet = engine::Resources::Load((is_PlayerGun ? "Prefab/Bullet/Player/" : "Prefab/Bullet/Enemy/") +
                                     item.bullet);
    firerate = Fire_Interval(gunProperties.firerate.currentValue);
    minFireRate = Fire_Interval(gunProperties.firerate.min);
    // Comes after the sprite is loaded, since the muzzle position is measured from it.
    Place_Muzzle();
}

void GunController::Place_Muzzle() {
    // Bullets and the flash start at the end of the barrel: the top edge of the gun picture,
    // whose pivot is the grip.
    engine::Transform* muzzle = spawnPoint.Get();
    if (!muzzle || !gunSprite) return;
    // The pivot is a fraction of the height from the bottom, so a picture 2 units high with its
    // pivot at 0.25 puts the muzzle 1.5 units above the grip.
    const float length = gunSprite->sizeInUnits().y * (1.0f - gunSprite->pivot.y);
    muzzle->SetLocalPosition({0.0f, length, 0.0f});
}

void GunController::Bullet_Flash() {
    engine::GameObject* flash = bulletFlash.Get();
    if (!flash) return;
    flash->SetActive(true);
    Invoke(&GunController::Hide_Flash, kFlashTime);
}

void GunController::Fire_Glow(const engine::Color& color) {
    engine::GameObject* glow = fireGlow.Get();
    if (!glow) return;
    // The colour is set before the glow is shown, so it does not appear in the colour of an
    // earlier shot.
    if (auto* renderer = glow->GetComponent<engine::SpriteRenderer>()) renderer->color = color;
    glow->SetActive(true);
    Invoke(&GunController::Hide_Glow, kGlowTime);
}

void GunController::Bow_Animation() {
    if (engine::GameObject* gun = Gun.Get())
        if (auto* animator = gun->GetComponentInChildren<engine::Animator>()) animator->SetTrigger("Shoot");
}

void GunController::Hide_Flash() {
    if (engine::GameObject* flash = bulletFlash.Get()) flash->SetActive(false);
}

void GunController::Hide_Glow() {
    if (engine::GameObject* glow = fireGlow.Get()) glow->SetActive(false);
}

}  // namespace game
