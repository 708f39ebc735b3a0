#pragma once
// The page the game runs in, as a phone app's surroundings: its size on screen, whether it is
// showing, the history back (the phone's back gesture), the network, links and the clipboard.
// The page's script (the shell) lays the canvas out; this side reads and answers it.
#include <string>
#include <vector>

namespace engine {

class BrowserPage {
  public:
    // Hooks the page's events; once, before the first frame.
    static void Install();

    // The canvas's size on screen in CSS pixels, as the page's layout wants it.
    static void CanvasSize(int& width, int& height);
    // The screen's pixels per CSS pixel.
    static double PixelRatio();
    // The game draws in software rather than through WebGL: the browser's WebGL runs on an
    // emulated GPU (or a benchmark pinned the choice).
    static bool DrawsInSoftware();
    // A benchmark pinned the canvas at the screen's full pixel ratio.
    static bool PinnedSharp();
    static bool IsHidden();
    // True once per history back (or browser back button) since the last call.
    static bool TakeBackPress();
    static bool IsOnline();
    // The player told this browser to refuse the site's notifications.
    static bool NotificationsRefused();
    // The page address's query as command-line words: "?offline&seed=3" is --offline --seed 3.
    static std::vector<std::string> QueryArguments();

    static bool OpenUrl(const std::string& url);
    static bool CopyText(const std::string& text);

    // What the last frame cost the game itself (update and drawing calls), for the page's
    // benchmark to set beside the frame rate the browser reached.
    static void NoteFrameCost(double milliseconds);

    // The game's first picture is on the canvas: the page's own launch picture can go, and
    // the launch time is marked for the benchmark.
    static void FirstFrameShown();

    // The game has quit: leave the page the way the back gesture came, or say it has closed.
    static void Leave();
};

}  // namespace engine
