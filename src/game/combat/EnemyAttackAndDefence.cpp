/*
 * Arms the enemy from its gun and tuning record, fires on request and reacts to bullets that hit
 * it. A short coroutine prepares the bullet, damage, accuracy, cadence and pool; Attack then uses
 * them, limited by a timer that FixedUpdate advances. A bullet collision passes through the hit
 * reaction, which may turn the enemy towards the shooter, before the damage reaches Enemy.
 */
#include "game/combat/EnemyAttackAndDefence.h"

#include "engine/physics/Collider.h"
#include "game/combat/BulletController.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyMovementController.h"
#include "game/combat/EnemyVision.h"
#include "game/combat/FireGun.h"
#include "game/combat/GunController.h"
#include "game/combat/PlayerController.h"
#include "game/combat/PoolManager.h"
#include "game/combat/PoolObject.h"
#include "game/combat/VisionTarget.h"

namespace game {

void EnemyAttackAndDefence::Start() {
    if (!enemy) enemy = GetComponent<Enemy>();
    if (!enemyVision) enemyVision = GetComponent<EnemyVision>();
    if (!enemyController) enemyController = GetComponent<EnemyMovementController>();
    if (!gunController) gunController = GetComponent<GunController>();
    if (!poolManager) poolManager = GetComponent<PoolManager>();
    // An enemy without a pool of its own falls back on the shared one.
    if (!poolManager) poolManager = PoolManager::instance();
    StartCoroutine(Set_Up());
}

engine::Routine EnemyAttackAndDefence::Set_Up() {
    co_await engine::WaitForSeconds(kSetUpDelay);
    GunController* gun = gunController.Get();
    const Enemy* self = enemy.Get();
    if (!gun || !self || !self->enemyInfo) co_return;
    const EnemyInfo& info = *self->enemyInfo;
    bullet = gun->Get_Gun_Bullet();
    engine::GameObject* prototype = bullet.Get();
    if (!prototype) co_return;
    // Base 10 with a record value of 20 percent gives 12; for a shotgun that is divided by three,
    // giving 4 per bullet. The result is written to the prototype before CreatePool receives it,
    // and that order must stay so the pooled bullets carry it.
    float damage = Raised(gun->Get_Gun_Min_Damage(), static_cast<float>(info.damage));
    if (gun->Get_Gun_Type() == GunInventoryItem::Type::ShotGun) damage /= 3.0f;
    if (auto* shot = prototype->GetComponent<BulletController>()) shot->damage = damage;
    accuracy = Raised(gun->Get_Gun_Min_Accuracy(), static_cast<float>(info.accuracy));
    fireRate = gun->Get_Gun_Min_Firerate();
    if (PoolManager* pool = poolManager.Get()) pool->CreatePool(prototype, kPoolSize, transform());
}

void EnemyAttackAndDefence::FixedUpdate() {
    tempTime += engine::Time::fixedDeltaTime();
    changeStateTime += engine::Time::fixedDeltaTime();
}

void EnemyAttackAndDefence::Attack(engine::Transform* target) {
    if (!target) return;
    // Runs on every call, before the cadence check, so the hero gets this enemy as a target even
    // between shots.
    if (auto* hero = target->gameObject()->GetComponent<PlayerController>()) hero->Set_Target(enemy.Get());
    GunController* gun = gunController.Get();
    if (!gun || tempTime <= fireRate) return;
    tempTime = 0.0f;
    const std::vector<engine::GameObject*> bullets =
        FireGun::Select_Bullet(gun, poolManager.Get(), bullet.Get(), transform());
    FireGun::Fire(transform(), bullets, gun, target, accuracy);
    if (EnemyMovementController* anim = enemyController.Get()) anim->Shoot_Animation();
}

// Makes an enemy that is not yet fighting stop and face whoever shot it. Enemies in None, Chase or
// Attack are left alone, and so is one that reacted within the last second. The shooter is known
// only through the owner of the bullet's pool object; without one nothing changes, and the gap
// timer is not used up.
void EnemyAttackAndDefence::Change_State_To_None(BulletController* bulletController) {
    Enemy* self = enemy.Get();
    if (!self || !bulletController) return;
    const EnemyState state = self->state;
    if (state == EnemyState::None || state == EnemyState::Chase || state == EnemyState::Attack) return;
    if (changeStateTime <= kHitReactionGap) return;
    const PoolObject* pooled = bulletController->poolObject.Get();
    engine::GameObject* shooter = pooled ? pooled->owner.Get() : nullptr;
    if (!shooter) return;
    changeStateTime = 0.0f;
    self->StopMove();
    self->ChangeState(EnemyState::None);
    self->FaceToward(shooter->transform()->position(), 1.0f);
    if (EnemyVision* vision = enemyVision.Get())
        vision->seen_character = shooter->GetComponent<VisionTarget>();
    if (EnemyMovementController* anim = enemyController.Get()) anim->Aim_Animation();
    self->last_seen_pos = shooter->transform()->position();
}

void EnemyAttackAndDefence::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!other || !other->CompareTag("Bullet")) return;
    auto* shot = other->GetComponent<BulletController>();
    Enemy* self = enemy.Get();
    if (!shot || !self) return;
    if (EnemyMovementController* anim = enemyController.Get()) anim->Damage_Animation();
    // The reaction reads the shooter from the bullet, so it has to run before the bullet is given
    // back at the end.
    Change_State_To_None(shot);
    self->Damage(shot->damage, 0.0f);
    if (auto* pooled = other->GetComponent<PoolObject>()) pooled->Destroy();
}

}  // namespace game
