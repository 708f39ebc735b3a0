#pragma once
// Steps the scene's animators in the frame's animation phase. Animators join when they are
// enabled on an active object and leave when switched off, so the phase never walks the scene.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

class Animator;

class AnimationSystem final : public SceneSystem {
  public:
    static AnimationSystem& Of(Scene& scene) { return scene.GetOrAddSystem<AnimationSystem>(); }

    void Add(Animator& animator);
    void Remove(const Animator& animator);
    std::size_t animatorCount() const { return animators_.size(); }

    void Animate(float dt) override;

  private:
    std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
