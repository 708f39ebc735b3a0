/*
 * Asks its sources for world lines while visible and turns each into a thin untextured quad in the
 * batch. Sources answer by calling Line during Emit; since the list is cleared at the start of
 * Emit, lines added at other times are lost.
 */
#include "engine/render/DebugOverlay.h"

#include <algorithm>

#include "engine/render/DrawBatch.h"
#include "engine/render/WorldView.h"

namespace engine {

int DebugOverlay::AddSource(Source source) {
    sources_.emplace_back(nextId_, std::move(source));
    return nextId_++;
}

void DebugOverlay::RemoveSource(int id) {
    std::erase_if(sources_, [id](const auto& entry) { return entry.first == id; });
}

void DebugOverlay::Line(const Vector3& from, const Vector3& to, const Color& color) {
    lines_.push_back({from, to, color});
}

void DebugOverlay::Emit(const WorldView& view, DrawBatch& batch) {
    if (Input::GetKeyDown(toggleKey)) visible_ = !visible_;
    lines_.clear();
    if (!visible_) return;
    // A source must not add or remove sources from its callback, as that would change the list
    // being walked.
    for (auto& [id, source] : sources_)
        source(*this);
    const float half = 0.5f * lineWidthPixels;
    for (const WorldLine& line : lines_) {
        const Vector2 a = view.ToPixels(line.from), b = view.ToPixels(line.to);
        const Vector2 d = b - a;
        const float length = glm::length(d);
        // The side is perpendicular to the line, half a line width long; the fallback avoids
        // dividing by a length near zero.
        const Vector2 side = length > 1e-4f ? Vector2(-d.y, d.x) / length * half : Vector2(half, 0.0f);
        batch.Quad(nullptr, {a + side, line.color, {}}, {b + side, line.color, {}},
                   {b - side, line.color, {}}, {a - side, line.color, {}});
    }
}

}  // namespace engine
