#pragma once
// The window's device when the system offers no accelerated renderer: frames are drawn by our
// own rasterizer (much faster than SDL's software renderer for rotated sprites) and handed to
// the window once per frame.
#include <cstdint>
#include <memory>

#include "engine/render/RenderDevice.h"
#include "engine/render/SoftwareRenderDevice.h"

struct SDL_Window;

namespace engine {

// Where finished frames go: an SDL window's surface on the desktop, a page's canvas in the
// browser.
class FrameOutput {
  public:
    virtual ~FrameOutput() = default;
    // The size in pixels the next frame should have.
    virtual void Size(int& width, int& height) const = 0;
    // RGBA bytes, rows top to bottom, every pixel opaque.
    virtual void Show(const std::uint32_t* pixels, int width, int height) = 0;
};

class SoftwareWindowDevice final : public RenderDevice {
  public:
    // nullptr and a log line when the window has no surface to draw on.
    static std::unique_ptr<SoftwareWindowDevice> ForWindow(SDL_Window* window);
    static std::unique_ptr<SoftwareWindowDevice> ForOutput(std::unique_ptr<FrameOutput> output);

    int width() const override { return frame_->width(); }
    int height() const override { return frame_->height(); }
    // The frame follows the output's size.
    void BeginFrame() override;
    // A window shows no transparency: the frame's clear is made opaque, so every pixel blended
    // over it stays opaque too and each output may show the bytes as they are. A target's
    // clear keeps its alpha.
    void Clear(const Color& color) override;
    void DrawTriangles(const Texture* texture, std::span<const Vertex2D> vertices,
                       std::span<const int> indices = {}) override {
        frame_->DrawTriangles(texture, vertices, indices);
    }
    void SetClip(std::optional<PixelRect> clip) override { frame_->SetClip(clip); }
    void BeginTarget(Texture& target) override { frame_->BeginTarget(target); }
    void EndTarget() override { frame_->EndTarget(); }
    std::vector<std::uint32_t> ReadPixels() override { return frame_->ReadPixels(); }
    // Hands the frame to the output, unless the output was resized since the frame began.
    void Present() override;
    void ForgetTexture(std::uint64_t textureId) override { frame_->ForgetTexture(textureId); }

  private:
    SoftwareWindowDevice(std::unique_ptr<FrameOutput> output, int width, int height);

    std::unique_ptr<FrameOutput> output_;
    std::unique_ptr<SoftwareRenderDevice> frame_;
};

}  // namespace engine
