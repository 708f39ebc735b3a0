/*
 * Gathers vertices and indices until the texture changes or the vertex limit would be passed, then
 * draws them in one call. Begin must come before drawing, and a final Flush is needed to send the
 * last group.
 */
#include "engine/render/DrawBatch.h"

namespace engine {
namespace {
// Keeps one call's buffers within what every renderer handles comfortably.
constexpr std::size_t kMaxVertices = 1 << 16;
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
}  // namespace

void DrawBatch::Begin(RenderDevice& device) {
    device_ = &device;
    texture_ = nullptr;
    vertices_.clear();
    indices_.clear();
    drawCalls_ = 0;
}

// The returned span points into vertices_, so fill it before the next Append or Flush.
std::span<Vertex2D> DrawBatch::Append(const Texture* texture, std::size_t vertexCount,
                                      std::span<const int> indices) {
    if (texture != texture_ || vertices_.size() + vertexCount > kMaxVertices) {
        Flush();
        texture_ = texture;
    }
    const int base = static_cast<int>(vertices_.size());
    vertices_.resize(vertices_.size() + vertexCount);
    // Shifts the caller's indices past the stored vertices: a second quad's 0, 1, 2, 0, 2, 3
    // become 4, 5, 6, 4, 6, 7.
    for (int index : indices)
        indices_.push_back(base + index);
    return std::span<Vertex2D>(vertices_).subspan(static_cast<std::size_t>(base), vertexCount);
}

void DrawBatch::Quad(const Texture* texture, const Vertex2D& a, const Vertex2D& b, const Vertex2D& c,
                     const Vertex2D& d) {
    std::span<Vertex2D> v = Append(texture, 4, kQuadIndices);
    v[0] = a;
    v[1] = b;
    v[2] = c;
    v[3] = d;
}

void DrawBatch::Flush() {
    // An empty batch costs no draw call.
    if (device_ && !vertices_.empty()) {
        device_->DrawTriangles(texture_, vertices_, indices_);
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
