#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/render/PixelBlend.h"

namespace engine {
namespace {

using pixel::ConstantSource;

// Far beyond any buffer, small enough to convert to int safely.
constexpr float kFar = 1 << 24;

// The first pixel whose centre is at or past `x` (NaN counts as far to the left).
int FirstCentreAtOrAfter(float x) {
    if (!(x > -kFar)) x = -kFar;
    if (x > kFar) x = kFar;
    return static_cast<int>(std::ceil(x - 0.5f));
}

std::uint32_t ToByte(float v) {
    if (!(v > 0.0f)) return 0;  // NaN too
    return static_cast<std::uint32_t>(std::min(v, 1.0f) * 255.0f + 0.5f);
}

std::uint32_t Pack(const Color& c) {
    return pixel::Pack(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
}

constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFFu;

// Values stepped along a span are 16.16 fixed point in 64 bits, so far-off coordinates
// (which clamp to the texture's edge) cannot overflow while stepping. Truncation is exact
// where it matters: a pixel centre maps to a texel centre in unscaled drawing.
std::int64_t ToFixed(float value) {
    if (!(value > -kFar)) value = -kFar;  // NaN too
    if (value > kFar) value = kFar;
    return static_cast<std::int64_t>(value * 65536.0f);
}

struct TexelStep {
    std::int64_t u, v, du, dv;
};

struct TextureView {
    const std::uint32_t* texels;
    int width, height;

    std::uint32_t At(std::int64_t u, std::int64_t v) const {
        const auto x = static_cast<int>(std::clamp<std::int64_t>(u >> 16, 0, width - 1));
        const auto y = static_cast<int>(std::clamp<std::int64_t>(v >> 16, 0, height - 1));
        return texels[static_cast<std::ptrdiff_t>(y) * width + x];
    }
};

void SolidSpan(std::uint32_t* out, int count, const ConstantSource& source) {
    if (pixel::Alpha(source.plain) == 255u) {
        std::fill(out, out + count, source.plain);
    } else if (pixel::Alpha(source.plain) != 0u) {
        pixel::BlendSpan(out, count, source);
    }
}

// The texels under a span's pixels, into `to`. Coordinates are affine along the span: when
// both ends are inside the texture, every pixel between them is, and the per-pixel clamp can go.
void FetchTexels(std::uint32_t* to, int count, const TextureView& texture, TexelStep t) {
    const std::int64_t uLast = t.u + t.du * (count - 1), vLast = t.v + t.dv * (count - 1);
    const std::int64_t uLimit = static_cast<std::int64_t>(texture.width) << 16;
    const std::int64_t vLimit = static_cast<std::int64_t>(texture.height) << 16;
    if (std::min(t.u, uLast) < 0 || std::max(t.u, uLast) >= uLimit || std::min(t.v, vLast) < 0 ||
        std::max(t.v, vLast) >= vLimit) {
        for (int i = 0; i < count; ++i, t.u += t.du, t.v += t.dv)
            to[i] = texture.At(t.u, t.v);
    } else if (t.dv == 0) {
        const std::uint32_t* row = texture.texels + (t.v >> 16) * texture.width;
        for (int i = 0; i < count; ++i, t.u += t.du)
            to[i] = row[t.u >> 16];
    } else {
        for (int i = 0; i < count; ++i, t.u += t.du, t.v += t.dv)
            to[i] = texture.texels[(t.v >> 16) * texture.width + (t.u >> 16)];
    }
}

// Fetched, tinted and blended in pieces small enough to stay in the cache: the blend then runs
// four pixels at a time instead of texel by texel.
void TexturedSpan(std::uint32_t* out, int count, const TextureView& texture, TexelStep t, std::uint32_t tint) {
    constexpr int kPiece = 128;
    std::uint32_t piece[kPiece];
    for (int done = 0; done < count; done += kPiece) {
        const int n = std::min(kPiece, count - done);
        FetchTexels(piece, n, texture, t);
        t.u += t.du * n;
        t.v += t.dv * n;
        if (tint != kOpaqueWhite) pixel::ModulateRow(piece, piece, n, tint);
        pixel::BlendRow(out + done, piece, n);
    }
}

// Vertex colours interpolated per pixel, channels in 16.16 fixed point.
struct ColorStep {
    std::int64_t channel[4], step[4];
};

template <bool kTextured>
void ShadedSpan(std::uint32_t* out, int count, const TextureView& texture, TexelStep t, ColorStep c) {
    for (int i = 0; i < count; ++i) {
        std::uint32_t color = 0;
        for (int k = 0; k < 4; ++k) {
            color |= static_cast<std::uint32_t>(std::clamp<std::int64_t>(c.channel[k] >> 16, 0, 255))
                     << (8 * k);
            c.channel[k] += c.step[k];
        }
        if constexpr (kTextured) {
            color = pixel::Modulate(texture.At(t.u, t.v), color);
            t.u += t.du;
            t.v += t.dv;
        }
        pixel::BlendInto(out[i], color);
    }
}

// Where one triangle edge crosses the pixel-row centres, in 16.16 fixed point, stepped row
// by row. The value on a row depends only on the edge's endpoints (in (y, x) order), never on
// the triangle or the clip, so both triangles sharing an edge agree on every row exactly.
class EdgeWalk {
  public:
    EdgeWalk(const Vector2& top, const Vector2& bottom, int firstRow) {
        // Steeper than a million pixels per row: a sliver under one row, clamped harmlessly.
        constexpr double kMaxSlope = 1 << 20;
        const double dy = static_cast<double>(bottom.y) - top.y;
        const double slope =
            dy > 0.0 ? std::clamp((static_cast<double>(bottom.x) - top.x) / dy, -kMaxSlope, kMaxSlope) : 0.0;
        const int edgeRow = FirstCentreAtOrAfter(top.y);
        const double x = top.x + (edgeRow + 0.5 - top.y) * slope;
        step_ = static_cast<std::int64_t>(slope * 65536.0);
        x_ = static_cast<std::int64_t>(std::clamp(x, -2.0 * kFar, 2.0 * kFar) * 65536.0) +
             static_cast<std::int64_t>(firstRow - edgeRow) * step_;
    }
    std::int64_t x() const { return x_; }
    void Next() { x_ += step_; }

  private:
    std::int64_t x_, step_;
};

// The first pixel whose centre is at or right of a fixed-point x (within the buffer's reach).
int FirstColumn(std::int64_t x) {
    return static_cast<int>((x + 0x7FFF) >> 16);
}

// The buffer rows a triangle may touch, with the clip's columns.
struct Rows {
    std::uint32_t* pixels;
    int stride, x0, x1, begin, end;
};

// Calls paint(first pixel, pixel count, x, y) for each row's run of covered pixels, for the
// triangle p0, p1, p2 sorted top to bottom.
template <class Paint>
void ForEachSpan(const Vector2& p0, const Vector2& p1, const Vector2& p2, const Rows& rows, Paint&& paint) {
    // Rows above the middle vertex lie between the long edge and the upper one, the rest
    // between the long edge and the lower one.
    const int middleRow = std::clamp(FirstCentreAtOrAfter(p1.y), rows.begin, rows.end);
    EdgeWalk longEdge(p0, p2, rows.begin);
    // The clip's columns in fixed point: the first column is monotonic in x, so clamping x to
    // these gives what clamping the column to the clip would, in one step per side, and keeps
    // far-off edges from overflowing. Thin slivers of a cone fan make this loop a hot one.
    const std::int64_t left = (static_cast<std::int64_t>(rows.x0) << 16) - 0x7FFF;
    const std::int64_t right = (static_cast<std::int64_t>(rows.x1) << 16) - 0x7FFF;
    auto half = [&](EdgeWalk shortEdge, int begin, int end) {
        for (int y = begin; y < end; ++y, longEdge.Next(), shortEdge.Next()) {
            const std::int64_t xa = longEdge.x(), xb = shortEdge.x();
            const int xBegin = FirstColumn(std::clamp(std::min(xa, xb), left, right));
            const int xEnd = FirstColumn(std::clamp(std::max(xa, xb), left, right));
            if (xBegin < xEnd)
                paint(rows.pixels + static_cast<std::ptrdiff_t>(y) * rows.stride + xBegin, xEnd - xBegin,
                      xBegin, y);
        }
    };
    half(EdgeWalk(p0, p1, rows.begin), rows.begin, middleRow);
    half(EdgeWalk(p1, p2, middleRow), middleRow, rows.end);
}

// d(attribute)/dx and d/dy over the triangle's plane.
struct Gradient {
    float dx, dy;
};

}  // namespace

void SoftwareRasterizer::SetTarget(std::uint32_t* pixels, int width, int height) {
    Flush();
    ResolveClear();
    pixels_ = pixels;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    solidSpans_.resize(static_cast<std::size_t>(height_));
    solidTop_ = height_;
    solidBottom_ = 0;
    SetClip(std::nullopt);
}

inline void SoftwareRasterizer::AddSolidSpan(int y, int begin, int end) {
    Span& span = solidSpans_[static_cast<std::size_t>(y)];
    if (span.begin == span.end) {
        span = {begin, end};
        solidTop_ = std::min(solidTop_, y);
        solidBottom_ = std::max(solidBottom_, y + 1);
        return;
    }
    if (span.end == begin) {
        span.end = end;
        return;
    }
    if (span.begin == end) {
        span.begin = begin;
        return;
    }
    // Apart or overlapping: the older span goes out now, and overlaps blend twice as they must.
    SolidSpan(Row(y) + span.begin, span.end - span.begin, pixel::Prepare(solidColor_));
    span = {begin, end};
}

void SoftwareRasterizer::Flush() {
    if (solidTop_ >= solidBottom_) return;
    const ConstantSource source = pixel::Prepare(solidColor_);
    for (int y = solidTop_; y < solidBottom_; ++y) {
        Span& span = solidSpans_[static_cast<std::size_t>(y)];
        if (span.begin != span.end) SolidSpan(Row(y) + span.begin, span.end - span.begin, source);
        span = {};
    }
    solidTop_ = height_;
    solidBottom_ = 0;
}

void SoftwareRasterizer::Clear(std::uint32_t color) {
    Flush();
    pendingClear_ = color;
}

void SoftwareRasterizer::ResolveClear() {
    if (!pendingClear_) return;
    if (pixels_)
        std::fill(pixels_, pixels_ + static_cast<std::ptrdiff_t>(width_) * height_, *pendingClear_);
    pendingClear_.reset();
}

void SoftwareRasterizer::SetClip(std::optional<PixelRect> clip) {
    Flush();
    clipX0_ = 0;
    clipY0_ = 0;
    clipX1_ = width_;
    clipY1_ = height_;
    if (!clip) return;
    clipX0_ = std::clamp(clip->x, 0, width_);
    clipY0_ = std::clamp(clip->y, 0, height_);
    clipX1_ = std::clamp(clip->x + std::max(clip->w, 0), clipX0_, width_);
    clipY1_ = std::clamp(clip->y + std::max(clip->h, 0), clipY0_, height_);
}

void SoftwareRasterizer::Triangle(const Texture* texture, const Vertex2D& a, const Vertex2D& b,
                                  const Vertex2D& c) {
    if (!pixels_ || clipX0_ >= clipX1_ || clipY0_ >= clipY1_) return;
    ResolveClear();
    const Vertex2D* v[3] = {&a, &b, &c};
    auto above = [](const Vertex2D* p, const Vertex2D* q) {
        return p->position.y < q->position.y ||
               (p->position.y == q->position.y && p->position.x < q->position.x);
    };
    if (above(v[1], v[0])) std::swap(v[0], v[1]);
    if (above(v[2], v[1])) std::swap(v[1], v[2]);
    if (above(v[1], v[0])) std::swap(v[0], v[1]);
    const Vector2 p0 = v[0]->position, p1 = v[1]->position, p2 = v[2]->position;
    const Vector2 e1 = p1 - p0, e2 = p2 - p0;
    const float area = e1.x * e2.y - e2.x * e1.y;
    // Degenerate (a sprite seen edge-on) or not finite: nothing to cover.
    if (!(std::abs(area) > 1e-6f) || !std::isfinite(area)) return;

    const int yBegin = std::max(clipY0_, FirstCentreAtOrAfter(p0.y));
    const int yEnd = std::min(clipY1_, FirstCentreAtOrAfter(p2.y));
    if (yBegin >= yEnd) return;

    std::uint32_t color[3] = {Pack(v[0]->color), Pack(v[1]->color), Pack(v[2]->color)};
    // A one-texel texture (the white one behind plain UI shapes) is just a colour.
    if (texture && texture->width() * texture->height() == 1) {
        for (std::uint32_t& k : color)
            k = pixel::Modulate(texture->pixels()[0], k);
        texture = nullptr;
    }
    if (texture && (texture->width() <= 0 || texture->height() <= 0)) return;
    const bool flat = color[0] == color[1] && color[1] == color[2];

    auto gradient = [&](float a0, float a1, float a2) {
        const float d1 = a1 - a0, d2 = a2 - a0;
        return Gradient{(d1 * e2.y - d2 * e1.y) / area, (d2 * e1.x - d1 * e2.x) / area};
    };
    TextureView view{nullptr, 0, 0};
    Gradient du{0, 0}, dv{0, 0};
    float u0 = 0.0f, v0 = 0.0f;
    if (texture) {
        view = {texture->pixels().data(), texture->width(), texture->height()};
        const auto tw = static_cast<float>(view.width), th = static_cast<float>(view.height);
        u0 = v[0]->uv.x * tw;
        v0 = v[0]->uv.y * th;
        du = gradient(u0, v[1]->uv.x * tw, v[2]->uv.x * tw);
        dv = gradient(v0, v[1]->uv.y * th, v[2]->uv.y * th);
    }
    Gradient dc[4] = {};
    float c0[4] = {};
    if (!flat) {
        for (int k = 0; k < 4; ++k) {
            auto channel = [&](int i) { return static_cast<float>((color[i] >> (8 * k)) & 0xFFu); };
            c0[k] = channel(0);
            dc[k] = gradient(c0[k], channel(1), channel(2));
        }
    }
    // Offsets of a pixel centre from the first vertex, where the attribute planes start.
    auto offsets = [&](int x, int y) {
        return Vector2(static_cast<float>(x) + 0.5f - p0.x, static_cast<float>(y) + 0.5f - p0.y);
    };
    auto texels = [&](int x, int y) {
        const Vector2 o = offsets(x, y);
        return TexelStep{ToFixed(u0 + du.dx * o.x + du.dy * o.y), ToFixed(v0 + dv.dx * o.x + dv.dy * o.y),
                         ToFixed(du.dx), ToFixed(dv.dx)};
    };
    const Rows rows{pixels_, width_, clipX0_, clipX1_, yBegin, yEnd};
    // Whatever is not gathered draws now, so the gathered spans must go first.
    if (!flat || texture) Flush();
    if (!flat) {
        auto colors = [&](int x, int y) {
            const Vector2 o = offsets(x, y);
            ColorStep cs{};
            for (int k = 0; k < 4; ++k) {
                cs.channel[k] = ToFixed(c0[k] + dc[k].dx * o.x + dc[k].dy * o.y);
                cs.step[k] = ToFixed(dc[k].dx);
            }
            return cs;
        };
        if (texture)
            ForEachSpan(p0, p1, p2, rows, [&](std::uint32_t* out, int count, int x, int y) {
                ShadedSpan<true>(out, count, view, texels(x, y), colors(x, y));
            });
        else
            ForEachSpan(p0, p1, p2, rows, [&](std::uint32_t* out, int count, int x, int y) {
                ShadedSpan<false>(out, count, view, {}, colors(x, y));
            });
    } else if (!texture) {
        if (pixel::Alpha(color[0]) == 0u) return;
        if (color[0] != solidColor_) {
            Flush();
            solidColor_ = color[0];
        }
        ForEachSpan(p0, p1, p2, rows,
                    [&](std::uint32_t*, int count, int x, int y) { AddSolidSpan(y, x, x + count); });
    } else if (pixel::Alpha(color[0]) != 0u) {
        ForEachSpan(p0, p1, p2, rows, [&](std::uint32_t* out, int count, int x, int y) {
            TexturedSpan(out, count, view, texels(x, y), color[0]);
        });
    }
}

void SoftwareRasterizer::Rect(const Texture* texture, Vector2 min, Vector2 max, Vector2 uvAtMin,
                              Vector2 uvAtMax, const Color& color, const OpacityRuns* runs) {
    if (!pixels_) return;
    Flush();
    if (!std::isfinite(min.x) || !std::isfinite(min.y) || !std::isfinite(max.x) || !std::isfinite(max.y))
        return;
    const int xBegin = std::max(clipX0_, FirstCentreAtOrAfter(min.x));
    const int xEnd = std::min(clipX1_, FirstCentreAtOrAfter(max.x));
    const int yBegin = std::max(clipY0_, FirstCentreAtOrAfter(min.y));
    const int yEnd = std::min(clipY1_, FirstCentreAtOrAfter(max.y));
    if (xBegin >= xEnd || yBegin >= yEnd) return;
    const int count = xEnd - xBegin;

    std::uint32_t tint = Pack(color);
    if (texture && texture->width() * texture->height() == 1) {
        tint = pixel::Modulate(texture->pixels()[0], tint);
        texture = nullptr;
    }
    // A clear tint leaves every texel clear.
    if (pixel::Alpha(tint) == 0u) return;
    if (!texture) {
        ResolveClear();
        const ConstantSource solid = pixel::Prepare(tint);
        for (int y = yBegin; y < yEnd; ++y)
            SolidSpan(Row(y) + xBegin, count, solid);
        return;
    }
    if (texture->width() <= 0 || texture->height() <= 0) return;
    const TextureView view{texture->pixels().data(), texture->width(), texture->height()};
    const auto tw = static_cast<float>(view.width), th = static_cast<float>(view.height);
    const float dudx = (uvAtMax.x - uvAtMin.x) * tw / (max.x - min.x);
    const float dvdy = (uvAtMax.y - uvAtMin.y) * th / (max.y - min.y);
    const float u = uvAtMin.x * tw + (static_cast<float>(xBegin) + 0.5f - min.x) * dudx;
    const std::int64_t uStart = ToFixed(u), uStep = ToFixed(dudx);
    const bool tinted = tint != kOpaqueWhite;
    if (scratch_.size() < static_cast<std::size_t>(count)) scratch_.resize(static_cast<std::size_t>(count));
    std::uint32_t* const scratch = scratch_.data();
    // Whole texels one for one along the row: the row's texels go straight through, and with
    // the texture's opacity runs its empty parts are skipped and its opaque ones copied.
    if (uStep == 65536 && uStart >= 0 && (uStart >> 16) + count <= static_cast<std::int64_t>(view.width)) {
        const auto column = static_cast<int>(uStart >> 16);
        // Over an opaque run the tinted texels are the result as they are.
        const bool opaqueTint = pixel::Alpha(tint) == 255u;
        auto piece = [&](std::uint32_t* to, const std::uint32_t* from, int n, bool opaque) {
            if (!tinted) {
                if (opaque)
                    std::memcpy(to, from, static_cast<std::size_t>(n) * sizeof *to);
                else
                    pixel::BlendRow(to, from, n);
            } else if (opaque && opaqueTint) {
                pixel::ModulateRow(to, from, n, tint);
            } else {
                pixel::ModulateRow(scratch, from, n, tint);
                pixel::BlendRow(to, scratch, n);
            }
        };
        // A clear still waiting goes only where the picture does not cover the buffer: it
        // is filled in before what blends over it, and never under what replaces it.
        const std::optional<std::uint32_t> under = pendingClear_;
        pendingClear_.reset();
        auto fill = [&](std::uint32_t* from, std::uint32_t* to) {
            if (under) std::fill(from, to, *under);
        };
        if (under) {
            fill(pixels_, Row(yBegin));
            fill(Row(yEnd), Row(height_));
        }
        for (int y = yBegin; y < yEnd; ++y) {
            const std::int64_t v = ToFixed(uvAtMin.y * th + (static_cast<float>(y) + 0.5f - min.y) * dvdy);
            const auto row = static_cast<int>(std::clamp<std::int64_t>(v >> 16, 0, view.height - 1));
            const std::uint32_t* texels = view.texels + static_cast<std::ptrdiff_t>(row) * view.width;
            std::uint32_t* out = Row(y) + xBegin;
            fill(Row(y), out);
            fill(out + count, Row(y) + width_);
            if (!runs) {
                fill(out, out + count);
                piece(out, texels + column, count, false);
                continue;
            }
            std::uint32_t* filled = out;
            runs->ForEach(row, column, column + count, [&](int begin, int end, bool opaque) {
                std::uint32_t* to = out + (begin - column);
                fill(filled, to);
                filled = to + (end - begin);
                if (!opaque || (tinted && !opaqueTint)) fill(to, filled);
                piece(to, texels + begin, end - begin, opaque);
            });
            fill(filled, out + count);
        }
        return;
    }
    ResolveClear();
    // Scaled or mirrored: neighbouring rows often sample the same texel row (always, when the
    // picture is enlarged), so each fetched and tinted row is kept for the rows after it, with
    // whether it is all clear (skipped) or all opaque (copied).
    int fetchedRow = -1;
    std::uint32_t alphaAll = 0, alphaAny = 0;
    for (int y = yBegin; y < yEnd; ++y) {
        const std::int64_t v = ToFixed(uvAtMin.y * th + (static_cast<float>(y) + 0.5f - min.y) * dvdy);
        const auto row = static_cast<int>(std::clamp<std::int64_t>(v >> 16, 0, view.height - 1));
        if (row != fetchedRow) {
            FetchTexels(scratch, count, view, {uStart, static_cast<std::int64_t>(row) << 16, uStep, 0});
            if (tinted) pixel::ModulateRow(scratch, scratch, count, tint);
            alphaAll = 0xFF000000u;
            alphaAny = 0;
            for (int i = 0; i < count; ++i) {
                alphaAll &= scratch[i];
                alphaAny |= scratch[i];
            }
            alphaAll >>= 24;
            alphaAny >>= 24;
            fetchedRow = row;
        }
        std::uint32_t* out = Row(y) + xBegin;
        if (alphaAll == 255u)
            std::memcpy(out, scratch, static_cast<std::size_t>(count) * sizeof *out);
        else if (alphaAny != 0u)
            pixel::BlendRow(out, scratch, count);
    }
}

}  // namespace engine
