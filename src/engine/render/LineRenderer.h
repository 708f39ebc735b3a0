#pragma once
// A strip of constant width through points given in world space, seen from above. With a
// texture, the picture repeats along the line once per `width` × (texture width / height)
// of length, shifted by the material's "_MainTex" offset (x), which scrolls it.
#include <memory>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer final : public ComponentOf<LineRenderer, Renderer> {
  public:
    float width = 1.0f;
    Color color = Color::White();
    std::shared_ptr<Texture> texture;

    void SetPositions(std::vector<Vector3> points) { positions_ = std::move(points); }
    void SetPosition(int index, const Vector3& point) {
        positions_.at(static_cast<std::size_t>(index)) = point;
    }
    const std::vector<Vector3>& positions() const { return positions_; }
    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(count < 0 ? 0 : count)); }

    void Emit(const WorldView& view, DrawBatch& batch) override;

  private:
    std::vector<Vector3> positions_;
    // Per point: screen position, side offset (half width along the joint's normal) and
    // distance along the line in world units; kept between frames.
    struct Joint {
        Vector2 pixel;
        Vector2 side;
        float distance;
    };
    std::vector<Joint> joints_;
};

}  // namespace engine
