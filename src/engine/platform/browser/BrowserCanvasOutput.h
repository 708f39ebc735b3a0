#pragma once
// The page's canvas as the software device's output: each frame goes straight from the game's
// memory onto the canvas, with no conversion or copy on the way (SDL's own window surface
// converts the pixel format, copies the frame into a picture in script and sets every alpha
// there: two thirds of the frame's cost on a phone-sized canvas).
#include "engine/render/SoftwareWindowDevice.h"

namespace engine {

class BrowserCanvasOutput final : public FrameOutput {
  public:
    // The canvas's backing store, as the game sized it.
    void Size(int& width, int& height) const override;
    void Show(const std::uint32_t* pixels, int width, int height) override;
};

}  // namespace engine
