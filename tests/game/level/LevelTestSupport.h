#pragma once
// Small fixtures for the level tests: a scratch assets folder that the resource loader reads
// from, an environment variable set for one test, and footprints compared as sets of boxes.
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "EnvironmentOverride.h"
#include "engine/assets/Resources.h"
#include "game/level/LevelData.h"
#include "game/level/ObstaclePieces.h"

namespace game::testing {

class ScratchAssets {
  public:
    ScratchAssets() : previousRoot_(engine::Resources::Root()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "zandrel-level-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        root_ = pattern;
        engine::Resources::SetRoot(root_);
    }
    ~ScratchAssets() {
        engine::Resources::SetRoot(previousRoot_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;

    void Write(const std::string& relativeFile, const std::string& text) const {
        const auto file = root_ / relativeFile;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

  private:
    std::filesystem::path previousRoot_;
    std::filesystem::path root_;
};

using zandrel_test::EnvironmentOverride;

// A box as numbers that compare equal for equal solids: the yaw folded into the extents
// (pieces turn in quarter turns), everything rounded to a thousandth.
using CanonicalBox = std::array<long, 6>;

inline CanonicalBox Canonical(const WorldBox& box) {
    const double quarterTurns = std::round(box.yawDegrees / 90.0);
    if (std::abs(box.yawDegrees - quarterTurns * 90.0) > 1e-3)
        throw std::invalid_argument("yaw not a quarter turn");
    const bool swapped = static_cast<long>(std::abs(quarterTurns)) % 2 == 1;
    const auto milli = [](double value) { return std::lround(value * 1000.0); };
    return {milli(box.centreX),
            milli(box.centreZ),
            milli(swapped ? box.halfZ : box.halfX),
            milli(swapped ? box.halfX : box.halfZ),
            milli(box.bottom),
            milli(box.top)};
}

inline std::vector<CanonicalBox> CanonicalSet(const std::vector<WorldBox>& boxes) {
    std::vector<CanonicalBox> result;
    for (const auto& box : boxes)
        result.push_back(Canonical(box));
    std::sort(result.begin(), result.end());
    return result;
}

// The reflection of solids across the vertical line x = middle.
inline std::vector<WorldBox> ReflectedAcross(std::vector<WorldBox> boxes, float middle) {
    for (auto& box : boxes) {
        box.centreX = 2.0f * middle - box.centreX;
        box.yawDegrees = -box.yawDegrees;
    }
    return boxes;
}

inline std::vector<WorldBox> ObstacleBoxes(const LevelData& level) {
    std::vector<WorldBox> boxes;
    for (const auto& obstacle : level.obstacle) {
        const auto* shape = ObstaclePieces::FindObstacle(obstacle.name);
        if (!shape) throw std::invalid_argument("unknown obstacle " + obstacle.name);
        const auto placed = ObstaclePieces::PlaceObstacle(*shape, static_cast<float>(obstacle.position.x),
                                                          static_cast<float>(obstacle.position.z),
                                                          static_cast<float>(obstacle.rotation.y));
        boxes.insert(boxes.end(), placed.begin(), placed.end());
    }
    return boxes;
}

}  // namespace game::testing
