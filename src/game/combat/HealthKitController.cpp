/*
 * Runs a healing session from trigger contacts and animation events. Entering starts the clip and
 * a coroutine that polls for the hero's death; leaving early stops both. If the clip reaches
 * Give_Health, the hero is healed and the kit marked used, and Destroy_Light later closes the
 * session. The used flag decides whether leaving or the clip's end announces that healing is over.
 */
#include "game/combat/HealthKitController.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/CameraZoomTrigger.h"
#include "game/combat/PlayerController.h"
#include "game/core/EventLog.h"
#include "game/core/LevelEvents.h"
#include "game/core/SoundManager.h"

namespace game {

const engine::MethodTable* HealthKitController::Methods() const {
    static const engine::MethodTable table = engine::MethodTable()
                                                 .Add("Give_Health", &HealthKitController::Give_Health)
                                                 .Add("Destroy_Light", &HealthKitController::Destroy_Light);
    return &table;
}

// Takes 33 percent and cuts, not rounds, to two decimals: 110.5 * 33 = 3646.5, cut to 3646, gives
// 36.46.
float HealthKitController::Heal_Amount(float totalHealth) {
    return std::trunc(totalHealth * 33.0f) / 100.0f;
}

void HealthKitController::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag("Player") || is_Health_Kit_Used) return;
    LevelEvents::Announce({LevelEvents::Kind::HealingStarted});
    if (engine::Animator* anim = animator.Get()) {
        anim->SetEnabled(true);
        anim->SetTrigger("Play");
    }
    playerController = other->gameObject()->GetComponentInParent<PlayerController>();
    // Drops a watch left from an earlier entry, so no more than one runs at a time.
    Stop_Death_Watch();
    deathWatch_ = StartCoroutine(Death_Watch());
}

void HealthKitController::OnTriggerExit(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    Stop_Death_Watch();
    // Once the kit is used the animator must keep running, because the clip still has to reach
    // Destroy_Light, which announces the end itself.
    if (is_Health_Kit_Used || !healthUpgradeBar) return;
    if (engine::Animator* anim = animator.Get()) anim->SetEnabled(false);
    healthUpgradeBar->SetActive(false);
    LevelEvents::Announce({LevelEvents::Kind::HealingEnded});
}

engine::Routine HealthKitController::Death_Watch() {
    for (;;) {
        co_await engine::WaitForSeconds(kDeathWatchPeriod);
        if (!Hero_Is_Dead()) continue;
        Zoom_Out();
        if (engine::GameObject* bar = healthUpgradeBar.Get()) engine::Destroy(bar);
        if (engine::Animator* anim = animator.Get()) anim->SetEnabled(false);
        // The handle is cleared before the routine ends, so Stop_Death_Watch does not later try to
        // stop a finished one.
        deathWatch_ = {};
        co_return;
    }
}

void HealthKitController::Stop_Death_Watch() {
    if (deathWatch_) StopCoroutine(deathWatch_);
    deathWatch_ = {};
}

bool HealthKitController::Hero_Is_Dead() const {
    // A hero taken away with the level reads as dead too.
    const PlayerController* hero = playerController.Get();
    return !hero || hero->IsDie;
}

void HealthKitController::Give_Health() {
    // This also guarantees that the hero pointer used below is not null.
    if (Hero_Is_Dead()) return;
    if (SoundManager* sound = SoundManager::inst.Get()) sound->Play("HealthCollect");
    is_Health_Kit_Used = true;
    PlayerController* hero = playerController.Get();
    const float amount = Heal_Amount(hero->Get_Health_TotalHealth().first);
    hero->Add_Health(amount);
    EventLog::Record("pickup", {{"kind", "health_kit"}, {"amount", amount}, {"health", hero->health}});
    Stop_Death_Watch();
    if (engine::GameObject* bar = healthUpgradeBar.Get()) engine::Destroy(bar);
}

void HealthKitController::Destroy_Light() {
    LevelEvents::Announce({LevelEvents::Kind::HealingEnded});
    Zoom_Out();
    if (engine::GameObject* light = pointLight.Get()) engine::Destroy(light);
}

// Does nothing on a kit without a zoom trigger. The callback holds a reference because the trigger
// may be gone by the time the camera is back; only that component is destroyed, not the kit.
void HealthKitController::Zoom_Out() {
    engine::CameraZoomTrigger* trigger = GetComponent<engine::CameraZoomTrigger>();
    if (!trigger) return;
    engine::Ref<engine::CameraZoomTrigger> zone(trigger);
    trigger->ZoomBack([zone] {
        if (engine::CameraZoomTrigger* done = zone.Get()) engine::Destroy(done, kZoomTriggerLinger);
    });
}

}  // namespace game
