/*
 * Flies a pooled bullet by sweeping a sphere along its path and settles what it meets. FixedUpdate
 * calls Fly, which either moves the full step or stops at the hit and calls Strike. Strike tells
 * the struck object first, then runs the bullet's own OnCollisionStay. A bullet ends by being
 * deactivated, not destroyed, through the timer set in OnEnable or on a wall.
 */
#include "game/combat/BulletController.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/combat/PoolObject.h"
#include "game/core/SoundManager.h"
#include "game/level/LevelLoader.h"

namespace game {

const engine::MethodTable* BulletController::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable().Add("Hide_Bullet", &BulletController::Hide_Bullet);
    return &table;
}

void BulletController::OnEnable() {
    poolObject = GetComponent<PoolObject>();
    Invoke(&BulletController::Hide_Bullet, kLifetime);
}

void BulletController::FixedUpdate() {
    waitTimer += engine::Time::fixedDeltaTime();
    Fly(engine::Time::fixedDeltaTime());
}

void BulletController::Fly(float dt) {
    engine::Transform* t = transform();
    const engine::Vector3 from = t->position();
    const engine::Vector3 heading = t->forward();
    // At a 0.02 s step this is 5 units; the sweep covers all of it, so a thin wall between two
    // positions is not jumped over.
    const float step = kSpeed * dt;
    // What the bullet's layer collides with, triggers aside: the blocker ring round an enemy and
    // the floor are off that list, so it flies through the one and over the other.
    const engine::LayerMask solids = engine::Physics::GetLayerCollisionMask(gameObject()->layer);
    engine::PhysicsHit hit;
    if (!engine::Physics::SphereCast(from, kRadius, heading, hit, step, solids, false)) {
        t->SetPosition(from + heading * step);
        return;
    }
    // The bullet moves only as far as the sphere got before touching, so the contact is handled
    // from outside the solid.
    t->SetPosition(from + heading * hit.distance);
    Strike(hit);
}

void BulletController::Strike(const engine::PhysicsHit& hit) {
    engine::GameObject* other = hit.gameObject();
    if (!other) return;
    // The struck side first, as contacts are delivered: a character takes the bullet off there.
    const engine::Collision toOther{nullptr, gameObject(), nullptr, hit.point, -hit.normal};
    // A separate list of Refs, because a handler may add or destroy components while the loop
    // runs; one that is gone by its turn is skipped.
    std::vector<engine::Ref<engine::Component>> receivers;
    for (const auto& component : other->components())
        receivers.emplace_back(component.get());
    for (const auto& receiver : receivers)
        if (engine::Component* c = receiver.Get()) c->OnCollisionEnter(toOther);
    // A receiver that took the bullet off has deactivated it, and then neither smoke nor wall
    // sound may follow.
    if (!gameObject()->activeInHierarchy()) return;
    OnCollisionStay(engine::Collision{hit.collider, other, hit.rigidbody, hit.point, hit.normal});
}

void BulletController::Hide_Bullet() {
    gameObject()->SetActive(false);
}

void BulletController::OnCollisionStay(const engine::Collision& collision) {
    if (fogList.empty()) {
        waitTimer = 0.0f;
        Make_Fog();
        if (engine::Random::value() < 0.5f) Make_Fog();
    }
    // Matches every tag that contains "Wall", not just the exact word.
    if (collision.gameObject && collision.gameObject->tag.find("Wall") != std::string::npos) {
        if (SoundManager* sound = SoundManager::inst.Get()) sound->Play("WallHit");
        Hide_Bullet();
    }
}

void BulletController::Make_Fog() {
    LevelLoader* loader = LevelLoader::Inst();
    const engine::GameObject* puff = fog.Get();
    if (!puff || !loader || !loader->bulletImpactFog) return;
    // Up to 2 units aside on x and z and 6 above the bullet, so two puffs seldom coincide.
    const engine::Vector3 at =
        transform()->position() +
        engine::Vector3(engine::Random::Range(-2.0f, 2.0f), 6.0f, engine::Random::Range(-2.0f, 2.0f));
    engine::GameObject* copy = engine::Instantiate(puff, at, engine::math::Euler(90.0f, 0.0f, 0.0f),
                                                   loader->bulletImpactFog->transform());
    fogList.emplace_back(copy);
}

}  // namespace game
