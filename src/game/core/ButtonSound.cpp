/*
 * Adds a click listener on Awake that reads soundId at each click; it holds a Ref and stays quiet
 * once this component is gone.
 */
#include "game/core/ButtonSound.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/SoundManager.h"

namespace game {

void ButtonSound::Awake() {
    engine::Button* button = GetComponent<engine::Button>();
    if (!button) return;
    button->onClick.AddListener([self = engine::Ref<ButtonSound>(this)] {
        SoundManager* sounds = SoundManager::inst.Get();
        if (sounds && self) sounds->Play(self->soundId, false, 0.0f);
    });
}

}  // namespace game
