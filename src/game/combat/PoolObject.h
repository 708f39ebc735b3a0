#pragma once
// The pool's handle on a pooled bullet: reuse resets it, Destroy puts it back (switched off)
// instead of removing it. `owner` is the character whose pool holds it: the one who fired.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class BulletController;

class PoolObject : public engine::ComponentOf<PoolObject> {
  public:
    engine::Ref<BulletController> bulletController;
    engine::Ref<engine::GameObject> owner;

    virtual void OnObjectReuse();
    void Destroy();

  protected:
    void OnEnable() override;
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace game
