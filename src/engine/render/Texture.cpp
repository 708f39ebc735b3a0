#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

namespace engine {
namespace {

std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint32_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)), id_(NextTextureId()) {
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
}

Texture::~Texture() {
    RenderDevice::TextureDestroyed(id_);
}

std::uint32_t Texture::PackRGBA(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    const std::uint8_t bytes[4] = {r, g, b, a};
    std::uint32_t pixel;
    std::memcpy(&pixel, bytes, sizeof pixel);
    return pixel;
}

std::uint32_t Texture::PackRGBA(const Color& c) {
    return PackRGBA(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
}

Color Texture::UnpackRGBA(std::uint32_t pixel) {
    std::uint8_t bytes[4];
    std::memcpy(bytes, &pixel, sizeof pixel);
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

std::shared_ptr<Texture> Texture::Load(const std::string& pngFile) {
    SDL_Surface* loaded = IMG_Load(pngFile.c_str());
    if (!loaded) {
        Log::Warning("cannot load image ", pngFile, ": ", IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Warning("cannot convert image ", pngFile, ": ", SDL_GetError());
        return nullptr;
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(
            pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w),
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
            static_cast<std::size_t>(rgba->w) * 4);
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return texture;
}

std::shared_ptr<Texture> Texture::White() {
    static const std::shared_ptr<Texture> white =
        std::make_shared<Texture>(1, 1, std::vector<std::uint32_t>{PackRGBA(255, 255, 255, 255)});
    return white;
}

}  // namespace engine
