#pragma once
// An animation state machine read from JSON at a resource path (e.g.
// "Animations/SmallGun/SmallGun" → assets/Animations/SmallGun/SmallGun.json). One layer:
//
// {
//   "parameters": [
//     {"name": "Move", "type": "bool", "default": false},     // bool | float | int | trigger
//     {"name": "MoveSpeed", "type": "float", "default": 0}
//   ],
//   "defaultState": "Idle",                                   // optional: the first state
//   "states": [
//     {"name": "Idle", "clip": "Idle", "speed": 1}            // clip and speed optional
//   ],
//   "transitions": [
//     {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Move", "mode": "if"}]},
//     {"from": "Any State", "to": "Shoot", "conditions": [{"parameter": "Shoot"}]},
//     {"from": "Shoot", "to": "Idle", "exitTime": 1.0},
//     {"from": "Walk", "to": "Run", "conditions": [{"parameter": "MoveSpeed", "mode": "greater",
//                                                  "threshold": 0.5}]}
//   ],
//   "clips": {
//     "Idle": {
//       "length": 0.5, "loop": true, "frameRate": 12,         // length defaults to the last key
//       "tracks": [
//         {"path": "UpperBody", "property": "sprite", "sheet": "Sprites/Player/Viktor/SG_Aim",
//          "keys": [{"frame": 0, "value": "SG_Idle_0"}, {"frame": 3, "value": "SG_Idle_1"}]},
//         {"path": "", "property": "scale",
//          "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.25, "value": [1.1, 1.1, 1]}]}
//       ],
//       "events": [{"time": 0.5, "function": "Disable_This_Object"}]
//     }
//   }
// }
//
// Condition modes: "if" (bool true or trigger set; the default), "ifNot" (bool false),
// "greater" / "less" (float or int against "threshold"), "equals" / "notEqual" (int).
// Each step at most one transition fires: "Any State" transitions first, then those of the
// current state, in file order. A transition fires when all its conditions hold and, when it
// has an "exitTime", once the state's normalized time (which keeps growing through loops)
// has reached it. A transition without conditions needs an exit time. The triggers in the
// conditions of the transition that fires are consumed. "Any State" transitions do not
// re-enter the state they lead to unless "canTransitionToSelf" is true. Switches are
// instant: there is no blending. A state without a clip counts time against one second.
// Track properties and key values are described in AnimationTrack.h and AnimationBindings.h.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimatorController {
  public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Float;
        float defaultValue = 0.0f;  // bools and triggers as 0 or 1
    };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        int parameter = 0;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0.0f;
    };
    struct Transition {
        int to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 0.0f;
        bool canTransitionToSelf = false;
    };
    struct State {
        std::string name;
        int clip = -1;
        float speed = 1.0f;
        std::vector<Transition> transitions;
    };

    static constexpr std::string_view kAnyState = "Any State";

    // Cached by path; nullptr and a log line when missing or malformed.
    static std::shared_ptr<const AnimatorController> Load(std::string_view path);
    // Reads a controller from JSON text; `name` only labels log lines.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view json, std::string_view name);
    static void Unload();

    const std::string& name() const { return name_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& anyStateTransitions() const { return anyStateTransitions_; }
    int defaultState() const { return defaultState_; }
    // -1 when there is none by that name.
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;
    const AnimationClip* ClipOf(const State& state) const {
        return state.clip < 0 ? nullptr : &clips_[static_cast<std::size_t>(state.clip)];
    }

  private:
    void Read(const nlohmann::json& root);
    Transition ReadTransition(const nlohmann::json& transition) const;

    std::string name_;
    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> anyStateTransitions_;
    std::vector<AnimationClip> clips_;
    int defaultState_ = 0;
};

}  // namespace engine
