#pragma once
// The render device on SDL's 2D renderer for a window (accelerated with vsync when the
// system has one, else SDL's software renderer). Textures are converted to the renderer's own pixel format
// once on upload, so the software renderer blits without per-pixel conversion.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace engine {

class SdlRenderDevice final : public RenderDevice {
  public:
    enum class Kind { Software, Accelerated };

    // nullptr when SDL cannot make a renderer (a log line unless the fallback was declined).
    // With `softwareFallback` an accelerated request settles for SDL's software renderer.
    static std::unique_ptr<SdlRenderDevice> ForWindow(SDL_Window* window, Kind preferred, bool vsync,
                                                      bool softwareFallback = true);
    ~SdlRenderDevice() override;

    bool accelerated() const { return accelerated_; }
    std::string rendererName() const;

    int width() const override;
    int height() const override;
    void Clear(const Color& color) override;
    void DrawTriangles(const Texture* texture, std::span<const Vertex2D> vertices,
                       std::span<const int> indices = {}) override;
    void SetClip(std::optional<PixelRect> clip) override;
    void BeginTarget(Texture& target) override;
    void EndTarget() override;
    std::vector<std::uint32_t> ReadPixels() override;
    void Present() override;
    void ForgetTexture(std::uint64_t textureId) override;

  private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        bool target = false;
    };
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    SDL_Texture* Resolve(const Texture& texture);

    SDL_Renderer* renderer_;
    std::uint32_t nativeFormat_;
    bool accelerated_ = false;
    const Texture* currentTarget_ = nullptr;
    std::unordered_map<std::uint64_t, Uploaded> uploaded_;
    std::vector<SDL_Vertex> scratch_;
    std::vector<std::uint32_t> convertScratch_;
};

}  // namespace engine
