#pragma once
// The looks of a floor piece. A map stretches one floor piece over a rectangle of cells; a
// stretched picture would smear, so when the piece starts (its scale is set by then) this lays
// one cell picture per covered cell, cancelling the piece's scale on each.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace game {

class FloorTileSprites : public engine::ComponentOf<FloorTileSprites> {
  public:
    // Cell pictures, used in turn over the cells so a large room does not repeat one picture.
    std::vector<engine::SpriteRef> variants;
    engine::Color tint = engine::Color::White();

  protected:
    void Start() override;
};

}  // namespace game
