#pragma once
// Something that turns the platform's events into Input calls once per frame: the window's
// event queue, or a script of timed taps and drags.
namespace engine {

class InputSource {
  public:
    virtual ~InputSource() = default;
    // `time` is the scene's game time of the frame being fed.
    virtual void Feed(double time) = 0;
};

}  // namespace engine
