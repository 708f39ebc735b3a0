#pragma once
// Scenery that never moves, drawn once into offscreen layers (one per sorting order, so
// moving things of a sorting order between two scenery orders still land between them) and
// reused while the view stays within the layers' margin at the same zoom and output size.
#include <memory>
#include <vector>

#include "engine/render/DrawBatch.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/WorldView.h"

namespace engine {

class Renderer;

class StaticLayerCache {
  public:
    static constexpr std::size_t kMaxLayers = 4;

    // The set of static renderers changed: regroup and redraw.
    void Invalidate() { groupsDirty_ = true; }
    // Redraw, keeping the groups (scenery changed its looks).
    void Redraw() { drawn_ = false; }
    // Brings the layers up to date for `view`; true when they were redrawn.
    bool Prepare(RenderDevice& device, const WorldView& view, const std::vector<Renderer*>& renderers);

    std::size_t layerCount() const { return layers_.size(); }
    int layerOrder(std::size_t layer) const { return layers_[layer].order; }
    void DrawLayer(std::size_t layer, const WorldView& view, DrawBatch& batch) const;
    // Static renderers beyond kMaxLayers sorting orders: the caller draws them every frame.
    const std::vector<Renderer*>& overflow() const { return overflow_; }

  private:
    struct Layer {
        int order = 0;
        std::vector<Renderer*> renderers;  // sorted by world y
        std::unique_ptr<Texture> texture;
    };
    void Regroup(const std::vector<Renderer*>& renderers);
    bool Covers(const WorldView& view) const;

    std::vector<Layer> layers_;
    std::vector<Renderer*> overflow_;
    WorldView cached_;     // the view the layers were drawn for (their size and centre)
    int outputWidth_ = 0;  // output size at that time
    int outputHeight_ = 0;
    float margin_ = 0.0f;  // pixels the view may move before a redraw
    bool groupsDirty_ = true;
    bool drawn_ = false;
    DrawBatch batch_;
};

}  // namespace engine
