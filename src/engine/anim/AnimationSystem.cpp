#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"

namespace engine {

void AnimationSystem::Add(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
        animators_.emplace_back(&animator);
}

void AnimationSystem::Remove(const Animator& animator) {
    std::erase_if(animators_, [&](const Ref<Animator>& a) { return a.Get() == &animator || !a; });
}

void AnimationSystem::Animate(float dt) {
    // Events may switch animators off or on; those joining now start next frame.
    const std::vector<Ref<Animator>> stepping = animators_;
    for (const Ref<Animator>& animator : stepping)
        if (animator && animator->isActiveAndEnabled()) animator->Step(dt);
}

}  // namespace engine
