#include "game/services/AdLoaderPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/progression/FreeCoinsPopupManager.h"

namespace game {

void AdLoaderPanel::OnEnable() {
    Invoke(&AdLoaderPanel::Switch_Off, kTimeOutSeconds);
}

void AdLoaderPanel::OnDisable() {
    CancelInvoke(&AdLoaderPanel::Switch_Off);
    // The free-coins needle waits for the video; it sweeps on once the panel is gone.
    if (auto* freeCoins = engine::FindObjectOfType<FreeCoinsPopupManager>()) freeCoins->SetTween(false);
}

void AdLoaderPanel::Switch_Off() {
    gameObject()->SetActive(false);
}

}  // namespace game
