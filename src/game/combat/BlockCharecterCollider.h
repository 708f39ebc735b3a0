#pragma once
// Keeps two colliders of one character from pushing each other (the body and the blocker
// other enemies bump into). It needs its Start call to do that, so it stays in the frame walk
// (the scene stops calling the phases it leaves unused): without the ignored pair the blocker,
// which follows the body, pushes the body out of itself whenever the agent lets go of it.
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
};

}  // namespace game
