#include "game/combat/PoolObject.h"

#include "engine/core/GameObject.h"
#include "game/combat/BulletController.h"

namespace game {

void PoolObject::OnEnable() {
    if (!bulletController) bulletController = GetComponent<BulletController>();
}

void PoolObject::OnObjectReuse() {
    if (BulletController* bullet = bulletController.Get()) {
        bullet->waitTimer = 0.0f;
        // A bullet taken again while it still flies starts a fresh two seconds.
        bullet->CancelInvoke(&BulletController::Hide_Bullet);
        bullet->Invoke(&BulletController::Hide_Bullet, BulletController::kLifetime);
    }
}

void PoolObject::Destroy() {
    if (BulletController* bullet = bulletController.Get())
        bullet->CancelInvoke(&BulletController::Hide_Bullet);
    gameObject()->SetActive(false);
}

}  // namespace game
