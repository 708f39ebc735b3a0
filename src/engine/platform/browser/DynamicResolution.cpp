#include "engine/platform/browser/DynamicResolution.h"

#include <algorithm>

namespace engine {
namespace {

// Fractions of the device's pixel ratio, each about two thirds of the pixels of the one
// before; below half a canvas pixel per CSS pixel the picture would be a smear.
constexpr double kSteps[] = {1.0, 0.82, 0.68, 0.56, 0.46, 0.38, 0.31};
constexpr double kLowestRatio = 0.5;

// A window of frames is judged at once; at 60 Hz this one is two thirds of a second.
constexpr int kWindow = 40;
// Frames that missed by half a budget or more; vsync makes a missed frame a whole one late.
constexpr double kLateFactor = 1.5;
// One more late frame than this in a window steps down at once: a p95 within budget leaves
// room for one in twenty, and a slow step should not cost a whole window of them.
constexpr int kLateAllowed = 1;
// A frame this long is a stall (a level loading, the tab in the background), not drawing.
constexpr double kStallMs = 250.0;
// A frame whose own work jumps a whole budget above the usual is a hitch: a picture decoded on
// its first use, a level being built. No sharpness would have kept it on time. Work that stays
// that high for this many frames in a row is the new usual, and is judged.
constexpr int kHitchRun = 8;
// How fast the usual work follows the frames (a share of each frame's difference).
constexpr double kUsualRate = 0.1;
// The frames right after a change carry the resize itself.
constexpr int kSettleFrames = 3;
// Calm windows before trying a sharper step; doubled each time a try does not hold through
// its trial (a step that only just fits fails now and then, and each failure costs frames).
constexpr int kFirstPatience = 3;
constexpr int kTrialWindows = 3;
constexpr int kLongestPatience = 48;
// The share of the budget the game's own work may take at the sharper step.
constexpr double kWorkShare = 0.7;
// Past this share of the budget the game's own work (drawing in software, above all) leaves the
// browser too little of the frame: frames then miss now and then, one at a time, which the late
// count alone is slow to see. Above kWorkShare, so that a step up that fits does not come back.
constexpr double kWorkLimit = 0.75;

}  // namespace

DynamicResolution::DynamicResolution(double deviceRatio, double budgetMs)
    : budgetMs_(budgetMs), patience_(kFirstPatience) {
    if (!(deviceRatio > 0.0)) deviceRatio = 1.0;
    for (const double step : kSteps) {
        const double ratio = deviceRatio * step;
        if (!ratios_.empty() && ratio < std::min(kLowestRatio, deviceRatio)) break;
        ratios_.push_back(ratio);
    }
}

bool DynamicResolution::NoteFrame(double intervalMs, double workMs) {
    if (intervalMs >= kStallMs) return false;
    if (settle_ > 0) {
        --settle_;
        return false;
    }
    if (Hitch(workMs)) return false;
    ++frames_;
    workMs_ += workMs;
    if (intervalMs > budgetMs_ * kLateFactor) ++late_;

    if (late_ > kLateAllowed) {
        frames_ = late_ = 0;
        workMs_ = 0.0;
        return Step_Down();
    }
    if (frames_ < kWindow) return false;

    const double meanWorkMs = workMs_ / frames_;
    const bool calm = late_ == 0;
    frames_ = late_ = 0;
    workMs_ = 0.0;
    if (meanWorkMs > budgetMs_ * kWorkLimit && level_ + 1 < static_cast<int>(ratios_.size())) return Step_Down();
    if (trial_ > 0) --trial_;
    if (!calm || level_ == 0) {
        calm_ = 0;
        return false;
    }
    if (++calm_ < patience_ || !RoomAbove(meanWorkMs)) return false;
    calm_ = 0;
    trial_ = kTrialWindows;
    Move(-1);
    return true;
}

bool DynamicResolution::Step_Down() {
    calm_ = 0;
    // A sharper step that did not hold is tried again only after a longer calm.
    if (trial_ > 0) patience_ = std::min(kLongestPatience, patience_ * 2);
    trial_ = 0;
    if (level_ + 1 >= static_cast<int>(ratios_.size())) return false;
    Move(+1);
    return true;
}

bool DynamicResolution::Hitch(double workMs) {
    const bool jump = usualWorkMs_ >= 0.0 && workMs > usualWorkMs_ + budgetMs_;
    if (jump && ++hitchRun_ < kHitchRun) return true;
    hitchRun_ = 0;
    usualWorkMs_ = usualWorkMs_ < 0.0 || jump ? workMs : usualWorkMs_ + kUsualRate * (workMs - usualWorkMs_);
    return false;
}

bool DynamicResolution::RoomAbove(double meanWorkMs) const {
    const double growth = ratios_[level_ - 1] / ratios_[level_];
    return meanWorkMs * growth * growth <= budgetMs_ * kWorkShare;
}

void DynamicResolution::Move(int step) {
    level_ += step;
    settle_ = kSettleFrames;
}

}  // namespace engine
