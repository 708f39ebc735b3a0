/*
 * Resets Input's frame state before any source feeds it, all with one clock time.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"

namespace engine {

void InputSystem::Input() {
    engine::Input::BeginFrame();
    const double time = scene_.clock().time;
    for (const auto& source : sources_)
        source->Feed(time);
}

}  // namespace engine
