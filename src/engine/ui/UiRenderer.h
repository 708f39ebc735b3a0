#pragma once
// Draws every active canvas after the world: it registers itself as an overlay of the
// scene's RenderSystem (as soon as there is one), so the UI lands on every frame the render
// system draws, screenshots included. Elements draw in hierarchy order; consecutive
// triangles that share a texture and a clip go to the device as one call.
#include <optional>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Canvas;

class UiRenderer final : public SceneSystem {
  public:
    // Above the debug overlay and anything else drawn over the world.
    static constexpr int kOverlayOrder = 1000;

    explicit UiRenderer(Scene& scene);
    ~UiRenderer() override;

    // Before drawing, so a render system added after the first canvas still gets the UI.
    void Animate(float dt) override;
    // Draws the scene's canvases onto `target`.
    void DrawCanvases(RenderDevice& target);

  private:
    void AttachToRenderSystem();
    void DrawCanvas(Canvas& canvas, RenderDevice& target);
    void Append(const UiMeshPart& part, const glm::mat3& toPixels, const Color& multiply,
                const std::optional<PixelRect>& clip, RenderDevice& target);
    void Flush(RenderDevice& target);

    Scene& scene_;
    int overlayId_ = 0;
    UiMesh mesh_;
    std::vector<Vertex2D> vertices_;
    std::vector<int> indices_;
    const Texture* batchTexture_ = nullptr;
    std::optional<PixelRect> batchClip_;
    std::optional<PixelRect> deviceClip_;
};

}  // namespace engine
