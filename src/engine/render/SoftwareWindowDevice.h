#pragma once
// The window's device when the system offers no accelerated renderer: frames are drawn by our
// own rasterizer (much faster than SDL's software renderer for rotated sprites) and copied onto
// the window's surface once per frame. The frame follows the window's size.
#include <memory>

#include "engine/render/RenderDevice.h"
#include "engine/render/SoftwareRenderDevice.h"

struct SDL_Window;

namespace engine {

class SoftwareWindowDevice final : public RenderDevice {
  public:
    // nullptr and a log line when the window has no surface to draw on.
    static std::unique_ptr<SoftwareWindowDevice> ForWindow(SDL_Window* window);

    int width() const override { return frame_->width(); }
    int height() const override { return frame_->height(); }
    void Clear(const Color& color) override { frame_->Clear(color); }
    void DrawTriangles(const Texture* texture, std::span<const Vertex2D> vertices,
                       std::span<const int> indices = {}) override {
        frame_->DrawTriangles(texture, vertices, indices);
    }
    void SetClip(std::optional<PixelRect> clip) override { frame_->SetClip(clip); }
    void BeginTarget(Texture& target) override { frame_->BeginTarget(target); }
    void EndTarget() override { frame_->EndTarget(); }
    std::vector<std::uint32_t> ReadPixels() override { return frame_->ReadPixels(); }
    // Copies the frame to the window; a resized window gets a frame of its new size next time.
    void Present() override;
    void ForgetTexture(std::uint64_t textureId) override { frame_->ForgetTexture(textureId); }

  private:
    SoftwareWindowDevice(SDL_Window* window, int width, int height);

    SDL_Window* window_;
    std::unique_ptr<SoftwareRenderDevice> frame_;
};

}  // namespace engine
