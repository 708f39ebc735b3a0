#pragma once
// Draws a run-time mesh through the object's world matrix in plain colour (vertex colours
// times `color` times the material colour); translucent colours blend, as vision cones need.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer final : public ComponentOf<MeshRenderer, Renderer> {
  public:
    MeshRenderer() : mesh(std::make_shared<Mesh>()) {}
    // A copy gets a mesh of its own (cones rebuild theirs every frame).
    MeshRenderer(const MeshRenderer& other)
        : ComponentOf<MeshRenderer, Renderer>(other),
          mesh(std::make_shared<Mesh>(*other.mesh)),
          color(other.color) {}

    std::shared_ptr<Mesh> mesh;
    Color color = Color::White();

    void Emit(const WorldView& view, DrawBatch& batch) override;
};

}  // namespace engine
