#pragma once
// The keys of one animated property on one object of an animated hierarchy. The kind of the
// first key's value decides how the track reads: numbers and [x, y, z] arrays interpolate
// linearly between keys, strings and booleans hold each key's value until the next key.
// Before the first key the first value holds, after the last key the last value holds.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimatedValue.h"

namespace engine {

class AnimationTrack {
  public:
    enum class ValueKind { Number, Vector, Text, Flag };
    struct Key {
        float time = 0.0f;
        AnimatedValue value;
    };

    // `frameRate` turns keys given by "frame" into times. Throws std::runtime_error on bad data.
    static AnimationTrack FromJson(const nlohmann::json& track, float frameRate);

    // Relative to the animated object: "" is the object itself, "Body/Gun" a descendant.
    const std::string& path() const { return path_; }
    const std::string& property() const { return property_; }
    ValueKind kind() const { return kind_; }
    float lastKeyTime() const { return keys_.back().time; }

    AnimatedValue Sample(float time) const;

  private:
    std::string path_;
    std::string property_;
    ValueKind kind_ = ValueKind::Number;
    std::vector<Key> keys_;
};

}  // namespace engine
