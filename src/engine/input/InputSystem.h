#pragma once
// Feeds Input in the frame's input phase: starts the frame's state, then lets each source
// add its events in the order the sources were added.
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/InputSource.h"

namespace engine {

class InputSystem final : public SceneSystem {
  public:
    explicit InputSystem(const Scene& scene) : scene_(scene) {}
    void AddSource(std::shared_ptr<InputSource> source) { sources_.push_back(std::move(source)); }
    void Input() override;

  private:
    const Scene& scene_;
    std::vector<std::shared_ptr<InputSource>> sources_;
};

}  // namespace engine
