#pragma once
// The render device for frames drawn by the CPU into a plain RGBA8 buffer (the Texture pixel
// format), for headless runs, screenshots and tests. Textures are read where they lie, so
// nothing is uploaded; a render target is the target texture's own pixel buffer. Triangle
// pairs that form an axis-aligned picture are filled as rectangles, which skip the clear parts
// of their texture.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/SoftwareRasterizer.h"

namespace engine {

class SoftwareRenderDevice final : public RenderDevice {
  public:
    SoftwareRenderDevice(int width, int height);

    int width() const override;
    int height() const override;
    void Clear(const Color& color) override;
    void DrawTriangles(const Texture* texture, std::span<const Vertex2D> vertices,
                       std::span<const int> indices = {}) override;
    void SetClip(std::optional<PixelRect> clip) override;
    void BeginTarget(Texture& target) override;
    void EndTarget() override;
    std::vector<std::uint32_t> ReadPixels() override;
    void Present() override {}
    // The frame's pixels (not a render target's), without a copy.
    const std::vector<std::uint32_t>& frame();
    bool drawingToTarget() const { return target_ != nullptr; }
    void ForgetTexture(std::uint64_t textureId) override;

  private:
    std::vector<std::uint32_t>& Output();
    const OpacityRuns* RunsOf(const Texture& texture);

    int width_, height_;
    std::vector<std::uint32_t> frame_;
    Texture* target_ = nullptr;
    std::optional<PixelRect> frameClip_;  // restored when a target ends
    SoftwareRasterizer rasterizer_;
    // Opacity runs of the textures drawn as rectangles, taken the first time (for a render
    // target: when drawing into it ends); an entry is valid while the texture keeps that version.
    struct TextureRuns {
        std::uint64_t version = 0;
        OpacityRuns runs;
    };
    std::unordered_map<std::uint64_t, TextureRuns> runs_;
};

}  // namespace engine
