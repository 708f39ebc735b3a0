#pragma once
// Where a picture is opaque, translucent or empty, row by row, as runs of pixels. Cached
// scenery layers are mostly one or the other: with their runs at hand, compositing copies
// the opaque runs whole, blends only the translucent ones and never reads the empty rest.
#include <cstdint>
#include <vector>

namespace engine {

class OpacityRuns {
  public:
    struct Run {
        int begin, end;  // columns, half-open
        bool opaque;     // else translucent: needs blending
    };

    // Rebuilds the runs of `pixels` (RGBA8, `width` × `height`), keeping the buffers.
    void Build(const std::uint32_t* pixels, int width, int height);

    // Calls visit(begin, end, opaque) for the non-empty runs of `row` within [begin, end).
    template <class Visit>
    void ForEach(int row, int begin, int end, Visit&& visit) const {
        if (row < 0 || static_cast<std::size_t>(row) + 1 >= rowStart_.size()) return;
        for (std::size_t i = rowStart_[static_cast<std::size_t>(row)];
             i < rowStart_[static_cast<std::size_t>(row) + 1]; ++i) {
            const Run& run = runs_[i];
            if (run.end <= begin) continue;
            if (run.begin >= end) break;
            visit(run.begin < begin ? begin : run.begin, run.end > end ? end : run.end, run.opaque);
        }
    }

  private:
    std::vector<Run> runs_;
    std::vector<std::size_t> rowStart_;  // runs of row r: [rowStart_[r], rowStart_[r + 1])
};

}  // namespace engine
