#pragma once
// How sharp the browser's canvas draws, chosen by the frame time. A phone's GPU fills the
// canvas at the screen's full pixel ratio with time to spare and stays there; a browser that
// draws on the CPU (no GPU, or one emulated in software) cannot fill a phone's millions of
// pixels sixty times a second, so the canvas backing steps down until frames fit the budget,
// and tries back up now and then. The page scales the canvas to the same place on screen, so
// the layout never changes, only the sharpness.
#include <vector>

namespace engine {

class DynamicResolution {
  public:
    // `deviceRatio` is the screen's pixels per CSS pixel; the budget is one frame at 60 Hz.
    explicit DynamicResolution(double deviceRatio, double budgetMs = 1000.0 / 60.0);

    // The time since the previous frame, and what the game's own work on that frame took
    // (update and drawing calls; in software that includes filling the pixels). True when the
    // pixel ratio to draw at has changed.
    bool NoteFrame(double intervalMs, double workMs);

    // Canvas pixels per CSS pixel to draw at now: the device's ratio or a step below it.
    double pixelRatio() const { return ratios_[level_]; }
    bool sharp() const { return level_ == 0; }

  private:
    void Move(int step);
    // Ends a trial that did not hold (or calm that was not), then one step blurrier if there is
    // one; true when the ratio changed.
    bool Step_Down();
    // The frame is a hitch, left out of the judging; follows the usual work otherwise.
    bool Hitch(double workMs);
    // The game's own work, grown by the pixels of the next sharper step, still leaves room.
    bool RoomAbove(double meanWorkMs) const;

    std::vector<double> ratios_;
    double budgetMs_;
    int level_ = 0;
    int frames_ = 0;      // frames judged in the current window
    int late_ = 0;        // of those, frames that missed the budget
    double workMs_ = 0.0; // the game's own work over the window
    int settle_ = 0;      // frames after a change that are not judged (the resize itself)
    int calm_ = 0;        // windows in a row without a late frame
    int patience_ = 0;    // calm windows to wait before trying a sharper step
    int trial_ = 0;       // windows left in which a try upwards may still fail
    double usualWorkMs_ = -1.0;  // the game's own work on an ordinary frame (none yet: below 0)
    int hitchRun_ = 0;    // hitches in a row just before this frame
};

}  // namespace engine
