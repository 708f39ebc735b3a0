#pragma once
// A uniform grid over the level's floor plane (x and z) that finds the colliders a ray or a sphere
// may touch. Levels are mazes of equal cells seen from above, so walking a ray cell by cell from its
// origin finds the nearest wall after a handful of cells and stops there, where a bounding-volume tree
// would visit every node along the ray's whole length.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class QueryGrid {
  public:
    explicit QueryGrid(float cellSize) : cellSize_(cellSize) {}

    // Puts the entry in the cells its bounds cover, or moves it there.
    void Place(std::uint32_t id, const glm::vec3& min, const glm::vec3& max);
    void Remove(std::uint32_t id);

    // Visits each entry in the cells the segment crosses, once, nearer cells first. visit(id) returns
    // the distance along the ray within which a hit is already known; the walk stops once no later
    // cell can hold anything nearer.
    template <class Visit>
    void WalkRay(const glm::vec3& origin, const glm::vec3& direction, float length, Visit&& visit);

    // Visits each entry whose cells meet the box, once.
    template <class Visit>
    void ForEachInBox(const glm::vec3& min, const glm::vec3& max, Visit&& visit);

  private:
    struct CellRange {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
    };
    struct Entry {
        bool present = false;
        bool oversized = false;
        CellRange cells;
        std::uint32_t stamp = 0;
    };
    // Entries larger than this many cells (a whole floor plate, a boundary box) are kept aside and
    // offered to every query instead.
    static constexpr int kMostCellsPerEntry = 1024;
    // The cells are one array over the used area, so a query finds a cell by its index. An entry
    // that would stretch the area past this many cells a side (something far off the level) is
    // kept aside too.
    static constexpr int kWidestArea = 1024;

    std::vector<std::uint32_t>* CellAt(int x, int z) {
        if (x < bounds_.x0 || x > bounds_.x1 || z < bounds_.z0 || z > bounds_.z1) return nullptr;
        return &cells_[static_cast<std::size_t>(x - bounds_.x0) * static_cast<std::size_t>(bounds_.z1 - bounds_.z0 + 1) +
                       static_cast<std::size_t>(z - bounds_.z0)];
    }
    // Widens the area to take the range in; false when it would grow past kWidestArea.
    bool Cover(const CellRange& range);
    int CellOf(float coordinate) const;
    CellRange RangeOf(const glm::vec3& min, const glm::vec3& max) const;
    void NextStamp();
    // True the first time an entry is met in the current query.
    bool FirstVisit(std::uint32_t id) {
        Entry& entry = entries_[id];
        if (entry.stamp == stamp_) return false;
        entry.stamp = stamp_;
        return true;
    }
    template <class Visit>
    void VisitCell(int x, int z, Visit& visit, float& nearest);

    float cellSize_;
    std::vector<Entry> entries_;  // by id
    std::vector<std::vector<std::uint32_t>> cells_;  // over bounds_, x-major
    std::vector<std::uint32_t> oversized_;
    CellRange bounds_;  // every cell ever used, and the area cells_ covers
    std::uint32_t stamp_ = 0;
};

template <class Visit>
void QueryGrid::VisitCell(int x, int z, Visit& visit, float& nearest) {
    const std::vector<std::uint32_t>* cell = CellAt(x, z);
    if (!cell) return;
    for (std::uint32_t id : *cell) {
        if (FirstVisit(id)) nearest = visit(id);
    }
}

template <class Visit>
void QueryGrid::WalkRay(const glm::vec3& origin, const glm::vec3& direction, float length, Visit&& visit) {
    NextStamp();
    float nearest = length;
    for (std::uint32_t id : oversized_) {
        if (FirstVisit(id)) nearest = visit(id);
    }
    if (bounds_.x1 < bounds_.x0) return;

    // Clip the segment to the used cells so that a ray from far outside starts where they begin.
    float enter = 0.0f;
    float leave = length;
    const float lo[2] = {bounds_.x0 * cellSize_, bounds_.z0 * cellSize_};
    const float hi[2] = {(bounds_.x1 + 1) * cellSize_, (bounds_.z1 + 1) * cellSize_};
    const float from[2] = {origin.x, origin.z};
    const float along[2] = {direction.x, direction.z};
    for (int axis = 0; axis < 2; ++axis) {
        if (along[axis] == 0.0f) {
            if (from[axis] < lo[axis] || from[axis] > hi[axis]) return;
            continue;
        }
        float t0 = (lo[axis] - from[axis]) / along[axis];
        float t1 = (hi[axis] - from[axis]) / along[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    if (enter > leave) return;

    const glm::vec3 start = origin + direction * enter;
    int cell[2] = {std::clamp(CellOf(start.x), bounds_.x0, bounds_.x1),
                   std::clamp(CellOf(start.z), bounds_.z0, bounds_.z1)};
    int step[2] = {0, 0};
    float next[2] = {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    float delta[2] = {0.0f, 0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        if (along[axis] == 0.0f) continue;
        step[axis] = along[axis] > 0.0f ? 1 : -1;
        const float boundary = (cell[axis] + (step[axis] > 0 ? 1 : 0)) * cellSize_;
        next[axis] = (boundary - from[axis]) / along[axis];
        delta[axis] = cellSize_ / std::abs(along[axis]);
    }
    while (true) {
        VisitCell(cell[0], cell[1], visit, nearest);
        const int axis = next[0] < next[1] ? 0 : 1;
        const float exit = next[axis];
        if (nearest <= exit || exit > leave) return;
        cell[axis] += step[axis];
        next[axis] += delta[axis];
    }
}

template <class Visit>
void QueryGrid::ForEachInBox(const glm::vec3& min, const glm::vec3& max, Visit&& visit) {
    NextStamp();
    for (std::uint32_t id : oversized_) {
        if (FirstVisit(id)) visit(id);
    }
    const CellRange range = RangeOf(min, max);
    const int x0 = std::max(range.x0, bounds_.x0);
    const int x1 = std::min(range.x1, bounds_.x1);
    const int z0 = std::max(range.z0, bounds_.z0);
    const int z1 = std::min(range.z1, bounds_.z1);
    for (int x = x0; x <= x1; ++x) {
        for (int z = z0; z <= z1; ++z) {
            for (std::uint32_t id : *CellAt(x, z)) {
                if (FirstVisit(id)) visit(id);
            }
        }
    }
}

}  // namespace engine
