#pragma once
// Fades, disables or lets the pointer through a whole subtree at once (popups fading in,
// a loading overlay that must not swallow taps once hidden).
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup final : public ComponentOf<CanvasGroup> {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Stops the groups above from affecting this subtree.
    bool ignoreParentGroups = false;

    // Whether the groups from `object` up allow selectables there to react.
    static bool AllowsInteraction(const GameObject& object);

  protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace engine
