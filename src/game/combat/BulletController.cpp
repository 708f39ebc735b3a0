#include "game/combat/BulletController.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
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
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetVelocity(transform()->forward() * kSpeed);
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
    if (collision.gameObject && collision.gameObject->tag.find("Wall") != std::string::npos) {
        if (SoundManager* sound = SoundManager::inst.Get()) sound->Play("WallHit");
        Hide_Bullet();
    }
}

void BulletController::Make_Fog() {
    LevelLoader* loader = LevelLoader::Inst();
    const engine::GameObject* puff = fog.Get();
    if (!puff || !loader || !loader->bulletImpactFog) return;
    const engine::Vector3 at =
        transform()->position() +
        engine::Vector3(engine::Random::Range(-2.0f, 2.0f), 6.0f, engine::Random::Range(-2.0f, 2.0f));
    engine::GameObject* copy = engine::Instantiate(puff, at, engine::math::Euler(90.0f, 0.0f, 0.0f),
                                                   loader->bulletImpactFog->transform());
    fogList.emplace_back(copy);
}

}  // namespace game
