/*
 * Reads one track's keys from JSON and samples them at a clip time. FromJson settles what Sample
 * depends on: at least one key, one kind of value throughout, and keys sorted by time. Sample then
 * needs just a binary search and, for numbers and vectors, a linear blend.
 */
#include "engine/anim/AnimationTrack.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {
namespace {

AnimationTrack::ValueKind KindOf(const nlohmann::json& value) {
    if (value.is_boolean()) return AnimationTrack::ValueKind::Flag;
    if (value.is_string()) return AnimationTrack::ValueKind::Text;
    if (value.is_number()) return AnimationTrack::ValueKind::Number;
    if (value.is_array() && value.size() == 3) return AnimationTrack::ValueKind::Vector;
    throw std::runtime_error("key value must be a number, [x, y, z], a string or a boolean");
}

AnimatedValue ReadValue(const nlohmann::json& value, AnimationTrack::ValueKind kind,
                        const std::string& sheet) {
    // Checked before reading, so a mixed track fails to load instead of leaving default values in
    // some keys. Whole and fractional numbers are the same kind and may be mixed.
    if (KindOf(value) != kind) throw std::runtime_error("keys of one track must share one kind of value");
    AnimatedValue out;
    switch (kind) {
        case AnimationTrack::ValueKind::Number:
            out.number = value.get<float>();
            break;
        case AnimationTrack::ValueKind::Vector:
            out.vector = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
            break;
        case AnimationTrack::ValueKind::Text: {
            const auto picture = value.get<std::string>();
            // The path is joined once at load, so sampling returns it complete.
            out.text = sheet.empty() ? picture : sheet + "/" + picture;
            break;
        }
        case AnimationTrack::ValueKind::Flag:
            out.flag = value.get<bool>();
            break;
    }
    return out;
}

}  // namespace

AnimationTrack AnimationTrack::FromJson(const nlohmann::json& track, float frameRate) {
    AnimationTrack result;
    result.path_ = track.value("path", "");
    result.property_ = track.at("property").get<std::string>();
    const std::string sheet = track.value("sheet", "");
    const auto& keys = track.at("keys");
    // Sample and lastKeyTime read a key without checking that one exists, so an empty track must
    // not get past here.
    if (!keys.is_array() || keys.empty())
        throw std::runtime_error("track " + result.property_ + " on '" + result.path_ + "' has no keys");
    // The first key in the file sets the kind, even if sorting later moves it.
    result.kind_ = KindOf(keys.front().at("value"));
    for (const auto& key : keys) {
        const float time =
            key.contains("frame") ? key.at("frame").get<float>() / frameRate : key.at("time").get<float>();
        result.keys_.push_back({time, ReadValue(key.at("value"), result.kind_, sheet)});
    }
    // Two keys at the same time keep file order. Sample then takes the later one from that moment
    // on, which gives a sudden jump in value.
    std::stable_sort(result.keys_.begin(), result.keys_.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    return result;
}

AnimatedValue AnimationTrack::Sample(float time) const {
    // The first key after `time`; the one before it is the key in force.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Key& key) { return t < key.time; });
    if (next == keys_.begin()) return next->value;
    const Key& before = *(next - 1);
    const bool holds = kind_ == ValueKind::Text || kind_ == ValueKind::Flag;
    if (next == keys_.end() || holds) return before.value;
    // The search guarantees before.time <= time < next->time, so the divisor is above zero.
    // Between 1 at 0 s and 3 at 0.5 s, time 0.125 gives t = 0.25 and the number 1.5.
    const float t = (time - before.time) / (next->time - before.time);
    AnimatedValue out;
    // Both members are blended whatever the kind; the one the track does not use is zero in both
    // keys and stays zero.
    out.number = before.value.number + (next->value.number - before.value.number) * t;
    out.vector = before.value.vector + (next->value.vector - before.value.vector) * t;
    return out;
}

}  // namespace engine
