/*
 * Asks the game manager for the launch screen; without a manager nothing happens.
 */
#include "game/core/ATT_Controller.h"

#include "game/core/GameManager.h"

namespace game {

void ATT_Controller::RequestAuthorizationTracking() {
    if (GameManager* manager = GameManager::Inst()) manager->Show_Screen(GameManager::Screens::Launch);
}

}  // namespace game
