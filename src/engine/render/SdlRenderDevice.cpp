/*
 * Implements the drawing surface on an SDL_Renderer that the object owns. Pictures reach SDL
 * through uploaded_, a table from texture id to SDL texture: Resolve fills and refreshes it,
 * BeginTarget puts render targets into it and ForgetTexture removes entries. DrawTriangles picks
 * out pairs of triangles that form plain rectangles and copies or fills them, and gathers the rest
 * in scratch_ for SDL_RenderGeometry, keeping the order in which they came.
 */
#include "engine/render/SdlRenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Clamping first makes bright colours saturate instead of wrapping: 1.5 gives 255, and 0.5 gives
// 127.5, rounded to 128.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// When acceleration is preferred but not to be had, softwareFallback decides the result: with it a
// software renderer takes over, without it the caller gets nullptr and no log line. The vsync flag
// is passed only in the accelerated attempt.
std::unique_ptr<SdlRenderDevice> SdlRenderDevice::ForWindow(SDL_Window* window, Kind preferred, bool vsync,
                                                            bool softwareFallback) {
    const Uint32 vsyncFlag = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = nullptr;
    if (preferred == Kind::Accelerated)
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsyncFlag);
    if (renderer && !softwareFallback) {
        // A driver forced by SDL_RENDER_DRIVER can hand out a software renderer even when
        // acceleration was asked for.
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED)) {
            // SDL allows one renderer per window, so this one has to go before another can be made
            // for the same window.
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
        }
    }
    if (!renderer && preferred == Kind::Accelerated && !softwareFallback) return nullptr;
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        Log::Error("cannot create a renderer for the window: ", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer));
}

// Takes ownership of the renderer. The first texture format it lists becomes the upload format;
// ARGB8888 stays when the query fails or lists none.
SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer)
    : renderer_(renderer), nativeFormat_(SDL_PIXELFORMAT_ARGB8888) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
        if (info.num_texture_formats > 0) nativeFormat_ = info.texture_formats[0];
    }
    // Needed for translucent rectangles without a texture, which are drawn with
    // SDL_RenderFillRectF and would otherwise overwrite what lies below.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Textures go first, because SDL_DestroyRenderer also frees the textures of its renderer and the
// loop would then touch dead pointers.
SdlRenderDevice::~SdlRenderDevice() {
    for (auto& [id, entry] : uploaded_)
        SDL_DestroyTexture(entry.texture);
    SDL_DestroyRenderer(renderer_);
}

std::string SdlRenderDevice::rendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "unknown";
}

// Between BeginTarget and EndTarget the size is that of the target, so code that asks the device
// lays out its drawing for the texture and not for the window.
int SdlRenderDevice::width() const {
    if (currentTarget_) return currentTarget_->width();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderDevice::height() const {
    if (currentTarget_) return currentTarget_->height();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// SDL_RenderClear fills the whole current target, whatever clip rectangle is set.
void SdlRenderDevice::Clear(const Color& color) {
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    SDL_RenderClear(renderer_);
}

// Returns the SDL texture for a picture, uploading it when it is new or its version has moved on.
// The result still belongs to uploaded_; nullptr means it could not be created.
SDL_Texture* SdlRenderDevice::Resolve(const Texture& texture) {
    Uploaded& entry = uploaded_[texture.id()];
    // A render target is returned as it is: its picture was drawn on the device, and an upload
    // from memory would overwrite it.
    if (entry.target || (entry.texture && entry.version == texture.version())) return entry.texture;
    if (entry.texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(entry.texture, nullptr, nullptr, &w, &h);
        // An SDL texture keeps the size it was created with, so another size needs a new one; with
        // an equal size only the pixels are replaced.
        if (w != texture.width() || h != texture.height()) {
            SDL_DestroyTexture(entry.texture);
            entry.texture = nullptr;
        }
    }
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(renderer_, nativeFormat_, SDL_TEXTUREACCESS_STATIC, texture.width(),
                                          texture.height());
        if (!entry.texture) {
            Log::Error("cannot create a texture: ", SDL_GetError());
            // Leaves no empty entry behind, so the next draw tries again. `entry` is dangling from
            // here on.
            uploaded_.erase(texture.id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    // Asking for the pixels also decodes a picture whose file has so far been read only for its
    // size.
    convertScratch_.resize(texture.pixels().size());
    // Serves both sides of the conversion, so nativeFormat_ has to use four bytes per pixel, as
    // RGBA32 does.
    const int pitch = texture.width() * 4;
    SDL_ConvertPixels(texture.width(), texture.height(), SDL_PIXELFORMAT_RGBA32, texture.pixels().data(),
                      pitch, nativeFormat_, convertScratch_.data(), pitch);
    SDL_UpdateTexture(entry.texture, nullptr, convertScratch_.data(), pitch);
    entry.version = texture.version();
    return entry.texture;
}

namespace {

// Two triangles that make an axis-aligned rectangle with axis-aligned texture coordinates
// and one colour: drawn as a copy, which the software renderer does many times faster than
// rasterising triangles.
struct AlignedRect {
    SDL_FRect target;
    // In texels; filled in only when there is a texture.
    SDL_Rect source;
    SDL_RendererFlip flip;
    Color color;
};

// The two triangles of a rectangle have six corners but four distinct positions. These are
// collected first, then each must lie on the bounds in both x and y, share one colour and carry
// texture coordinates that follow x and y separately. On false the caller draws triangles, and
// `out` may be partly written.
bool FindAlignedRect(const Vertex2D* v[6], const Texture* texture, AlignedRect& out) {
    const Vertex2D* corners[4] = {v[0], nullptr, nullptr, nullptr};
    int count = 1;
    for (int i = 1; i < 6; ++i) {
        bool seen = false;
        for (int j = 0; j < count; ++j)
            seen = seen || corners[j]->position == v[i]->position;
        if (!seen) {
            if (count == 4) return false;
            corners[count++] = v[i];
        }
    }
    if (count != 4) return false;
    // Each corner shares x with one other corner and y with another.
    Vector2 min = corners[0]->position, max = corners[0]->position;
    for (const Vertex2D* c : corners) {
        if (!(c->color == corners[0]->color)) return false;
        min = glm::min(min, c->position);
        max = glm::max(max, c->position);
    }
    Vector2 uvAtMin{0.0f}, uvAtMax{0.0f};
    for (const Vertex2D* c : corners) {
        const bool left = c->position.x == min.x, top = c->position.y == min.y;
        if (!left && c->position.x != max.x) return false;
        if (!top && c->position.y != max.y) return false;
        if (left && top) uvAtMin = c->uv;
        if (!left && !top) uvAtMax = c->uv;
    }
    // The two remaining corners must mix the coordinates found above: the top right one needs u
    // from uvAtMax and v from uvAtMin. Rotated or skewed pictures fail here.
    for (const Vertex2D* c : corners) {
        const bool left = c->position.x == min.x, top = c->position.y == min.y;
        if (c->uv.x != (left ? uvAtMin.x : uvAtMax.x) || c->uv.y != (top ? uvAtMin.y : uvAtMax.y))
            return false;
    }
    if (max.x - min.x <= 0.0f || max.y - min.y <= 0.0f) return false;
    out.target = {min.x, min.y, max.x - min.x, max.y - min.y};
    out.color = corners[0]->color;
    // Coordinates that fall while the position rises mean a mirrored picture: u = 1 at the left
    // and 0 at the right sets the horizontal flip, while the source rectangle still starts at the
    // smaller u.
    out.flip = static_cast<SDL_RendererFlip>((uvAtMin.x > uvAtMax.x ? SDL_FLIP_HORIZONTAL : 0) |
                                             (uvAtMin.y > uvAtMax.y ? SDL_FLIP_VERTICAL : 0));
    if (texture) {
        const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
        // On a texture 64 wide, u from 0.25 to 0.5 gives texels 16 to 32, a source 16 wide; u =
        // 0.26 would give 16.64.
        const float u0 = std::min(uvAtMin.x, uvAtMax.x) * tw, u1 = std::max(uvAtMin.x, uvAtMax.x) * tw;
        const float v0 = std::min(uvAtMin.y, uvAtMax.y) * th, v1 = std::max(uvAtMin.y, uvAtMax.y) * th;
        // Only whole texels copy exactly; anything else stays a pair of triangles.
        if (u0 != std::round(u0) || u1 != std::round(u1) || v0 != std::round(v0) || v1 != std::round(v1))
            return false;
        out.source = {static_cast<int>(u0), static_cast<int>(v0), static_cast<int>(u1 - u0),
                      static_cast<int>(v1 - v0)};
    }
    return true;
}

}  // namespace

// Indices must lie within `vertices`, as corner() uses them unchecked. One or two corners left
// over at the end are ignored.
void SdlRenderDevice::DrawTriangles(const Texture* texture, std::span<const Vertex2D> vertices,
                                    std::span<const int> indices) {
    if (vertices.empty()) return;
    SDL_Texture* sdlTexture = texture ? Resolve(*texture) : nullptr;
    // Without its texture the shape is left out, rather than drawn as a block of plain colour.
    if (texture && !sdlTexture) return;
    const std::size_t cornerCount = indices.empty() ? vertices.size() : indices.size();
    auto corner = [&](std::size_t i) -> const Vertex2D& {
        return indices.empty() ? vertices[i] : vertices[static_cast<std::size_t>(indices[i])];
    };
    scratch_.clear();
    auto flush = [&] {
        if (scratch_.empty()) return;
        SDL_RenderGeometry(renderer_, sdlTexture, scratch_.data(), static_cast<int>(scratch_.size()), nullptr,
                           0);
        scratch_.clear();
    };
    std::size_t i = 0;
    while (i + 3 <= cornerCount) {
        if (i + 6 <= cornerCount) {
            const Vertex2D* pair[6];
            for (int k = 0; k < 6; ++k)
                pair[k] = &corner(i + static_cast<std::size_t>(k));
            AlignedRect rect;
            if (FindAlignedRect(pair, texture, rect)) {
                // The triangles gathered so far come earlier in the list, so they must be drawn
                // before this rectangle for the right one to end up on top.
                flush();
                const Uint8 r = ToByte(rect.color.r), g = ToByte(rect.color.g), b = ToByte(rect.color.b);
                const Uint8 a = ToByte(rect.color.a);
                if (sdlTexture) {
                    SDL_SetTextureColorMod(sdlTexture, r, g, b);
                    SDL_SetTextureAlphaMod(sdlTexture, a);
                    if (rect.flip == SDL_FLIP_NONE)
                        SDL_RenderCopyF(renderer_, sdlTexture, &rect.source, &rect.target);
                    else
                        SDL_RenderCopyExF(renderer_, sdlTexture, &rect.source, &rect.target, 0.0, nullptr,
                                          rect.flip);
                    // Colour and alpha factors are stored in the SDL texture and outlast the copy,
                    // so they are set back to neutral.
                    SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(sdlTexture, 255);
                } else {
                    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
                    SDL_RenderFillRectF(renderer_, &rect.target);
                }
                i += 6;
                continue;
            }
        }
        for (int k = 0; k < 3; ++k) {
            const Vertex2D& v = corner(i + static_cast<std::size_t>(k));
            scratch_.push_back(
                SDL_Vertex{{v.position.x, v.position.y},
                           {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                           {v.uv.x, v.uv.y}});
        }
        // Advances by one triangle, not two, so that a rectangle may start at the next one: with a
        // lone triangle before a rectangle, the test fails at corner 0 and succeeds at corner 3.
        i += 3;
    }
    flush();
}

void SdlRenderDevice::SetClip(std::optional<PixelRect> clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect rect{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(renderer_, &rect);
}

// A texture uploaded earlier was not created as a render target, so it is replaced, and its
// picture is not carried over. The target's address is kept until EndTarget, so it must live that
// long or be reported through ForgetTexture.
void SdlRenderDevice::BeginTarget(Texture& target) {
    Uploaded& entry = uploaded_[target.id()];
    if (!entry.target) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        entry.texture = SDL_CreateTexture(renderer_, nativeFormat_, SDL_TEXTUREACCESS_TARGET, target.width(),
                                          target.height());
        entry.target = true;
        if (!entry.texture) {
            Log::Error("cannot create a target texture: ", SDL_GetError());
            uploaded_.erase(target.id());
            return;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_SetRenderTarget(renderer_, entry.texture);
    currentTarget_ = &target;
}

// Goes back to the window's output and not to an earlier target, so targets do not nest.
void SdlRenderDevice::EndTarget() {
    SDL_SetRenderTarget(renderer_, nullptr);
    currentTarget_ = nullptr;
}

// Reads the target while one is set, otherwise the window's output. The result has width × height
// entries even when reading fails; only the log tells.
std::vector<std::uint32_t> SdlRenderDevice::ReadPixels() {
    const int w = width(), h = height();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0)
        Log::Error("cannot read pixels: ", SDL_GetError());
    return pixels;
}

void SdlRenderDevice::Present() {
    SDL_RenderPresent(renderer_);
}

// Ids this device never uploaded are normal, since each live device is told of a texture's end. If
// the texture is the current target, drawing returns to the window first, so currentTarget_ is not
// left pointing at a dead object.
void SdlRenderDevice::ForgetTexture(std::uint64_t textureId) {
    auto it = uploaded_.find(textureId);
    if (it == uploaded_.end()) return;
    if (currentTarget_ && currentTarget_->id() == textureId) EndTarget();
    SDL_DestroyTexture(it->second.texture);
    uploaded_.erase(it);
}

}  // namespace engine
