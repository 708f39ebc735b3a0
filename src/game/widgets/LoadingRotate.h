#pragma once
// Turns a spinner picture clockwise at a steady speed for as long as it is switched on.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class LoadingRotate : public engine::ComponentOf<LoadingRotate> {
  public:
    float speed = 100.0f;  // degrees per second

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Vector3 _angles{0.0f};
};

}  // namespace game
