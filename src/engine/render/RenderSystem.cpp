/*
 * Keeps the lists of renderers and overlays and builds a frame from them. Static renderers go to
 * staticCache_, which offers layers and an overflow of renderers to be drawn singly; these join
 * the dynamic ones in items_, get sorted and are merged with the layers into one batch. Overlays
 * draw straight to the device once that batch is flushed, so they end up on top.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

void RenderSystem::Register(Renderer* renderer) {
    if (renderer->isStatic()) {
        static_.push_back(renderer);
        staticCache_.Invalidate();
    } else {
        dynamic_.push_back(renderer);
    }
}

void RenderSystem::Unregister(Renderer* renderer) {
    // After SceneClosing nothing is taken out any more, so the lists may still name renderers that
    // are gone.
    if (closing_) return;
    auto& list = renderer->isStatic() ? static_ : dynamic_;
    if (auto it = std::find(list.begin(), list.end(), renderer); it != list.end()) {
        // Order within the list does not matter: drawing sorts.
        *it = list.back();
        list.pop_back();
    }
    if (renderer->isStatic()) staticCache_.Invalidate();
}

int RenderSystem::AddOverlay(Overlay overlay, int order) {
    const int id = nextOverlayId_++;
    overlays_.push_back({id, order, std::move(overlay)});
    // The sort is stable, so overlays of equal order draw in the order they were added.
    std::stable_sort(overlays_.begin(), overlays_.end(),
                     [](const OverlayEntry& a, const OverlayEntry& b) { return a.order < b.order; });
    return id;
}

void RenderSystem::RemoveOverlay(int id) {
    std::erase_if(overlays_, [id](const OverlayEntry& e) { return e.id == id; });
}

void RenderSystem::Draw() {
    if (device_) RenderFrame(*device_);
}

void RenderSystem::RenderFrame(RenderDevice& device) {
    stats_ = {};
    device.BeginFrame();
    device.SetClip(std::nullopt);
    Camera* camera = Camera::main();
    if (!camera) {
        device.Clear(Color::Black());
    } else {
        const WorldView view = camera->View(device.width(), device.height());
        stats_.staticRedrawn = staticCache_.Prepare(device, view, static_);

        items_.clear();
        auto list = [this](Renderer* r) {
            items_.push_back({r->sortingOrder, r->transform()->position().y, r});
        };
        std::for_each(dynamic_.begin(), dynamic_.end(), list);
        std::for_each(staticCache_.overflow().begin(), staticCache_.overflow().end(), list);
        std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
            if (a.order != b.order) return a.order < b.order;
            if (a.y != b.y) return a.y < b.y;
            // The id settles ties; without it, renderers with equal order and y could swap places
            // between frames.
            return a.renderer->GetInstanceID() < b.renderer->GetInstanceID();
        });

        device.Clear(camera->backgroundColor);
        batch_.Begin(device);
        std::size_t layer = 0;
        for (const Item& item : items_) {
            // A layer goes before the first renderer of equal or higher order: layers 0 and 5 with
            // items 3 and 5 draw as layer 0, item 3, layer 5, item 5.
            for (; layer < staticCache_.layerCount() && staticCache_.layerOrder(layer) <= item.order; ++layer)
                staticCache_.DrawLayer(layer, view, batch_);
            item.renderer->Emit(view, batch_);
        }
        for (; layer < staticCache_.layerCount(); ++layer)
            staticCache_.DrawLayer(layer, view, batch_);
        debug_.Emit(view, batch_);
        batch_.Flush();
        stats_.renderers = static_cast<int>(items_.size());
        stats_.drawCalls = batch_.drawCalls();
    }
    for (const OverlayEntry& overlay : overlays_)
        overlay.draw(device);
}

}  // namespace engine
