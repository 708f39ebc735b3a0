#pragma once
// Keeps its object through a scene reset.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class DontDestroyThis : public engine::ComponentOf<DontDestroyThis> {
  protected:
    void Awake() override { gameObject()->MarkKeepAlive(); }
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace game
