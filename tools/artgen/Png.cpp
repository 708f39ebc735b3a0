/*
 * Converts between canvases, whose float colours are multiplied by their alpha, and PNG files,
 * whose bytes are not. Saving divides by alpha and loading multiplies by it again. Both go through
 * an SDL surface in RGBA byte order and free it before returning.
 */
#include "Png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>

namespace artgen {
namespace {

// Rounds to the nearest byte, so 0.5 becomes 128; values outside 0..1 are clamped first.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

bool savePng(const Canvas& canvas, const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, canvas.width(), canvas.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    for (int y = 0; y < canvas.height(); ++y) {
        // Rows are stepped by pitch, not width * 4, because SDL may pad them.
        auto* line = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < canvas.width(); ++x) {
            const Color p = canvas.at(x, y);
            uint8_t* px = line + x * 4;
            const uint8_t a = toByte(p.a);
            // Tests the rounded alpha, so anything below half a byte step counts as transparent,
            // and the divisions below never see a zero alpha.
            if (a == 0) {
                px[0] = px[1] = px[2] = px[3] = 0;
                continue;
            }
            px[0] = toByte(p.r / p.a);
            px[1] = toByte(p.g / p.a);
            px[2] = toByte(p.b / p.a);
            px[3] = a;
        }
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

Canvas loadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return {};
    // Whatever format the file has, this gives four bytes per pixel in the order r, g, b, a.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return {};
    Canvas c(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* line =
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const float a = static_cast<float>(line[x * 4 + 3]) / 255.0f;
            c.at(x, y) = {static_cast<float>(line[x * 4]) / 255.0f * a,
                          static_cast<float>(line[x * 4 + 1]) / 255.0f * a,
                          static_cast<float>(line[x * 4 + 2]) / 255.0f * a, a};
        }
    }
    SDL_FreeSurface(rgba);
    return c;
}

}  // namespace artgen
