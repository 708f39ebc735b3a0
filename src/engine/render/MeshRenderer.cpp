/*
 * Turns the run-time mesh into one untextured piece of the batch: the indices are checked first,
 * then room for the vertices is taken from the batch and filled with pixel positions and tinted
 * colours.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawBatch.h"
#include "engine/render/WorldView.h"

namespace engine {

void MeshRenderer::Emit(const WorldView& view, DrawBatch& batch) {
    if (!mesh || mesh->vertices.empty() || mesh->triangles.size() < 3) return;
    const Matrix4 world = transform()->localToWorldMatrix();
    const std::size_t count = mesh->vertices.size();
    // Drops an incomplete triangle at the end: 8 indices give 8 / 3 * 3 = 6.
    const std::size_t usable = mesh->triangles.size() / 3 * 3;
    // One index out of range drops the whole mesh, before anything has reached the batch.
    for (std::size_t i = 0; i < usable; ++i)
        if (mesh->triangles[i] < 0 || static_cast<std::size_t>(mesh->triangles[i]) >= count) return;
    const Color base = color, materialColor = MaterialColor();
    std::span<Vertex2D> out =
        batch.Append(nullptr, count, std::span<const int>(mesh->triangles.data(), usable));
    for (std::size_t i = 0; i < count; ++i) {
        const Color c = i < mesh->colors.size() ? mesh->colors[i] : Color::White();
        out[i].position = view.ToPixels(Vector3(world * Vector4(mesh->vertices[i], 1.0f)));
        out[i].color = {c.r * base.r * materialColor.r, c.g * base.g * materialColor.g,
                        c.b * base.b * materialColor.b, c.a * base.a * materialColor.a};
        out[i].uv = {0.0f, 0.0f};
    }
}

}  // namespace engine
