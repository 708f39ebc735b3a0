#include "game/ui/RateUsPopupManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/GameManager.h"
#include "game/widgets/WireButton.h"

namespace game {

const engine::MethodTable* RateUsPopupManager::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable().Add("Destroy_Popup", &RateUsPopupManager::Destroy_Popup);
    return &table;
}

void RateUsPopupManager::Awake() {
    Wire_Button(rateButton, this, &RateUsPopupManager::Rate_Us_Button_Click);
    Wire_Button(closeButton, this, &RateUsPopupManager::Close_Popup_Click);
}

void RateUsPopupManager::Rate_Us_Button_Click() {
    if (GameManager* manager = GameManager::Inst()) manager->Rate_Link_Open();
    // Gone at once, and off the popup stack too: a stack entry left behind would keep the
    // next rate request (and the back key) pointing at a popup that no longer exists. The
    // template has no closing animation, so closing it removes it in the same step.
    GameManager::HidePopUp();
}

void RateUsPopupManager::Close_Popup_Click() {
    GameManager::HidePopUp();
}

void RateUsPopupManager::Destroy_Popup() {
    engine::Destroy(gameObject());
}

}  // namespace game
