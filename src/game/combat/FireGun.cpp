/*
 * Turns one trigger pull into pooled bullets, noise, effects and aim, with no state of its own.
 * Select_Bullet takes the copies from the pool at the muzzle, and Fire expects such a list for the
 * same gun. Fire alerts the listening enemies and plays the sound first, then branches on the gun
 * type: shotgun pellets are fanned out at once, while the other types leave the final heading to
 * the Aim coroutine, which runs on the gun controller.
 */
#include "game/combat/FireGun.h"

#include "engine/core/Random.h"
#include "game/combat/EnemyVision.h"
#include "game/combat/GunController.h"
#include "game/combat/PoolManager.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/level/LevelLoader.h"

namespace game {
namespace {

// An enemy's gun sounds the same whatever its type; only the player's gun is told apart by type.
// The return after the switch covers a type value outside the listed cases.
const char* Shot_Sound(const GunController& gun) {
    if (!gun.is_PlayerGun) return "EnemyAttack";
    switch (gun.Get_Gun_Type()) {
        case GunInventoryItem::Type::Pistol:
            return "Pistol";
        case GunInventoryItem::Type::SMG:
            return "SMG";
        case GunInventoryItem::Type::ShotGun:
            return "Shotgun";
        case GunInventoryItem::Type::Sniper:
            return "Sniper";
        case GunInventoryItem::Type::Bow:
            return "Bow";
        case GunInventoryItem::Type::Laser:
            return "Laser";
    }
    return "Pistol";
}

engine::Color Glow_Color(bool laser) {
    const GameManager* manager = GameManager::Inst();
    if (!manager) return engine::Color::White();
    return laser ? manager->laserGlowColor : manager->bulletGlowColor;
}

}  // namespace

// A null argument gives an empty list, and a pool that yields nothing for a copy leaves the list
// shorter, so callers must not count on one or three entries.
std::vector<engine::GameObject*> FireGun::Select_Bullet(GunController* gunController,
                                                        PoolManager* poolManager,
                                                        const engine::GameObject* bullet,
                                                        engine::Transform* transform) {
    std::vector<engine::GameObject*> bullets;
    if (!gunController || !poolManager || !bullet || !transform) return bullets;
    engine::Transform* muzzle = gunController->Get_Bullet_Spawn_Point();
    const engine::Vector3 position = muzzle ? muzzle->position() : transform->position();
    // Only the yaw is kept, so a tilted shooter still fires level.
    const engine::Quaternion rotation = engine::math::Euler(0.0f, transform->eulerAngles().y, 0.0f);
    const int count = gunController->Get_Gun_Type() == GunInventoryItem::Type::ShotGun ? 3 : 1;
    for (int i = 0; i < count; ++i)
        if (engine::GameObject* copy = poolManager->Get_Object(bullet, position, rotation))
            bullets.push_back(copy);
    return bullets;
}

// The target and accuracy count only for the types that go through Aim; a shotgun ignores both.
void FireGun::Fire(engine::Transform* transform, const std::vector<engine::GameObject*>& bullet,
                   GunController* gunController, engine::Transform* target, float accuracy) {
    if (!transform || !gunController) return;
    // Noise and sound come before the empty check, so a shot that got no bullet from the pool is
    // still heard.
    Check_Far_Detect_Player(transform);
    if (SoundManager* sound = SoundManager::inst.Get()) sound->Play(Shot_Sound(*gunController));
    if (bullet.empty()) return;
    // Held as a reference because Aim reads it after a wait, when the target may already be gone.
    const engine::Ref<engine::Transform> aimAt(target);
    switch (gunController->Get_Gun_Type()) {
        case GunInventoryItem::Type::Pistol:
        case GunInventoryItem::Type::SMG:
        case GunInventoryItem::Type::Sniper:
            gunController->Bullet_Flash();
            gunController->Fire_Glow(Glow_Color(false));
            gunController->StartCoroutine(Aim(bullet.front(), aimAt, accuracy, 0.0f));
            break;
        case GunInventoryItem::Type::ShotGun:
            gunController->Bullet_Flash();
            gunController->Fire_Glow(Glow_Color(false));
            for (std::size_t i = 0; i < bullet.size(); ++i) {
                engine::Transform* pellet = bullet[i]->transform();
                const float step = engine::Random::Range(kPelletStepMin, kPelletStepMax);
                // The step is drawn anew for each pellet and multiplied by its index. Added to the
                // shooter's yaw, pellet 0 is always at -15 degrees, pellet 1 lands between -5 and
                // 0, and pellet 2 between 5 and 15.
                const float yaw = pellet->eulerAngles().y + kPelletSpreadStart + step * static_cast<float>(i);
                pellet->SetEulerAngles({0.0f, yaw, 0.0f});
            }
            break;
        case GunInventoryItem::Type::Bow:
            gunController->Bow_Animation();
            gunController->StartCoroutine(Aim(bullet.front(), aimAt, accuracy, kBowAimDelay));
            break;
        case GunInventoryItem::Type::Laser:
            gunController->Fire_Glow(Glow_Color(true));
            gunController->StartCoroutine(Aim(bullet.front(), aimAt, accuracy, 0.0f));
            break;
    }
}

// Both objects come in as references and are looked up again after the wait; if either has gone,
// the bullet keeps the heading it was spawned with.
engine::Routine FireGun::Aim(engine::Ref<engine::GameObject> bullet, engine::Ref<engine::Transform> target,
                             float accuracy, float wait) {
    if (wait > 0.0f)
        co_await engine::WaitForSeconds(wait);
    else
        co_await engine::NextFrame();
    engine::GameObject* shot = bullet.Get();
    engine::Transform* aimAt = target.Get();
    if (!shot || !aimAt) co_return;
    engine::Transform* t = shot->transform();
    t->LookAt(aimAt->position());
    // LookAt gives the exact heading, then only its yaw is kept and shifted at random. Accuracy 3
    // gives a spread of 6, so the shot may turn up to 6 degrees either way; accuracy 5 gives 0.
    const float spread = Aim_Spread(accuracy);
    t->SetRotation(
        engine::math::Euler(0.0f, t->eulerAngles().y + engine::Random::Range(-spread, spread), 0.0f));
}

void FireGun::Check_Far_Detect_Player(engine::Transform* transform) {
    LevelLoader* loader = LevelLoader::Inst();
    if (!transform || !loader) return;
    const engine::Vector3 at = transform->position();
    // Copied: an alerted enemy may change the list.
    const std::vector<engine::Ref<EnemyVision>> listeners = loader->EnemyVisions;
    // An enemy destroyed while earlier ones react yields null here and is passed over.
    for (const auto& vision : listeners)
        if (EnemyVision* ears = vision.Get()) ears->Check_Far_Enemy_Alert(at);
}

}  // namespace game
