#pragma once
// Gives the button on the same object a click sound.
#include <string>

#include "engine/core/Component.h"

namespace game {

class ButtonSound : public engine::ComponentOf<ButtonSound> {
  public:
    std::string soundId = "Click";

  protected:
    void Awake() override;
};

}  // namespace game
