#pragma once
// Collects triangles that share a texture and hands them to the device in one call; a new
// texture (or Flush) sends what has gathered. Its buffers are kept between frames, so a
// steady frame allocates nothing.
#include <span>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

class DrawBatch {
  public:
    void Begin(RenderDevice& device);
    // Room for `vertexCount` vertices drawn with `texture` (null = plain colour); `indices`
    // count from the first of them. The caller fills the returned vertices.
    std::span<Vertex2D> Append(const Texture* texture, std::size_t vertexCount, std::span<const int> indices);
    // Two triangles over corners given in order around the quad.
    void Quad(const Texture* texture, const Vertex2D& a, const Vertex2D& b, const Vertex2D& c,
              const Vertex2D& d);
    void Flush();
    int drawCalls() const { return drawCalls_; }

  private:
    RenderDevice* device_ = nullptr;
    const Texture* texture_ = nullptr;
    std::vector<Vertex2D> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};

}  // namespace engine
