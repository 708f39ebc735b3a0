/*
 * Loads animation state machines from JSON and keeps them in a cache by path. Load fetches the
 * text and passes it to Parse, which has Read fill a new controller and turns any failure into a
 * log line and a null result. Read resolves the names in the file to indices, so playback does not
 * look up states, clips or condition parameters by name when it follows a transition. Once
 * returned, a controller is const and can be shared between animators.
 */
#include "engine/anim/AnimatorController.h"

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using Cache = std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>;

// The transparent comparison of the map lets Load search by string_view without building a string.
Cache& LoadedControllers() {
    static Cache cache;
    return cache;
}

AnimatorController::ParameterType ReadParameterType(const std::string& type) {
    using T = AnimatorController::ParameterType;
    if (type == "float") return T::Float;
    if (type == "int") return T::Int;
    if (type == "bool") return T::Bool;
    if (type == "trigger") return T::Trigger;
    throw std::runtime_error("unknown parameter type '" + type + "'");
}

// Rejects pairs of mode and type that do not fit while loading, so Animator::ConditionsHold can
// compare without knowing the type. A trigger accepts "if" but not "ifNot", and a float has no
// "equals" or "notEqual".
AnimatorController::ConditionMode ReadConditionMode(const std::string& mode,
                                                    AnimatorController::ParameterType type) {
    using M = AnimatorController::ConditionMode;
    using T = AnimatorController::ParameterType;
    const bool flag = type == T::Bool || type == T::Trigger;
    if (mode == "if" && flag) return M::If;
    if (mode == "ifNot" && type == T::Bool) return M::IfNot;
    if (mode == "greater" && !flag) return M::Greater;
    if (mode == "less" && !flag) return M::Less;
    if (mode == "equals" && type == T::Int) return M::Equals;
    if (mode == "notEqual" && type == T::Int) return M::NotEqual;
    throw std::runtime_error("condition mode '" + mode + "' does not suit its parameter");
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
    Cache& cache = LoadedControllers();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto text = Resources::LoadText(path);
    if (!text) {
        Log::Error("animator controller not found: ", path);
        return nullptr;
    }
    auto controller = Parse(text->text, path);
    // Failures are not cached, so a later Load of the same path tries again and logs again.
    if (controller) cache.emplace(std::string(path), controller);
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view json,
                                                                    std::string_view name) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name_ = std::string(name);
    // Errors from the JSON library and from reading clips and tracks also end here. The
    // half-filled controller is dropped, so callers get a complete one or none.
    try {
        controller->Read(nlohmann::json::parse(json));
    } catch (const std::exception& e) {
        Log::Error("animator controller ", name, " is malformed: ", e.what());
        return nullptr;
    }
    return controller;
}

void AnimatorController::Unload() {
    // Drops the cache's references alone. Animators keep the controller they hold, and the next
    // Load of a path reads it afresh, giving a separate object.
    LoadedControllers().clear();
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    // The position found is also the parameter's slot in Animator's values. Parameter names are
    // not checked for duplicates; the first match is used.
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// The order matters: states look up clips by name, and conditions look up parameters. Transitions
// come last, so one may lead to a state listed anywhere in the file.
void AnimatorController::Read(const nlohmann::json& root) {
    for (const auto& p : root.value("parameters", nlohmann::json::array())) {
        Parameter parameter;
        parameter.name = p.at("name").get<std::string>();
        parameter.type = ReadParameterType(p.at("type").get<std::string>());
        // Bools become 1 or 0, the form in which Animator stores them; a parameter without a
        // default starts at 0.
        if (p.contains("default"))
            parameter.defaultValue = p["default"].is_boolean() ? (p["default"].get<bool>() ? 1.0f : 0.0f)
                                                               : p["default"].get<float>();
        parameters_.push_back(std::move(parameter));
    }

    std::map<std::string, int> clipIndex;
    // Kept in a named variable because items() refers to the object it is called on, and a
    // temporary would be gone before the loop body ran.
    const nlohmann::json clips = root.value("clips", nlohmann::json::object());
    for (const auto& [clipName, clip] : clips.items()) {
        // Taken before the push, so it is the index the clip is about to get: 0 for the first one.
        clipIndex[clipName] = static_cast<int>(clips_.size());
        clips_.push_back(AnimationClip::FromJson(clipName, clip));
    }

    for (const auto& s : root.at("states")) {
        State state;
        state.name = s.at("name").get<std::string>();
        // The reserved name marks transitions that start from any state, so a real state using it
        // could not have transitions of its own. A repeated name would be unreachable, as
        // FindState returns the first match.
        if (state.name == kAnyState || FindState(state.name) >= 0)
            throw std::runtime_error("state name '" + state.name + "' is reserved or used twice");
        state.speed = s.value("speed", 1.0f);
        if (s.contains("clip")) {
            auto it = clipIndex.find(s["clip"].get<std::string>());
            if (it == clipIndex.end()) throw std::runtime_error("state " + state.name + ": unknown clip");
            state.clip = it->second;
        }
        states_.push_back(std::move(state));
    }
    if (states_.empty()) throw std::runtime_error("no states");
    // Falls back to index 0, which exists because an empty list was rejected above. A name that
    // matches no state gives -1 and fails on the next check.
    defaultState_ = root.contains("defaultState") ? FindState(root["defaultState"].get<std::string>()) : 0;
    if (defaultState_ < 0) throw std::runtime_error("unknown default state");

    for (const auto& t : root.value("transitions", nlohmann::json::array())) {
        const auto from = t.at("from").get<std::string>();
        Transition transition = ReadTransition(t);
        // Stored apart from the states because Animator tests this list before the current state's
        // own transitions.
        if (from == kAnyState) {
            anyStateTransitions_.push_back(std::move(transition));
            continue;
        }
        const int state = FindState(from);
        if (state < 0) throw std::runtime_error("transition from unknown state '" + from + "'");
        states_[static_cast<std::size_t>(state)].transitions.push_back(std::move(transition));
    }
}

AnimatorController::Transition AnimatorController::ReadTransition(const nlohmann::json& t) const {
    Transition transition;
    const auto to = t.at("to").get<std::string>();
    transition.to = FindState(to);
    if (transition.to < 0) throw std::runtime_error("transition to unknown state '" + to + "'");
    // Presence counts, not the value: an "exitTime" of 0 is a real exit time and satisfies the
    // check at the end of this method.
    transition.hasExitTime = t.contains("exitTime");
    transition.exitTime = t.value("exitTime", 0.0f);
    transition.canTransitionToSelf = t.value("canTransitionToSelf", false);
    for (const auto& c : t.value("conditions", nlohmann::json::array())) {
        const auto parameterName = c.at("parameter").get<std::string>();
        Condition condition;
        condition.parameter = FindParameter(parameterName);
        if (condition.parameter < 0)
            throw std::runtime_error("condition on unknown parameter '" + parameterName + "'");
        // The type is needed because it decides which modes are allowed. An omitted mode means
        // "if", so a condition on a float or int must name its mode or loading fails.
        const ParameterType type = parameters_[static_cast<std::size_t>(condition.parameter)].type;
        condition.mode = ReadConditionMode(c.value("mode", "if"), type);
        condition.threshold = c.value("threshold", 0.0f);
        transition.conditions.push_back(condition);
    }
    // Such a transition would fire at the first chance, since an empty condition list counts as
    // holding, and its state would be left almost as soon as it was entered.
    if (transition.conditions.empty() && !transition.hasExitTime)
        throw std::runtime_error("transition to " + to + " has neither conditions nor an exit time");
    return transition;
}

}  // namespace engine
