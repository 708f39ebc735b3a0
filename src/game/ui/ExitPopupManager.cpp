/*
 * Wires both buttons in Awake: yes records the event before asking the application to quit, while
 * no and the by-name Destroy_Popup both end in GameManager::HidePopUp.
 */
#include "game/ui/ExitPopupManager.h"

#include "engine/platform/Application.h"
#include "game/core/EventLog.h"
#include "game/core/GameManager.h"
#include "game/widgets/WireButton.h"

namespace game {

const engine::MethodTable* ExitPopupManager::Methods() const {
    // Built on the first call and shared by all instances, so the returned pointer stays valid.
    static const engine::MethodTable table =
        engine::MethodTable().Add("Destroy_Popup", &ExitPopupManager::Destroy_Popup);
    return &table;
}

void ExitPopupManager::Awake() {
    Wire_Button(yesButton, this, &ExitPopupManager::Exit_Yes_Button_Click);
    Wire_Button(noButton, this, &ExitPopupManager::Exit_No_Button_Click);
}

void ExitPopupManager::Exit_Yes_Button_Click() {
    EventLog::Record("quit_requested");
    engine::Application::Quit();
}

void ExitPopupManager::Exit_No_Button_Click() {
    GameManager::HidePopUp();
}

void ExitPopupManager::Destroy_Popup() {
    GameManager::HidePopUp();
}

}  // namespace game
