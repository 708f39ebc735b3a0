/*
 * Keeps scenery in offscreen textures, one per sorting order, each larger than the view by a
 * margin on every side. Prepare regroups the renderers when marked dirty and redraws the textures
 * once the view leaves the margin, changes size or zooms; otherwise they are reused. DrawLayer
 * then places a texture by how far the view has moved since, so Prepare has to run first in a
 * frame. The layers hold plain renderer pointers, so a renderer that goes away needs a regroup
 * before the next redraw.
 */
#include "engine/render/StaticLayerCache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

void StaticLayerCache::Regroup(const std::vector<Renderer*>& renderers) {
    std::vector<Renderer*> sorted = renderers;
    // Within one order, lower world y is drawn first, and ties keep the order given.
    std::stable_sort(sorted.begin(), sorted.end(), [](Renderer* a, Renderer* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->transform()->position().y < b->transform()->position().y;
    });
    std::vector<Layer> old = std::move(layers_);
    layers_.clear();
    overflow_.clear();
    for (Renderer* r : sorted) {
        if (layers_.empty() || layers_.back().order != r->sortingOrder) {
            // The list is sorted, so what overflows has higher orders than every cached layer.
            if (layers_.size() == kMaxLayers) {
                overflow_.push_back(r);
                continue;
            }
            layers_.push_back({r->sortingOrder, {}, nullptr});
            // Keep the offscreen textures we already have.
            if (layers_.size() <= old.size())
                layers_.back().texture = std::move(old[layers_.size() - 1].texture);
        }
        layers_.back().renderers.push_back(r);
    }
    groupsDirty_ = false;
    drawn_ = false;
}

bool StaticLayerCache::Covers(const WorldView& view) const {
    if (!drawn_ || view.width != outputWidth_ || view.height != outputHeight_ ||
        view.pixelsPerUnit != cached_.pixelsPerUnit)
        return false;
    // The shift is in pixels: with a margin of 480 and 32 pixels per unit, the view may move 15
    // units along each axis.
    const Vector2 shift = (view.center - cached_.center) * view.pixelsPerUnit;
    return std::abs(shift.x) <= margin_ && std::abs(shift.y) <= margin_;
}

bool StaticLayerCache::Prepare(RenderDevice& device, const WorldView& view,
                               const std::vector<Renderer*>& renderers) {
    if (groupsDirty_) Regroup(renderers);
    if (layers_.empty() || Covers(view)) return false;
    // A 1920 × 1080 view gets a margin of 480 and textures of 2880 × 2040; a view 200 pixels
    // across gets the minimum of 64. Rounding keeps the casts to int below exact.
    margin_ = std::max(64.0f, std::round(0.25f * static_cast<float>(std::max(view.width, view.height))));
    cached_ = view;
    cached_.width = view.width + 2 * static_cast<int>(margin_);
    cached_.height = view.height + 2 * static_cast<int>(margin_);
    outputWidth_ = view.width;
    outputHeight_ = view.height;
    for (Layer& layer : layers_) {
        if (!layer.texture || layer.texture->width() != cached_.width ||
            layer.texture->height() != cached_.height)
            layer.texture =
                std::make_unique<Texture>(cached_.width, cached_.height, std::vector<std::uint32_t>{});
        device.BeginTarget(*layer.texture);
        device.SetClip(std::nullopt);
        // Transparent, so that whatever is drawn beneath this layer shows through its gaps.
        device.Clear(Color::Clear());
        batch_.Begin(device);
        for (Renderer* r : layer.renderers)
            r->Emit(cached_, batch_);
        // Gathered quads must reach the device while the layer is still its target.
        batch_.Flush();
        device.EndTarget();
    }
    drawn_ = true;
    return true;
}

void StaticLayerCache::DrawLayer(std::size_t index, const WorldView& view, DrawBatch& batch) const {
    const Layer& layer = layers_[index];
    if (!layer.texture || !drawn_) return;
    const float w = static_cast<float>(cached_.width), h = static_cast<float>(cached_.height);
    // Whole pixels: the layer is copied, never resampled.
    const Vector2 topLeft(std::round(0.5f * static_cast<float>(view.width) +
                                     (cached_.center.x - view.center.x) * view.pixelsPerUnit - 0.5f * w),
                          std::round(0.5f * static_cast<float>(view.height) -
                                     (cached_.center.y - view.center.y) * view.pixelsPerUnit - 0.5f * h));
    const Color white = Color::White();
    batch.Quad(layer.texture.get(), {topLeft, white, {0, 0}}, {topLeft + Vector2(w, 0), white, {1, 0}},
               {topLeft + Vector2(w, h), white, {1, 1}}, {topLeft + Vector2(0, h), white, {0, 1}});
}

}  // namespace engine
