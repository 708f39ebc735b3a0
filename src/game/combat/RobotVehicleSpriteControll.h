#pragma once
// Makes a robot vehicle look like its own model: its body picture, and after every animation
// step the same-named wheel picture of its own sheet in place of the shared one.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class RobotVehicleSpriteControll : public engine::ComponentOf<RobotVehicleSpriteControll> {
  public:
    engine::Ref<engine::SpriteRenderer> upperBodySprite;
    engine::Ref<engine::SpriteRenderer> wheelSprite;
    std::string robotVehicleName = "RobotVehicle1";
    std::map<std::string, engine::SpriteRef, std::less<>> sprites;

  protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
