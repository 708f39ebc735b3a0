#pragma once
// Fills triangles and axis-aligned rectangles into an RGBA8 pixel buffer: affine texture
// coordinates with nearest sampling (clamped at the texture's edges), vertex colours
// multiplied in, straight-alpha blending in integers, and a clip rectangle.
//
// A pixel belongs to a shape when its centre (x + 0.5, y + 0.5) lies inside; a centre exactly
// on an edge goes to the shape on the edge's right (top-left rule), so two triangles sharing
// an edge cover each pixel along it exactly once: no seams, no double blending.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/OpacityRuns.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class SoftwareRasterizer {
  public:
    // Draws into `pixels` (row after row, `width` × `height`), which the caller keeps alive.
    // The clip is reset to the whole buffer.
    void SetTarget(std::uint32_t* pixels, int width, int height);
    // Limits drawing to `clip` within the buffer (none: the whole buffer).
    void SetClip(std::optional<PixelRect> clip);

    // `texture` null draws the vertex colours alone. Untextured triangles of one colour are
    // gathered as row spans, joined where they touch, and blended row by row when the colour
    // changes or on Flush: a fan such as a vision cone then costs a span per row, not a
    // sliver per triangle. Same-colour blends commute, so the picture is the same.
    void Triangle(const Texture* texture, const Vertex2D& a, const Vertex2D& b, const Vertex2D& c);
    // A rectangle from `min` to `max` in pixels whose texture coordinates run along its axes
    // from `uvAtMin` to `uvAtMax` (reversed for a mirrored picture), in one colour. Draws the
    // same pixels as its two triangles would, without their setup. `runs`, when given, are
    // the texture's opacity runs: copied one texel per pixel, the picture then skips its
    // empty parts and copies its opaque ones without blending.
    void Rect(const Texture* texture, Vector2 min, Vector2 max, Vector2 uvAtMin, Vector2 uvAtMax,
              const Color& color, const OpacityRuns* runs = nullptr);

    // Draws the gathered spans; the device calls it at the end of every draw.
    void Flush();

    // Fills the whole buffer with `color` (a packed pixel), whatever the clip. The fill waits
    // for what is drawn next: a picture copied one for one (a cached scenery layer) then lays
    // the colour only where it leaves the buffer showing, instead of over every pixel first.
    void Clear(std::uint32_t color);
    // Lays down a clear that is still waiting; before anyone reads the pixels.
    void ResolveClear();

  private:
    struct Span {
        int begin = 0, end = 0;
    };
    void AddSolidSpan(int y, int begin, int end);

    std::uint32_t* Row(int y) const { return pixels_ + static_cast<std::ptrdiff_t>(y) * width_; }

    std::uint32_t* pixels_ = nullptr;
    int width_ = 0, height_ = 0;
    // The clip within the buffer as half-open pixel ranges.
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
    // One gathered span per row (empty: begin == end) in `solidColor_`, rows [top, bottom).
    std::vector<Span> solidSpans_;
    int solidTop_ = 0, solidBottom_ = 0;
    std::uint32_t solidColor_ = 0;
    // A row of texels fetched and tinted for a rectangle.
    std::vector<std::uint32_t> scratch_;
    std::optional<std::uint32_t> pendingClear_;
};

}  // namespace engine
