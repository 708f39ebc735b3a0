/*
 * Gathers the meshes of all root canvases into batches of pixel-space triangles and sends them to
 * the device. DrawCanvas walks one canvas and builds each graphic's mesh, Append transforms and
 * tints it into the current batch, and Flush submits that batch whenever the texture or clip
 * changes. The batch carries over from one canvas to the next, so DrawCanvases has to flush once
 * more at the end.
 */
#include "engine/ui/UiRenderer.h"

#include <cmath>

#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/MeshModifier.h"

namespace engine {

namespace {

bool SameClip(const std::optional<PixelRect>& a, const std::optional<PixelRect>& b) {
    if (a.has_value() != b.has_value()) return false;
    // Two absent clips count as equal; the fields are read only when both are present.
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

}  // namespace

UiRenderer::UiRenderer(Scene& scene) : scene_(scene) {
    AttachToRenderSystem();
}

UiRenderer::~UiRenderer() {
    // The overlay callback captures this object, so it has to be removed before the object goes.
    // An id of 0 means nothing was registered.
    if (overlayId_ == 0) return;
    if (auto* renderSystem = scene_.FindSystem<RenderSystem>()) renderSystem->RemoveOverlay(overlayId_);
}

void UiRenderer::Animate(float) {
    AttachToRenderSystem();
}

void UiRenderer::AttachToRenderSystem() {
    // Called again on every Animate; the stored id keeps the overlay from being added twice.
    if (overlayId_ != 0) return;
    if (auto* renderSystem = scene_.FindSystem<RenderSystem>())
        overlayId_ =
            renderSystem->AddOverlay([this](RenderDevice& device) { DrawCanvases(device); }, kOverlayOrder);
}

void UiRenderer::DrawCanvases(RenderDevice& target) {
    for (Canvas* canvas : CanvasWalker::RootCanvasesInOrder(scene_))
        DrawCanvas(*canvas, target);
    Flush(target);
    // Takes the last clip off the device so that later drawing is not cut by it, and keeps
    // deviceClip_ matching the device for the next frame.
    if (deviceClip_) {
        target.SetClip(std::nullopt);
        deviceClip_.reset();
    }
}

void UiRenderer::DrawCanvas(Canvas& canvas, RenderDevice& target) {
    // Comes before the walk so that the visited placements reflect the arranged layout.
    LayoutGroup::ArrangeAll(*canvas.gameObject());
    const float scale = canvas.ScaleFactor();
    const float outputHeight = static_cast<float>(target.height());
    // Canvas units (y up) to output pixels (y down).
    glm::mat3 canvasToPixels(1.0f);
    // glm matrices are filled by column. With scale 2 and an output 1080 high, canvas y 100 lands
    // at 1080 - 200 = 880.
    canvasToPixels[0] = {scale, 0.0f, 0.0f};
    canvasToPixels[1] = {0.0f, -scale, 0.0f};
    canvasToPixels[2] = {0.0f, outputHeight, 1.0f};

    CanvasWalker::Walk(canvas, [&](const UiVisit& visit) {
        if (visit.alpha <= 0.0f) return;
        std::optional<PixelRect> clip;
        if (visit.clip) {
            const Rect& c = *visit.clip;
            // Rounds outwards so that partly covered edge pixels stay visible: 10.25 to 20.25 at
            // scale 1 becomes 10 to 21, a width of 11. The y flip makes yMax the top edge.
            const int left = static_cast<int>(std::floor(c.xMin() * scale));
            const int top = static_cast<int>(std::floor(outputHeight - c.yMax() * scale));
            const int right = static_cast<int>(std::ceil(c.xMax() * scale));
            const int bottom = static_cast<int>(std::ceil(outputHeight - c.yMin() * scale));
            clip = PixelRect{left, top, right - left, bottom - top};
            if (clip->w <= 0 || clip->h <= 0) return;
        }
        for (Graphic* graphic : visit.object.GetComponents<Graphic>()) {
            if (!graphic->enabled()) continue;
            // One mesh is reused for all graphics, so the previous one's triangles must go first.
            mesh_.Clear();
            graphic->BuildMesh(mesh_, visit.placement.rect, scale);
            // Modifiers share the mesh, so each one works on what those before it left.
            for (MeshModifier* modifier : visit.object.GetComponents<MeshModifier>())
                if (modifier->enabled()) modifier->ModifyMesh(mesh_, *graphic, visit.placement.rect);
            // The visit's alpha affects only opacity, while the graphic's tint scales all four
            // channels.
            const Color multiply{graphic->tint.r, graphic->tint.g, graphic->tint.b,
                                 graphic->tint.a * visit.alpha};
            const glm::mat3 toPixels = canvasToPixels * visit.placement.toCanvas;
            for (const UiMeshPart& part : mesh_.parts)
                Append(part, toPixels, multiply, clip, target);
        }
    });
}

void UiRenderer::Append(const UiMeshPart& part, const glm::mat3& toPixels, const Color& multiply,
                        const std::optional<PixelRect>& clip, RenderDevice& target) {
    if (part.vertices.empty()) return;
    // The old batch must go out before its texture and clip are overwritten. Only a bare texture
    // pointer is kept, so the texture has to live until the flush.
    if (part.texture != batchTexture_ || !SameClip(clip, batchClip_)) {
        Flush(target);
        batchTexture_ = part.texture;
        batchClip_ = clip;
    }
    // Shifts the part's indices to its place in the batch: after 8 vertices, index 2 becomes 10.
    const int first = static_cast<int>(vertices_.size());
    for (const UiVertex& v : part.vertices) {
        const Vector2 pixel = Vector2(toPixels * glm::vec3(v.position, 1.0f));
        const Color c{v.color.r * multiply.r, v.color.g * multiply.g, v.color.b * multiply.b,
                      v.color.a * multiply.a};
        vertices_.push_back({pixel, c, v.uv});
    }
    for (int index : part.indices)
        indices_.push_back(first + index);
}

void UiRenderer::Flush(RenderDevice& target) {
    if (vertices_.empty()) return;
    // The device is told of a clip only when it differs from the one already set, so batches that
    // differ just in texture cause no extra call.
    if (!SameClip(batchClip_, deviceClip_)) {
        target.SetClip(batchClip_);
        deviceClip_ = batchClip_;
    }
    target.DrawTriangles(batchTexture_, vertices_, indices_);
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
