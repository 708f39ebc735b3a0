#pragma once
// A short label drawn in the world, lying flat like any picture: the text is rendered into a
// picture for the SpriteRenderer on the same object whenever it changes, so the renderer's
// colour still tints and fades it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class WorldText : public engine::ComponentOf<WorldText> {
  public:
    std::string text;
    std::string font = "DejaVuSans";
    int fontSize = 64;  // pixels of the rendered picture
    bool bold = true;
    engine::Color textColor = engine::Color::White();
    float pixelsPerUnit = 32.0f;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    // Renders now rather than at the end of the frame.
    void Refresh();

  protected:
    void LateUpdate() override;

  private:
    std::string rendered_;
};

}  // namespace game
