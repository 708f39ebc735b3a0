#pragma once
// Clicks reach a screen or popup through a reference to its live copy: wired on the template,
// a copy's buttons would call the template, and a click after the owner is gone does nothing.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

template <class Owner>
void Wire_Button(engine::Button* button, Owner* owner, void (Owner::*handler)()) {
    if (!button) return;
    button->onClick.AddListener([self = engine::Ref<Owner>(owner), handler] {
        if (self) (self.Get()->*handler)();
    });
}

// The button on `object`, when it has one.
template <class Owner>
void Wire_Button(engine::GameObject* object, Owner* owner, void (Owner::*handler)()) {
    Wire_Button(object ? object->GetComponent<engine::Button>() : nullptr, owner, handler);
}

template <class Target, class Owner>
void Wire_Button(const engine::Ref<Target>& target, Owner* owner, void (Owner::*handler)()) {
    Wire_Button(target.Get(), owner, handler);
}

}  // namespace game
