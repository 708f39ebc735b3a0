#pragma once
// The size of what the player sees, in output pixels. The window (or the headless run) sets
// it; cameras, the UI and scripted input read it.
namespace engine {

class Screen {
  public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace engine
