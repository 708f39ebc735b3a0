/*
 * Climbs from the object towards the root until a group settles the answer; with no group
 * objecting, interaction is allowed.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        const CanvasGroup* group = t->gameObject()->GetComponent<CanvasGroup>();
        if (!group || !group->isActiveAndEnabled()) continue;
        // Tested before ignoreParentGroups, so a group with both set still blocks.
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) return true;
    }
    return true;
}

}  // namespace engine
