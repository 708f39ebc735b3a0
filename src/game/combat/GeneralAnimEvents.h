#pragma once
// Animation-event hooks a clip can end with: stop its animator, hide or remove its object.
#include "engine/core/Component.h"

namespace game {

class GeneralAnimEvents : public engine::ComponentOf<GeneralAnimEvents> {
  public:
    void Disable_Animator_Component();
    void Disable_This_Object();
    void Destroy_This_Object();

    const engine::MethodTable* Methods() const override;

  protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace game
