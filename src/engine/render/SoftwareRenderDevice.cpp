#include "engine/render/SoftwareRenderDevice.h"

#include <algorithm>

namespace engine {
namespace {

// Six corners (two triangles) that make an axis-aligned rectangle with texture coordinates
// along its axes and one colour: most sprites, every cached layer and UI panel.
struct AlignedRect {
    Vector2 min, max, uvAtMin, uvAtMax;
    Color color;
};

bool FindAlignedRect(const Vertex2D* const v[6], AlignedRect& out) {
    Vector2 min = v[0]->position, max = v[0]->position;
    for (int i = 1; i < 6; ++i) {
        if (!(v[i]->color == v[0]->color)) return false;
        min = glm::min(min, v[i]->position);
        max = glm::max(max, v[i]->position);
    }
    if (!(max.x > min.x) || !(max.y > min.y)) return false;
    // Every corner sits on the rectangle's corners; all on one side share that side's
    // texture coordinate.
    float uAt[2] = {}, vAt[2] = {};
    bool uSeen[2] = {}, vSeen[2] = {};
    unsigned triangleCorners[2] = {0, 0};
    for (int i = 0; i < 6; ++i) {
        const Vector2 p = v[i]->position;
        if ((p.x != min.x && p.x != max.x) || (p.y != min.y && p.y != max.y)) return false;
        const int column = p.x == max.x, row = p.y == max.y;
        if (uSeen[column] && uAt[column] != v[i]->uv.x) return false;
        if (vSeen[row] && vAt[row] != v[i]->uv.y) return false;
        uAt[column] = v[i]->uv.x;
        vAt[row] = v[i]->uv.y;
        uSeen[column] = vSeen[row] = true;
        triangleCorners[i / 3] |= 1u << (column + 2 * row);
    }
    // Two triangles of three corners each that share a diagonal (corners 0 and 3, or 1 and
    // 2) tile the rectangle; any other pair overlaps or leaves a hole.
    const unsigned shared = triangleCorners[0] & triangleCorners[1];
    if ((triangleCorners[0] | triangleCorners[1]) != 15u || (shared != 9u && shared != 6u)) return false;
    if (triangleCorners[0] == shared || triangleCorners[1] == shared) return false;
    out = {min, max, {uAt[0], vAt[0]}, {uAt[1], vAt[1]}, v[0]->color};
    return true;
}

}  // namespace

SoftwareRenderDevice::SoftwareRenderDevice(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      frame_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {
    rasterizer_.SetTarget(frame_.data(), width_, height_);
}

int SoftwareRenderDevice::width() const {
    return target_ ? target_->width() : width_;
}

int SoftwareRenderDevice::height() const {
    return target_ ? target_->height() : height_;
}

std::vector<std::uint32_t>& SoftwareRenderDevice::Output() {
    return target_ ? target_->mutablePixels() : frame_;
}

void SoftwareRenderDevice::Clear(const Color& color) {
    // Like SDL's clear: the whole output, whatever the clip.
    rasterizer_.Clear(Texture::PackRGBA(color));
}

void SoftwareRenderDevice::DrawTriangles(const Texture* texture, std::span<const Vertex2D> vertices,
                                         std::span<const int> indices) {
    const std::size_t cornerCount = indices.empty() ? vertices.size() : indices.size();
    const Vertex2D* corner[6];
    auto fetch = [&](std::size_t first, std::size_t n) {
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = first + k;
            if (indices.empty()) {
                corner[k] = &vertices[i];
            } else {
                const int index = indices[i];
                if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) return false;
                corner[k] = &vertices[static_cast<std::size_t>(index)];
            }
        }
        return true;
    };
    std::size_t i = 0;
    while (i + 3 <= cornerCount) {
        AlignedRect rect;
        if (i + 6 <= cornerCount && fetch(i, 6) && FindAlignedRect(corner, rect)) {
            rasterizer_.Rect(texture, rect.min, rect.max, rect.uvAtMin, rect.uvAtMax, rect.color,
                             texture ? RunsOf(*texture) : nullptr);
            i += 6;
            continue;
        }
        if (fetch(i, 3)) rasterizer_.Triangle(texture, *corner[0], *corner[1], *corner[2]);
        i += 3;
    }
    rasterizer_.Flush();
}

void SoftwareRenderDevice::SetClip(std::optional<PixelRect> clip) {
    if (!target_) frameClip_ = clip;
    rasterizer_.SetClip(clip);
}

void SoftwareRenderDevice::BeginTarget(Texture& target) {
    target_ = &target;
    rasterizer_.SetTarget(target.mutablePixels().data(), target.width(), target.height());
}

void SoftwareRenderDevice::EndTarget() {
    if (!target_) return;
    rasterizer_.ResolveClear();
    // Other devices that hold a copy of the texture must fetch the new pixels.
    target_->MarkChanged();
    TextureRuns& entry = runs_[target_->id()];
    entry.runs.Build(target_->pixels().data(), target_->width(), target_->height());
    entry.version = target_->version();
    target_ = nullptr;
    rasterizer_.SetTarget(frame_.data(), width_, height_);
    rasterizer_.SetClip(frameClip_);
}

std::vector<std::uint32_t> SoftwareRenderDevice::ReadPixels() {
    rasterizer_.ResolveClear();
    return Output();
}

const std::vector<std::uint32_t>& SoftwareRenderDevice::frame() {
    // A clear waiting in a render target is the target's, and stays.
    if (!target_) rasterizer_.ResolveClear();
    return frame_;
}

const OpacityRuns* SoftwareRenderDevice::RunsOf(const Texture& texture) {
    // The target being drawn is still changing.
    if (&texture == target_) return nullptr;
    TextureRuns& entry = runs_[texture.id()];
    if (entry.version != texture.version()) {
        entry.runs.Build(texture.pixels().data(), texture.width(), texture.height());
        entry.version = texture.version();
    }
    return &entry.runs;
}

void SoftwareRenderDevice::ForgetTexture(std::uint64_t textureId) {
    runs_.erase(textureId);
    if (!target_ || target_->id() != textureId) return;
    target_ = nullptr;
    rasterizer_.SetTarget(frame_.data(), width_, height_);
    rasterizer_.SetClip(frameClip_);
}

}  // namespace engine
