#pragma once
// A named animation: keyed tracks over the animated hierarchy and events that call methods
// by name on the components of the animated object. Clips live inside their controller's
// file (see AnimatorController.h for the format).
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationTrack.h"

namespace engine {

class GameObject;

class AnimationClip {
  public:
    struct Event {
        float time = 0.0f;
        std::string function;
    };

    // Throws std::runtime_error on bad data.
    static AnimationClip FromJson(std::string name, const nlohmann::json& clip);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    float frameRate() const { return frameRate_; }
    const std::vector<AnimationTrack>& tracks() const { return tracks_; }
    const std::vector<Event>& events() const { return events_; }

    // Where in the clip a state that has played for `elapsed` seconds is: wrapped when the
    // clip loops, held at the end when it does not.
    float ClipTime(double elapsed) const;
    // Writes every track's value at clip time `time` to the objects under `root`.
    void Apply(GameObject& root, float time) const;
    // The events passed while the state's elapsed time went from `from` to `to`, in order,
    // once per pass through the clip. An event exactly at `from` counts only when
    // `includeFrom` (the state has just begun), so a time-0 event fires on entry.
    std::vector<const Event*> EventsCrossed(double from, double to, bool includeFrom) const;

  private:
    std::string name_;
    float length_ = 0.0f;
    bool loop_ = false;
    float frameRate_ = 60.0f;
    std::vector<AnimationTrack> tracks_;
    std::vector<Event> events_;  // by time
};

}  // namespace engine
