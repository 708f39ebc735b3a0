#pragma once
// Runs an AnimatorController on its object. The scene's AnimationSystem steps every enabled
// animator of an active object once per frame, in the animation phase (after tweens, before
// LateUpdate): it picks a transition, advances the state's time, writes the clip's tracks and
// then fires the clip events passed this frame by calling the named methods on this object's
// components. Components that must see the animated result (a picture swap) use LateUpdate.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public ComponentOf<Animator> {
  public:
    // Multiplies every state's speed.
    float speed = 1.0f;

    // Parameters return to their defaults and the default state starts at the next step.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Unknown names are ignored (with a debug line), as a shared controller may lack some.
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // A trigger reads as a bool: set until a transition consumes it.
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;

    // Jumps to the state and restarts it at normalized time 0.
    void Play(std::string_view stateName);
    // Empty before the first step.
    std::string_view currentStateName() const;
    bool IsInState(std::string_view stateName) const { return currentStateName() == stateName; }
    // Elapsed time over the clip length; keeps growing past 1 (a looping clip's loop count).
    float normalizedTime() const;

    void Step(float dt);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }

  private:
    const AnimatorController::State& state() const {
        return controller_->states()[static_cast<std::size_t>(state_)];
    }
    int ParameterIndex(std::string_view name) const;
    void SetValue(std::string_view name, float value);
    float Value(std::string_view name) const;
    bool ConditionsHold(const AnimatorController::Transition& transition) const;
    bool TakeTransition();
    void Enter(int state);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    int state_ = -1;
    double elapsed_ = 0.0;
    bool justEntered_ = false;
};

}  // namespace engine
