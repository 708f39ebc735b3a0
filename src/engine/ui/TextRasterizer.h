#pragma once
// Renders a laid-out text block into a texture: each piece in its own colour, coverage in
// the alpha channel.
#include <memory>

#include "engine/render/RenderDevice.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class TextRasterizer {
  public:
    // nullptr for an empty block.
    static std::shared_ptr<Texture> Render(const TextBlock& block, const std::string& family);
    // The same shape in white, for outlines that draw in their own colour.
    static std::shared_ptr<Texture> Silhouette(const Texture& texture);
};

}  // namespace engine
