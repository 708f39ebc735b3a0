/*
 * Turns a clip's JSON into tracks and time-sorted events, then tells a playing state which pose to
 * write and which events it has passed. The clip keeps no playback position, so several animators
 * can share one. The caller holds the elapsed time: ClipTime folds it into the clip for Apply,
 * while EventsCrossed takes it unfolded, because it has to count passes through a loop.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/anim/AnimationBindings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Apply meets the same unbound track on each step, so the set limits the warning to one per
// property name.
void ReportUnbound(const std::string& property) {
    static std::set<std::string> reported;
    if (reported.insert(property).second)
        Log::Warning("animation property '", property, "' has no registered setter; its tracks do nothing");
}

}  // namespace

AnimationClip AnimationClip::FromJson(std::string name, const nlohmann::json& clip) {
    AnimationClip result;
    result.name_ = std::move(name);
    result.loop_ = clip.value("loop", false);
    result.frameRate_ = clip.value("frameRate", 60.0f);
    if (result.frameRate_ <= 0.0f)
        throw std::runtime_error("clip " + result.name_ + ": frameRate must be > 0");
    float lastTime = 0.0f;
    for (const auto& track : clip.value("tracks", nlohmann::json::array())) {
        result.tracks_.push_back(AnimationTrack::FromJson(track, result.frameRate_));
        lastTime = std::max(lastTime, result.tracks_.back().lastKeyTime());
    }
    for (const auto& event : clip.value("events", nlohmann::json::array())) {
        // Frame 6 at a frameRate of 12 becomes 0.5 seconds. When an event has both "frame" and
        // "time", the frame wins.
        const float time = event.contains("frame") ? event.at("frame").get<float>() / result.frameRate_
                                                   : event.at("time").get<float>();
        result.events_.push_back({time, event.at("function").get<std::string>()});
        lastTime = std::max(lastTime, time);
    }
    // EventsCrossed walks the events in stored order, so they must be sorted; the stable sort
    // keeps file order for events at the same time.
    std::stable_sort(result.events_.begin(), result.events_.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    result.length_ = clip.value("length", lastTime);
    if (result.length_ < 0.0f) throw std::runtime_error("clip " + result.name_ + ": negative length");
    return result;
}

float AnimationClip::ClipTime(double elapsed) const {
    // Guards the fmod below, which gives NaN for a zero length.
    if (length_ <= 0.0f) return 0.0f;
    if (!loop_) return static_cast<float>(std::min<double>(elapsed, length_));
    return static_cast<float>(std::fmod(elapsed, static_cast<double>(length_)));
}

void AnimationClip::Apply(GameObject& root, float time) const {
    for (const AnimationTrack& track : tracks_) {
        GameObject* target = &root;
        if (!track.path().empty()) {
            Transform* found = root.transform()->Find(track.path());
            // A path with no matching object skips that track silently, and the remaining tracks
            // still apply.
            if (!found) continue;
            target = found->gameObject();
        }
        const AnimationBindings::Setter* setter = AnimationBindings::Find(track.property());
        if (!setter) {
            ReportUnbound(track.property());
            continue;
        }
        (*setter)(*target, track.Sample(time));
    }
}

std::vector<const AnimationClip::Event*> AnimationClip::EventsCrossed(double from, double to,
                                                                      bool includeFrom) const {
    std::vector<const Event*> crossed;
    if (events_.empty() || to < from) return crossed;
    // A clip that does not loop stops at its end, and so do its events.
    const double until = loop_ ? to : std::min<double>(to, length_);
    const auto passed = [&](double at) { return (at > from || (includeFrom && at == from)) && at <= until; };
    if (!loop_ || length_ <= 0.0f) {
        for (const Event& event : events_)
            if (passed(event.time)) crossed.push_back(&event);
        return crossed;
    }
    const double length = length_;
    // Event times are shifted by whole passes. With length 0.5, going from 0.4 to 1.1 covers
    // passes 0 to 2, so an event at 0.25 is tried at 0.25, 0.75 and 1.25 and fires once, at 0.75.
    // Events beyond the length are skipped, as their shifted time would fall inside a later pass.
    for (double pass = std::floor(from / length); pass <= std::floor(to / length); ++pass)
        for (const Event& event : events_)
            if (event.time <= length_ && passed(pass * length + event.time)) crossed.push_back(&event);
    return crossed;
}

}  // namespace engine
