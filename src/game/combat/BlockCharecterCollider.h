#pragma once
// Keeps two colliders of one character from pushing each other (the body and the blocker
// other enemies bump into).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace game {

class BlockCharecterCollider : public engine::ComponentOf<BlockCharecterCollider> {
  public:
    engine::Ref<engine::CapsuleCollider> player;
    engine::Ref<engine::CapsuleCollider> blocker;

  protected:
    void Start() override;
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace game
