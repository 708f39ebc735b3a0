/*
 * Freezes a running level for as long as the popup object lives. Start raises the pause flag,
 * halts the enemies and parks the hero's agent; OnDestroy undoes the first two however the popup
 * goes away. The hero's walk is resumed only by CloseButton, from the agent and destination that
 * Start stored. The switch handlers change the sound settings and then redraw both switches from
 * SoundManager.
 */
#include "game/ui/PauseScreenController.h"

#include "engine/core/Scene.h"
#include "game/combat/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/ui/SoundToggles.h"
#include "game/widgets/WireButton.h"

namespace game {
namespace {

// A hero that is down (or already taken away with the level) keeps the enemies where they stand.
bool Hero_Is_Down() {
    const PlayerController* hero = engine::FindObjectOfType<PlayerController>();
    return !hero || hero->IsDie || hero->gameObject()->IsMarkedForDestroy();
}

}  // namespace

void PauseScreenController::Awake() {
    // Close and resume share one handler, so both restart the hero's walk.
    Wire_Button(musicButton, this, &PauseScreenController::OnMusicToggleClick);
    Wire_Button(soundButton, this, &PauseScreenController::OnSoundToggleClicl);
    Wire_Button(homeButton, this, &PauseScreenController::Home_Button);
    Wire_Button(closeButton, this, &PauseScreenController::CloseButton);
    Wire_Button(resumeButton, this, &PauseScreenController::CloseButton);
}

void PauseScreenController::Start() {
    if (GameManager* manager = GameManager::Inst()) manager->IsGamePause = true;
    GameManager::SetEnemyState(true);
    if (PlayerController* hero = engine::FindObjectOfType<PlayerController>()) {
        playerAgent = hero->agent;
        if (engine::NavMeshAgent* agent = playerAgent.Get()) {
            // The destination is read before the agent is switched off, because CloseButton has to
            // hand it back afterwards.
            destination = agent->destination();
            agent->SetEnabled(false);
        }
    }
    Refresh_Toggles();
}

void PauseScreenController::OnDestroy() {
    if (GameManager* manager = GameManager::Inst()) manager->IsGamePause = false;
    // The hero's death paused every enemy for good; a pause opened in the moment before the
    // game-over popup must not wake them again.
    if (!Hero_Is_Down()) GameManager::SetEnemyState(false);
}

void PauseScreenController::Refresh_Toggles() {
    ShowToggle(musicToggleBg.Get(), musicOnTogglePoint.Get(), musicOffTogglePoint.Get(),
               SoundManager::IsMusicOn());
    ShowToggle(soundToggleBg.Get(), soundOnTogglePoint.Get(), sdoundOffTogglePoint.Get(),
               SoundManager::IsSoundEffectsOn());
}

void PauseScreenController::OnMusicToggleClick() {
    ToggleMusic();
    Refresh_Toggles();
}

void PauseScreenController::OnSoundToggleClicl() {
    ToggleSoundEffects();
    Refresh_Toggles();
}

void PauseScreenController::CloseButton() {
    GameManager::HidePopUp();
    // The agent must be enabled again before it is given its destination. If Start found no hero,
    // or the agent has gone since, there is nothing to resume.
    if (engine::NavMeshAgent* agent = playerAgent.Get()) {
        agent->SetEnabled(true);
        agent->SetDestination(destination);
    }
}

// The hero's agent stays switched off on this path, since the level is being left.
void PauseScreenController::Home_Button() {
    if (GameManager* manager = GameManager::Inst())
        manager->Leave_Level([] {
            // This runs as a callback handed to Leave_Level, so it looks the manager up again
            // instead of capturing the pointer.
            GameManager::Destroy_Damage_Effect_Stay();
            if (GameManager* home = GameManager::Inst()) home->Show_Screen(GameManager::Screens::Home);
        });
    GameManager::HidePopUp();
}

}  // namespace game
