#pragma once
// One sampled value of an animation track, handed to the setter bound to the track's property.
// Which member carries the value follows from the track's keys: numbers fill `number`,
// three-number arrays fill `vector`, strings fill `text` and booleans fill `flag`.
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct AnimatedValue {
    float number = 0.0f;
    Vector3 vector{0.0f};
    // For sprite tracks: the picture's resource path, "<sheet>/<picture name>" (the bare
    // picture name when the track names no sheet).
    std::string text;
    bool flag = false;
};

}  // namespace engine
