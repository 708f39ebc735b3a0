/*
 * Draws each laid-out piece in white with SDL_ttf, then copies it into one shared pixel buffer,
 * taking the colour from the piece's style and the alpha from the glyph coverage. Piece positions
 * come ready from the layout, so the same font family must be passed here as was used there.
 * Silhouette works from a finished texture and needs no fonts.
 */
#include "engine/ui/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/FontCache.h"

namespace engine {

namespace {

std::uint8_t ToByte(float v) {
    // Clamping first keeps out-of-range colours from wrapping around in the byte; 0.5 becomes 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

void Blit(SDL_Surface* glyphs, const Color& color, int left, int top, int width, int height,
          std::vector<std::uint32_t>& pixels) {
    const std::uint8_t r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b);
    SDL_LockSurface(glyphs);
    for (int y = 0; y < glyphs->h; ++y) {
        const int ty = top + y;
        // Glyph surfaces can reach past the block's edges, so pixels outside the buffer are
        // skipped.
        if (ty < 0 || ty >= height) continue;
        // The pitch counts bytes and may include padding, so the row is found in bytes before the
        // cast to pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(glyphs->pixels) + y * glyphs->pitch);
        for (int x = 0; x < glyphs->w; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= width) continue;
            // Blended rendering gives ARGB8888 with coverage in alpha.
            const float coverage = static_cast<float>(row[x] >> 24) / 255.0f;
            if (coverage <= 0.0f) continue;
            std::uint32_t& target = pixels[static_cast<std::size_t>(ty) * static_cast<std::size_t>(width) +
                                           static_cast<std::size_t>(tx)];
            const std::uint8_t alpha = ToByte(coverage * color.a);
            // Where pieces overlap, the pixel with the higher alpha wins whole, without blending;
            // on a tie the earlier piece stays.
            if (alpha > Texture::UnpackRGBA(target).a * 255.0f) target = Texture::PackRGBA(r, g, b, alpha);
        }
    }
    SDL_UnlockSurface(glyphs);
}

}  // namespace

std::shared_ptr<Texture> TextRasterizer::Render(const TextBlock& block, const std::string& family) {
    if (block.width <= 0 || block.height <= 0) return nullptr;
    // Starts out fully transparent, so any visible coverage replaces it.
    std::vector<std::uint32_t> pixels(
        static_cast<std::size_t>(block.width) * static_cast<std::size_t>(block.height),
        Texture::PackRGBA(255, 255, 255, 0));
    for (const LaidOutLine& line : block.lines)
        for (const LaidOutPiece& piece : line.pieces) {
            TTF_Font* font = FontCache::Get(family, piece.style.size, piece.style.bold);
            if (!font || piece.text.empty()) continue;
            SDL_Surface* glyphs =
                TTF_RenderUTF8_Blended(font, piece.text.c_str(), SDL_Color{255, 255, 255, 255});
            if (!glyphs) continue;
            // Puts every piece on the line's baseline: with the line at 40 and its ascent 30, a
            // piece whose ascent is 20 starts at 50.
            const int top = line.y + line.ascent - TTF_FontAscent(font);
            Blit(glyphs, piece.style.color, piece.x, top, block.width, block.height, pixels);
            SDL_FreeSurface(glyphs);
        }
    return std::make_shared<Texture>(block.width, block.height, std::move(pixels));
}

std::shared_ptr<Texture> TextRasterizer::Silhouette(const Texture& texture) {
    std::vector<std::uint32_t> pixels = texture.pixels();
    for (std::uint32_t& p : pixels)
        p = Texture::PackRGBA(255, 255, 255, ToByte(Texture::UnpackRGBA(p).a));
    return std::make_shared<Texture>(texture.width(), texture.height(), std::move(pixels));
}

}  // namespace engine
