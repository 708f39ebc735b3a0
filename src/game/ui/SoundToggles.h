#pragma once
// The music and sound-effects switches shared by the popups that offer them: how a switch
// shows its setting, and what flipping each setting does.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

// The knob that matches the setting shows; the track takes the "on" knob's colour when on and
// stays plain white when off.
void ShowToggle(engine::Image* toggleBg, engine::GameObject* onTogglePoint,
                engine::GameObject* offTogglePoint, bool isOn);

// Flips the stored music setting and starts or stops the music of the screen showing at once.
void ToggleMusic();
// Flips the stored effects setting; effects already sounding play to their end.
void ToggleSoundEffects();

}  // namespace game
