#pragma once
// Opens the launch screen at the first frame. Platforms that ask for tracking consent would
// ask here first; this one has no such prompt.
#include "engine/core/Component.h"

namespace game {

class ATT_Controller : public engine::ComponentOf<ATT_Controller> {
  public:
    void RequestAuthorizationTracking();

  protected:
    void Start() override { RequestAuthorizationTracking(); }
};

}  // namespace game
