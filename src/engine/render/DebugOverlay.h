#pragma once
// Lines in world space drawn over the world while the overlay is shown (its key toggles
// it). Physics and navigation hand their debug geometry in through sources, which are asked
// only while the overlay is visible, so a hidden overlay costs nothing.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

class DrawBatch;
struct WorldView;

class DebugOverlay {
  public:
    using Source = std::function<void(DebugOverlay&)>;

    KeyCode toggleKey = KeyCode::F1;
    float lineWidthPixels = 2.0f;

    bool visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    int AddSource(Source source);
    void RemoveSource(int id);
    // For sources: one line of this frame.
    void Line(const Vector3& from, const Vector3& to, const Color& color);

    // Reads the toggle key, gathers this frame's lines and adds them to the batch.
    void Emit(const WorldView& view, DrawBatch& batch);

  private:
    struct WorldLine {
        Vector3 from, to;
        Color color;
    };
    bool visible_ = false;
    int nextId_ = 1;
    std::vector<std::pair<int, Source>> sources_;
    std::vector<WorldLine> lines_;
};

}  // namespace engine
