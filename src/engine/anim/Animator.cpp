/*
 * Plays a shared, read-only controller, holding what differs per object: parameter values, the
 * current state and its elapsed time. Game code changes parameters or calls Play between steps;
 * Step then reads them to choose a transition, moves time on, applies the clip and sends its
 * events. States and parameters are held as indices into the controller's lists, so they have
 * meaning only for the controller they came from, and SetController resets them together.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// What a state without a clip counts its normalized time against.
constexpr double kEmptyStateLength = 1.0;

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // values_ runs parallel to the controller's parameters, one float for each, so it is rebuilt
    // with the controller. State -1 makes the next Step enter the default state.
    values_.clear();
    state_ = -1;
    elapsed_ = 0.0;
    if (!controller_) return;
    for (const auto& parameter : controller_->parameters())
        values_.push_back(parameter.defaultValue);
}

int Animator::ParameterIndex(std::string_view name) const {
    const int index = controller_ ? controller_->FindParameter(name) : -1;
    if (index < 0)
        Log::Debug("animator on ", gameObject() ? gameObject()->name : "?", " has no parameter ", name);
    return index;
}

void Animator::SetValue(std::string_view name, float value) {
    // Parameters of every type share this float storage, and the declared type is not checked:
    // SetFloat on a bool parameter stores the number as given.
    if (const int index = ParameterIndex(name); index >= 0) values_[static_cast<std::size_t>(index)] = value;
}

float Animator::Value(std::string_view name) const {
    const int index = ParameterIndex(name);
    return index < 0 ? 0.0f : values_[static_cast<std::size_t>(index)];
}

void Animator::SetBool(std::string_view name, bool value) {
    SetValue(name, value ? 1.0f : 0.0f);
}
void Animator::SetFloat(std::string_view name, float value) {
    SetValue(name, value);
}
void Animator::SetInteger(std::string_view name, int value) {
    SetValue(name, static_cast<float>(value));
}
void Animator::SetTrigger(std::string_view name) {
    SetValue(name, 1.0f);
}
void Animator::ResetTrigger(std::string_view name) {
    SetValue(name, 0.0f);
}
bool Animator::GetBool(std::string_view name) const {
    return Value(name) != 0.0f;
}
float Animator::GetFloat(std::string_view name) const {
    return Value(name);
}
int Animator::GetInteger(std::string_view name) const {
    // The cast drops the fraction, so a stored 2.9 reads as 2.
    return static_cast<int>(Value(name));
}

void Animator::Play(std::string_view stateName) {
    const int index = controller_ ? controller_->FindState(stateName) : -1;
    if (index < 0) {
        Log::Warning("animator on ", gameObject() ? gameObject()->name : "?", " has no state ", stateName);
        return;
    }
    // Parameters are left alone, so a trigger that is still set can move the animator out of this
    // state at the next Step.
    Enter(index);
}

std::string_view Animator::currentStateName() const {
    return state_ < 0 ? std::string_view() : std::string_view(state().name);
}

float Animator::normalizedTime() const {
    if (state_ < 0) return 0.0f;
    const AnimationClip* clip = controller_->ClipOf(state());
    const double length = clip ? clip->length() : kEmptyStateLength;
    // With a clip of 0.5 seconds, 1.25 elapsed seconds give 2.5. A zero-length clip counts as
    // finished, so an exit time of up to 1 is met at once.
    return length > 0.0 ? static_cast<float>(elapsed_ / length) : 1.0f;
}

void Animator::Enter(int index) {
    state_ = index;
    elapsed_ = 0.0;
    // Tells the next Step to include events lying exactly at the start time, which are otherwise
    // left out so that they do not fire twice.
    justEntered_ = true;
}

bool Animator::ConditionsHold(const AnimatorController::Transition& transition) const {
    using Mode = AnimatorController::ConditionMode;
    // An empty list holds, which leaves the exit time alone to decide. The indices were checked
    // when the controller was read, and values_ has an entry for each parameter.
    for (const auto& condition : transition.conditions) {
        const float value = values_[static_cast<std::size_t>(condition.parameter)];
        bool holds = false;
        switch (condition.mode) {
            case Mode::If:
                holds = value != 0.0f;
                break;
            case Mode::IfNot:
                holds = value == 0.0f;
                break;
            case Mode::Greater:
                holds = value > condition.threshold;
                break;
            case Mode::Less:
                holds = value < condition.threshold;
                break;
            case Mode::Equals:
                holds = value == condition.threshold;
                break;
            case Mode::NotEqual:
                holds = value != condition.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::TakeTransition() {
    const auto fires = [&](const AnimatorController::Transition& t, bool fromAnyState) {
        // Without this, a bool that stays true would restart the target state on each step, and
        // its clip would never get past the beginning.
        if (fromAnyState && t.to == state_ && !t.canTransitionToSelf) return false;
        // Time has not yet moved on in this Step, so this compares against the time reached by the
        // previous one.
        if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
        return ConditionsHold(t);
    };
    const AnimatorController::Transition* chosen = nullptr;
    for (const auto& t : controller_->anyStateTransitions())
        if (!chosen && fires(t, true)) chosen = &t;
    for (const auto& t : state().transitions)
        if (!chosen && fires(t, false)) chosen = &t;
    if (!chosen) return false;
    // Triggers named by transitions that were not chosen stay set and can fire in a later step.
    for (const auto& condition : chosen->conditions) {
        const auto index = static_cast<std::size_t>(condition.parameter);
        if (controller_->parameters()[index].type == AnimatorController::ParameterType::Trigger)
            values_[index] = 0.0f;
    }
    Enter(chosen->to);
    return true;
}

void Animator::Step(float dt) {
    if (!controller_ || !gameObject()) return;
    // An event handler may swap the controller; the clip being played must outlive it.
    const std::shared_ptr<const AnimatorController> playing = controller_;
    if (state_ < 0) Enter(controller_->defaultState());
    // Runs before time advances, so a newly entered state receives this step's dt. The default
    // state can be left here in the step that entered it, before its clip is applied or its time-0
    // events are sent.
    TakeTransition();

    const double from = elapsed_;
    // With dt 0.1, an animator speed of 2 and a state speed of 0.5, the state advances by 0.1
    // seconds.
    elapsed_ += static_cast<double>(dt) * speed * state().speed;
    // Copied and cleared before any handler runs, so a Play called from an event sets the flag
    // anew for the next Step.
    const bool includeFrom = justEntered_;
    justEntered_ = false;
    const AnimationClip* clip = playing->ClipOf(state());
    if (!clip) return;
    // The pose is written before events are sent, so handlers see the object as it is at the new
    // time.
    clip->Apply(*gameObject(), clip->ClipTime(elapsed_));
    // Handlers may change this animator's state or switch its object off; the events of this
    // pass were decided before any of them ran.
    for (const AnimationClip::Event* event : clip->EventsCrossed(from, elapsed_, includeFrom))
        gameObject()->SendMessage(event->function);
}

void Animator::OnEnable() {
    if (Scene* owner = scene(); owner && owner->IsLive()) AnimationSystem::Of(*owner).Add(*this);
}

void Animator::OnDisable() {
    // Looks for an existing system instead of calling Of, which would create one just to remove
    // from it.
    if (Scene* owner = scene()) {
        if (auto* system = owner->FindSystem<AnimationSystem>()) system->Remove(*this);
    }
}

}  // namespace engine
