/*
 * Paints a two-knob switch from a flag, and flips the two stored sound settings, handing each new
 * value to the sound manager if one is alive. Neither flip calls ShowToggle, so a switch on screen
 * has to be repainted separately.
 */
#include "game/ui/SoundToggles.h"

#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"

namespace game {

void ShowToggle(engine::Image* toggleBg, engine::GameObject* onTogglePoint,
                engine::GameObject* offTogglePoint, bool isOn) {
    if (onTogglePoint) onTogglePoint->SetActive(isOn);
    if (offTogglePoint) offTogglePoint->SetActive(!isOn);
    if (!toggleBg) return;
    const engine::Image* onKnob = onTogglePoint ? onTogglePoint->GetComponent<engine::Image>() : nullptr;
    // White also stands in for "on" when there is no on knob, or no Image on it to take the colour
    // from.
    toggleBg->color = isOn && onKnob ? onKnob->color : engine::Color::White();
}

void ToggleMusic() {
    // The property is written first, so the sound manager sees no change; the game manager
    // switches the music itself.
    SoundManager::IsMusicOn(!SoundManager::IsMusicOn());
    // Read back after the flip, so the calls below all get the new value.
    const bool on = SoundManager::IsMusicOn();
    if (SoundManager* sounds = SoundManager::inst.Get())
        sounds->SetSoundTypeOnOff(SoundManager::SoundType::Music, on);
    GameManager::Check_Home_BG_Music(on);
    GameManager::Check_GamePlay_BG_Music(on);
}

void ToggleSoundEffects() {
    SoundManager::IsSoundEffectsOn(!SoundManager::IsSoundEffectsOn());
    if (SoundManager* sounds = SoundManager::inst.Get())
        sounds->SetSoundTypeOnOff(SoundManager::SoundType::SoundEffect, SoundManager::IsSoundEffectsOn());
}

}  // namespace game
