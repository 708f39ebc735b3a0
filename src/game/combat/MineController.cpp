/*
 * Takes a dropped mine from its placing to its removal. Start lifts it off the ground, Update sets
 * is_Enable once the player is far enough away, and OnTriggerStay then sets is_Blast and starts
 * the "Blast" clip. The clip calls Mine_Blast, which deals the damage, shows the effects and
 * schedules the removal. These methods only ever turn the two flags on, so a mine opens once and
 * is set off once.
 */
#include "game/combat/MineController.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyMovementController.h"
#include "game/combat/FireGun.h"
#include "game/combat/PlayerController.h"
#include "game/combat/PlayerMovemetAnimControll.h"
#include "game/core/EventLog.h"
#include "game/core/GameManager.h"
#include "game/core/LevelEvents.h"
#include "game/core/SoundManager.h"

namespace game {

// The animation event finds Mine_Blast by this string. If the method's entry and the clip's event
// stop matching, the clip plays without a blast.
const engine::MethodTable* MineController::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable().Add("Mine_Blast", &MineController::Mine_Blast);
    return &table;
}

void MineController::Start() {
    // OnDestroy subtracts the same offset to report the spot the mine was placed on, so the offset
    // must not change in between.
    transform()->SetPosition(transform()->position() + offSetFromGround);
    picture_ = gameObject()->GetComponentInChildren<engine::SpriteRenderer>();
    if (SoundManager* sound = SoundManager::inst.Get()) sound->Play("Mine_Set");
}

void MineController::Update() {
    if (is_Enable) return;
    const engine::GameObject* hero = player.Get();
    if (!hero) return;
    // At exactly 5 the mine stays unarmed. Without a player reference it never gets this far and
    // does not arm at all.
    if (engine::math::Distance(transform()->position(), hero->transform()->position()) > kArmDistance) {
        is_Enable = true;
        if (engine::Animator* anim = animator.Get()) anim->SetTrigger("Open");
    }
}

// Reacting to staying, not just entering, lets a mine go off under a character who was already
// inside the volume when it armed.
void MineController::OnTriggerStay(engine::Collider* other) {
    if (!other || !is_Enable || is_Blast) return;
    if (!other->CompareTag("Player") && !other->CompareTag("Enemy")) return;
    // Set before the clip starts, so a second collider or the next physics step cannot trigger it
    // again.
    is_Blast = true;
    if (engine::Animator* anim = animator.Get()) anim->SetTrigger("Blast");
}

void MineController::Mine_Blast() {
    if (SoundManager* sound = SoundManager::inst.Get()) sound->Play("MineBlast");
    EventLog::Record("mine", {{"action", "blast"}});
    const engine::Vector3 at = transform()->position();
    // The burst appears at a fixed height above the mine's x and z and becomes the mine's child.
    if (const engine::GameObject* blast = mineBlast.Get())
        engine::Instantiate(blast, {at.x, kBlastHeight, at.z}, transform()->rotation(), transform());
    if (GameManager* manager = GameManager::Inst()) manager->Set_MineBlastMark(at);
    // The picture goes at once, while the object lives on for kRemoveDelay with the burst under
    // it.
    if (engine::SpriteRenderer* sprite = picture_.Get()) sprite->SetEnabled(false);
    ExplosionDamage(at, kBlastRadius);
    FireGun::Check_Far_Detect_Player(transform());
    engine::Destroy(gameObject(), kRemoveDelay);
}

void MineController::OnDestroy() {
    LevelEvents::Announce({LevelEvents::Kind::MineGone, transform()->position() - offSetFromGround});
}

// There is no falloff: a character 1 away and one 9 away both take the full mineDamage. The tag is
// read from the object that was hit, while the controller may sit on one of its parents.
void MineController::ExplosionDamage(const engine::Vector3& center, float radius) {
    // Every collider in reach is one hit: a character with two colliders there is hit twice.
    for (engine::Collider* hit : engine::Physics::OverlapSphere(center, radius, mineLayerMask)) {
        engine::GameObject* object = hit->gameObject();
        if (object->CompareTag("Player")) {
            if (PlayerController* hero = object->GetComponentInParent<PlayerController>()) {
                hero->Damage(mineDamage, kDeathSoundDelay);
                if (PlayerMovemetAnimControll* body = hero->playerMovemet.Get()) body->Damage_Animation();
            }
        } else if (object->CompareTag("Enemy")) {
            if (Enemy* enemy = object->GetComponentInParent<Enemy>()) {
                enemy->Damage(mineDamage, kDeathSoundDelay);
                if (EnemyMovementController* body = enemy->enemyMovementController.Get())
                    body->Damage_Animation();
            }
        }
    }
}

}  // namespace game
