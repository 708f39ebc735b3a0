/*
 * Fires the hero's gun and takes the bullets that hit the hero. Start finds the components it
 * works with and launches Set_Up, which waits briefly, writes the hero's damage onto the bullet
 * template and fills the pool from it. FixedUpdate runs the clock tempTime, and Attack resets it
 * with each shot. OnCollisionEnter passes a bullet's damage on to PlayerController and may make
 * the shooter the hero's target.
 */
#include "game/combat/PlayerAttackAndDefence.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/combat/BulletController.h"
#include "game/combat/Enemy.h"
#include "game/combat/FireGun.h"
#include "game/combat/GunController.h"
#include "game/combat/PlayerController.h"
#include "game/combat/PlayerMovemetAnimControll.h"
#include "game/combat/PoolManager.h"
#include "game/combat/PoolObject.h"

namespace game {

float PlayerAttackAndDefence::Bullet_Damage(float gunDamage, float damagePercent, bool shotGun) {
    // 100 percent leaves the gun's damage unchanged. A gun damage of 30 at 120 percent gives 30 +
    // 30 * 20 / 100 = 36, or 12 for each shotgun pellet.
    const float damage = gunDamage + gunDamage * (damagePercent - 100.0f) / 100.0f;
    return shotGun ? damage / 3.0f : damage;
}

void PlayerAttackAndDefence::Start() {
    // References that are already set are kept; only empty ones are looked up. For the pool, one
    // on the hero comes before the shared instance.
    if (!playerController) playerController = GetComponent<PlayerController>();
    if (!gunController) gunController = GetComponent<GunController>();
    if (!playerMovemet) playerMovemet = gameObject()->GetComponentInChildren<PlayerMovemetAnimControll>();
    if (!poolManager) poolManager = GetComponent<PoolManager>();
    if (!poolManager) poolManager = PoolManager::instance();
    if (GunController* gunControl = gunController.Get()) gun = gunControl->Gun;
    StartCoroutine(Set_Up());
}

engine::Routine PlayerAttackAndDefence::Set_Up() {
    // Gives PlayerController::Start time to fill DamageAmount, which goes into the bullet's damage
    // below.
    co_await engine::WaitForSeconds(kSetUpDelay);
    GunController* gunControl = gunController.Get();
    PlayerController* player = playerController.Get();
    if (!gunControl || !player) co_return;
    bullet = gunControl->Get_Gun_Bullet();
    engine::GameObject* prototype = bullet.Get();
    if (!prototype) co_return;
    // The template carries the damage, so every copy made from it after this hits as hard.
    if (auto* shot = prototype->GetComponent<BulletController>())
        shot->damage = Bullet_Damage(gunControl->Get_Gun_Damage(), player->DamageAmount,
                                     gunControl->Get_Gun_Type() == GunInventoryItem::Type::ShotGun);
    if (PoolManager* pool = poolManager.Get()) pool->CreatePool(prototype, kPoolSize, transform());
}

void PlayerAttackAndDefence::FixedUpdate() {
    tempTime += engine::Time::fixedDeltaTime();
}

void PlayerAttackAndDefence::Attack(engine::Transform* target) {
    GunController* gunControl = gunController.Get();
    if (!target || !gunControl) return;
    // The rate is used as an interval in seconds, and calls that come too early do nothing. The
    // clock starts at zero, so the first shot waits out the interval too.
    if (tempTime <= gunControl->Get_Gun_Firerate()) return;
    // Reset to zero, not lowered by the interval: time spent without a target does not save up for
    // a burst.
    tempTime = 0.0f;
    const std::vector<engine::GameObject*> bullets =
        FireGun::Select_Bullet(gunControl, poolManager.Get(), bullet.Get(), transform());
    FireGun::Fire(transform(), bullets, gunControl, target, gunControl->Get_Gun_Accuracy());
    if (PlayerMovemetAnimControll* anim = playerMovemet.Get()) anim->Shoot_Anim();
}

void PlayerAttackAndDefence::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!other || !other->CompareTag("Bullet")) return;
    auto* shot = other->GetComponent<BulletController>();
    auto* pooled = other->GetComponent<PoolObject>();
    PlayerController* player = playerController.Get();
    if (!shot || !player) return;
    if (PlayerMovemetAnimControll* anim = playerMovemet.Get()) anim->Damage_Animation();
    player->Damage(shot->damage, 0.0f);
    engine::NavMeshAgent* agent = player->agent.Get();
    // The shooter becomes the target only when the hero has no active agent or is within 2 of its
    // destination, so a hit does not pull it off a longer walk. Set_Target also refuses while
    // another target is present.
    if (!agent || !agent->enabled() || agent->remainingDistance() < 2.0f)
        if (pooled && pooled->owner)
            if (auto* shooter = pooled->owner->GetComponent<Enemy>()) player->Set_Target(shooter);
    // Comes last because the owner is read from the pooled object above.
    if (pooled) pooled->Destroy();
}

}  // namespace game
