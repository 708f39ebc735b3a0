#pragma once
// Base of everything drawn in the world. An enabled renderer on an active object is listed
// with its scene's RenderSystem, which orders renderers by sortingOrder, then by world y.
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class DrawBatch;
struct WorldView;

class Renderer : public Component {
  public:
    Renderer() = default;
    // A copy shares the original's material until it asks for its own.
    Renderer(const Renderer& other)
        : Component(other), sortingOrder(other.sortingOrder), sharedMaterial_(other.sharedMaterial_) {}

    int sortingOrder = 0;

    // The material as set (may be null), shared with whoever set it.
    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void SetMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: the first call copies the shared one (or makes one).
    Material& material();
    void SetFloat(std::string_view parameter, float value) { material().SetFloat(parameter, value); }
    float GetFloat(std::string_view parameter) const;

    bool isStatic() const { return static_; }
    // Adds this renderer's triangles for the view; off-screen renderers add nothing.
    virtual void Emit(const WorldView& view, DrawBatch& batch) = 0;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }
    // Colour of the material, white without one.
    Color MaterialColor() const { return sharedMaterial_ ? sharedMaterial_->color : Color::White(); }

  private:
    std::shared_ptr<Material> sharedMaterial_;
    bool ownsMaterial_ = false;
    bool static_ = false;
    bool listed_ = false;
};

}  // namespace engine
