#pragma once
// The window's events as input: mouse and fingers drive the primary pointer, keys map to
// KeyCode (Escape and the phone's back key alike), closing the window asks to quit and a
// resize updates Screen. Mouse events SDL makes up from touches are skipped so a finger
// counts once.
#include "engine/input/InputSource.h"

struct SDL_Window;

namespace engine {

class SdlEventSource final : public InputSource {
  public:
    explicit SdlEventSource(SDL_Window* window);
    void Feed(double time) override;
    bool quitRequested() const { return quitRequested_; }

  private:
    void RefreshScreenSize();

    SDL_Window* window_;
    float pixelScaleX_ = 1.0f;
    float pixelScaleY_ = 1.0f;
    int fingers_ = 0;
    bool quitRequested_ = false;
};

}  // namespace engine
