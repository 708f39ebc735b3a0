#pragma once
// The drawing surface every presentation service draws through: textured, coloured triangles
// in output pixels (origin top-left, y down), with an optional clip rectangle. The SDL
// implementation serves the window, the software device offscreen (headless) frames; world
// drawing, UI and debug overlays never talk to SDL themselves.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Vertex2D {
    Vector2 position;  // output pixels, top-left origin
    Color color;       // multiplied with the texture
    Vector2 uv;        // 0..1 across the texture
};

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Pixels in memory (RGBA8, straight alpha: bytes R, G, B, A in memory order, which is
// SDL_PIXELFORMAT_RGBA32; PackRGBA builds one). A texture is uploaded to a device on first
// use and kept there until the texture is destroyed; changing the pixels afterwards needs
// MarkChanged().
class Texture {
  public:
    Texture(int width, int height, std::vector<std::uint32_t> rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    // nullptr + log when the file cannot be read. A PNG's size is read from its header at once and
    // its pixels are decoded the first time they are asked for, so pictures that are loaded but
    // never drawn (the screens behind the first one) cost no decoding.
    static std::shared_ptr<Texture> Load(const std::string& pngFile);
    static std::shared_ptr<Texture> White();  // 1x1 for untextured shapes

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint32_t>& pixels() const {
        if (!pendingFile_.empty()) Decode();
        return pixels_;
    }
    std::vector<std::uint32_t>& mutablePixels() {
        if (!pendingFile_.empty()) Decode();
        return pixels_;
    }
    bool decoded() const { return pendingFile_.empty(); }
    void MarkChanged() { ++version_; }
    std::uint64_t version() const { return version_; }
    std::uint64_t id() const { return id_; }

    static std::uint32_t PackRGBA(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    static std::uint32_t PackRGBA(const Color& color);
    static Color UnpackRGBA(std::uint32_t pixel);

  private:
    struct Pending {};
    Texture(Pending, int width, int height, std::string file);
    // The PNG named by pendingFile_, at the size its header gave; transparent (and one log line)
    // when it turns out unreadable.
    void Decode() const;

    int width_, height_;
    mutable std::vector<std::uint32_t> pixels_;
    mutable std::string pendingFile_;
    std::uint64_t version_ = 1;
    std::uint64_t id_;
};

class RenderDevice {
  public:
    RenderDevice();
    virtual ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // A frame starts: a device whose output was resized takes its new size here, before
    // anything is drawn at the old one.
    virtual void BeginFrame() {}
    virtual void Clear(const Color& color) = 0;
    // Indices name triangles (three per triangle); an empty index list draws the vertices as
    // consecutive triangles. A null texture draws plain colour.
    virtual void DrawTriangles(const Texture* texture, std::span<const Vertex2D> vertices,
                               std::span<const int> indices = {}) = 0;
    virtual void SetClip(std::optional<PixelRect> clip) = 0;
    // Draws into an offscreen texture until EndTarget (cached static layers use this).
    virtual void BeginTarget(Texture& target) = 0;
    virtual void EndTarget() = 0;
    // The current output as RGBA8 pixels (before presenting), for screenshots and tests.
    virtual std::vector<std::uint32_t> ReadPixels() = 0;
    virtual void Present() = 0;
    // Every live device hears when a texture dies, so it can drop its uploaded copy.
    virtual void ForgetTexture(std::uint64_t /*textureId*/) {}
    static void TextureDestroyed(std::uint64_t textureId);
};

}  // namespace engine
