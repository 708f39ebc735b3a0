/*
 * Lets an animation clip switch off its animator, or deactivate or destroy the object it plays on,
 * through methods exposed by name in one table.
 */
#include "game/combat/GeneralAnimEvents.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

const engine::MethodTable* GeneralAnimEvents::Methods() const {
    // Built once and shared by all instances; the strings are the lookup names, so renaming one
    // breaks whatever still uses the old name.
    static const engine::MethodTable table =
        engine::MethodTable()
            .Add("Disable_Animator_Component", &GeneralAnimEvents::Disable_Animator_Component)
            .Add("Disable_This_Object", &GeneralAnimEvents::Disable_This_Object)
            .Add("Destroy_This_Object", &GeneralAnimEvents::Destroy_This_Object);
    return &table;
}

// An object without an animator is left as it is.
void GeneralAnimEvents::Disable_Animator_Component() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
}

void GeneralAnimEvents::Disable_This_Object() {
    gameObject()->SetActive(false);
}

void GeneralAnimEvents::Destroy_This_Object() {
    engine::Destroy(gameObject());
}

}  // namespace game
