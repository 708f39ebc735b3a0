/*
 * Sorts boxes by id into square cells on the x and z axes, so that a lookup need only read the
 * lists of nearby cells. Place records an id's cell range and lists it in each of those cells,
 * after Cover has grown the dense cell array to hold them. Ids that span too many cells, or would
 * stretch the array too far, go into one separate oversized list. Remove relies on the recorded
 * range to undo this.
 */
#include "engine/physics/QueryGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

int QueryGrid::CellOf(float coordinate) const {
    // Clamped so that a stray huge coordinate cannot overflow the cell index.
    constexpr float kFarthestCell = 1.0e8f;
    // Floor keeps cells even across zero: with a cell size of 2, -1 falls in cell -1, where a
    // plain cast would give 0.
    return static_cast<int>(std::floor(std::clamp(coordinate / cellSize_, -kFarthestCell, kFarthestCell)));
}

QueryGrid::CellRange QueryGrid::RangeOf(const glm::vec3& min, const glm::vec3& max) const {
    return CellRange{CellOf(min.x), CellOf(min.z), CellOf(max.x), CellOf(max.z)};
}

void QueryGrid::Place(std::uint32_t id, const glm::vec3& min, const glm::vec3& max) {
    if (id >= entries_.size()) entries_.resize(id + 1);
    const CellRange range = RangeOf(min, max);
    Entry& entry = entries_[id];
    const bool sameCells = entry.present && !entry.oversized && entry.cells.x0 == range.x0 &&
                           entry.cells.z0 == range.z0 && entry.cells.x1 == range.x1 &&
                           entry.cells.z1 == range.z1;
    if (sameCells) return;
    // Must come before the new range is stored, since Remove finds the old lists through
    // entry.cells.
    Remove(id);
    entry.present = true;
    entry.cells = range;
    // Counted in 64 bits, as clamped ranges can reach about 2e8 cells a side.
    const std::int64_t count =
        (std::int64_t{range.x1} - range.x0 + 1) * (std::int64_t{range.z1} - range.z0 + 1);
    // Cover runs only when the count is acceptable, so an oversized box never grows the array.
    entry.oversized = count > kMostCellsPerEntry || !Cover(range);
    if (entry.oversized) {
        oversized_.push_back(id);
        return;
    }
    for (int x = range.x0; x <= range.x1; ++x) {
        for (int z = range.z0; z <= range.z1; ++z)
            CellAt(x, z)->push_back(id);
    }
}

bool QueryGrid::Cover(const CellRange& range) {
    const bool empty = bounds_.x1 < bounds_.x0;
    if (!empty && range.x0 >= bounds_.x0 && range.x1 <= bounds_.x1 && range.z0 >= bounds_.z0 &&
        range.z1 <= bounds_.z1)
        return true;
    const CellRange wider = empty ? range
                                  : CellRange{std::min(bounds_.x0, range.x0), std::min(bounds_.z0, range.z0),
                                              std::max(bounds_.x1, range.x1), std::max(bounds_.z1, range.z1)};
    if (std::int64_t{wider.x1} - wider.x0 >= kWidestArea || std::int64_t{wider.z1} - wider.z0 >= kWidestArea)
        return false;
    std::vector<std::vector<std::uint32_t>> cells(static_cast<std::size_t>(wider.x1 - wider.x0 + 1) *
                                                  static_cast<std::size_t>(wider.z1 - wider.z0 + 1));
    // Cells lie x first: with depth 4, the cell 1 along x and 2 along z from the corner has index
    // 6.
    const std::size_t depth = static_cast<std::size_t>(wider.z1 - wider.z0 + 1);
    if (!empty)
        for (int x = bounds_.x0; x <= bounds_.x1; ++x)
            for (int z = bounds_.z0; z <= bounds_.z1; ++z)
                cells[static_cast<std::size_t>(x - wider.x0) * depth + static_cast<std::size_t>(z - wider.z0)] =
                    std::move(*CellAt(x, z));
    // Replaced only after the loop, because CellAt still needs the old array and bounds there.
    cells_ = std::move(cells);
    bounds_ = wider;
    return true;
}

void QueryGrid::Remove(std::uint32_t id) {
    if (id >= entries_.size() || !entries_[id].present) return;
    Entry& entry = entries_[id];
    entry.present = false;
    if (entry.oversized) {
        std::erase(oversized_, id);
        return;
    }
    for (int x = entry.cells.x0; x <= entry.cells.x1; ++x) {
        for (int z = entry.cells.z0; z <= entry.cells.z1; ++z) {
            std::vector<std::uint32_t>& ids = *CellAt(x, z);
            const auto found = std::find(ids.begin(), ids.end(), id);
            if (found == ids.end()) continue;
            *found = ids.back();
            ids.pop_back();
        }
    }
}

void QueryGrid::NextStamp() {
    if (++stamp_ != 0) return;
    // After four billion queries the stamps wrap; forget the old ones.
    for (Entry& entry : entries_)
        entry.stamp = 0;
    // Skips 0, the value of the cleared entries, so none looks already visited.
    stamp_ = 1;
}

}  // namespace engine
