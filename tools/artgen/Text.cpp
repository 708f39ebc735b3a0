/*
 * Turns a line of text into a coverage mask through SDL_ttf, and measures text without drawing it.
 * Both functions take their font from one cache that lives for the whole run, so the same file and
 * size give the same font object. A font that can't be opened yields an empty mask or a 0 x 0
 * size.
 */
#include "Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>

namespace artgen {
namespace {

TTF_Font* font(const std::string& file, int size) {
    static bool ready = TTF_Init() == 0;
    static std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>> fonts;
    if (!ready) return nullptr;
    auto key = std::make_pair(file, size);
    auto it = fonts.find(key);
    // A failed open is stored as a null pointer too, so a missing file is tried once per size, not
    // on every call.
    if (it == fonts.end()) {
        it = fonts
                 .emplace(key, std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>(
                                   TTF_OpenFont(file.c_str(), size), TTF_CloseFont))
                 .first;
    }
    return it->second.get();
}

}  // namespace

Mask textMask(const std::string& text, const std::string& fontFile, int pixelHeight, int x, int y) {
    TTF_Font* f = font(fontFile, pixelHeight);
    if (!f) return {};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return {};
    Mask m{x, y, rgba->w, rgba->h, std::vector<float>(static_cast<size_t>(rgba->w) * rgba->h)};
    for (int row = 0; row < rgba->h; ++row) {
        // Step by pitch, because a surface row may be padded beyond w * 4 bytes. Alpha is byte 3
        // of each RGBA32 pixel.
        const auto* line =
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch;
        for (int col = 0; col < rgba->w; ++col)
            m.coverage[static_cast<size_t>(row) * rgba->w + col] =
                static_cast<float>(line[col * 4 + 3]) / 255.0f;
    }
    SDL_FreeSurface(rgba);
    return m;
}

std::pair<int, int> textSize(const std::string& text, const std::string& fontFile, int pixelHeight) {
    TTF_Font* f = font(fontFile, pixelHeight);
    int w = 0, h = 0;
    if (f) TTF_SizeUTF8(f, text.c_str(), &w, &h);
    return {w, h};
}

}  // namespace artgen
