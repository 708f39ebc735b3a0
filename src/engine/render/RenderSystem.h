#pragma once
// Draws the scene's world in the draw phase: the main camera's background, then every
// listed renderer ordered by sortingOrder and then world y (cached scenery layers slot in at
// their sorting order), the debug overlay, and last the registered overlays (the UI canvas)
// in their order. Without a device (a headless run that takes no pictures) it draws nothing.
#include <functional>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/DrawBatch.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/StaticLayerCache.h"

namespace engine {

class Renderer;

class RenderSystem final : public SceneSystem {
  public:
    using Overlay = std::function<void(RenderDevice&)>;
    struct FrameStats {
        int renderers = 0;  // drawn one by one this frame (cached scenery not counted)
        int drawCalls = 0;
        bool staticRedrawn = false;
    };

    int Order() const override { return 100; }
    void SetDevice(RenderDevice* device) { device_ = device; }
    RenderDevice* device() const { return device_; }

    void Register(Renderer* renderer);
    void Unregister(Renderer* renderer);
    // Scenery under a StaticBatch changed its looks: redraw the cached layers.
    void InvalidateStaticLayers() { staticCache_.Redraw(); }

    // Lower order draws first; the id removes it again.
    int AddOverlay(Overlay overlay, int order = 0);
    void RemoveOverlay(int id);
    DebugOverlay& debugOverlay() { return debug_; }

    void Draw() override;
    void SceneClosing() override { closing_ = true; }
    // One whole frame into `device` (what Draw does with the system's device).
    void RenderFrame(RenderDevice& device);
    const FrameStats& lastFrame() const { return stats_; }

  private:
    struct Item {
        int order;
        float y;
        Renderer* renderer;
    };
    struct OverlayEntry {
        int id;
        int order;
        Overlay draw;
    };

    RenderDevice* device_ = nullptr;
    std::vector<Renderer*> dynamic_;
    std::vector<Renderer*> static_;
    std::vector<Item> items_;
    std::vector<OverlayEntry> overlays_;
    int nextOverlayId_ = 1;
    StaticLayerCache staticCache_;
    DrawBatch batch_;
    DebugOverlay debug_;
    FrameStats stats_;
    bool closing_ = false;
};

}  // namespace engine
