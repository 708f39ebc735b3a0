#include "AutoplayFlow.h"

#include "engine/core/Scene.h"
#include "engine/platform/ads/AdOverlay.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"
#include "game/ui/GameCompleteScreenController.h"
#include "game/ui/GameOverScreenController.h"
#include "game/ui/HomeScreen.h"

namespace app {
namespace {

using Screens = game::GeneralDataManager::Screens;

bool Is_On(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

// A test ad's overlay is a root object of its own: looking at the roots is enough.
const engine::AdOverlay* Test_Ad() {
    const engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    for (const engine::GameObject* root : scene->RootObjects())
        if (const auto* ad = root->GetComponent<engine::AdOverlay>(); ad && !root->IsMarkedForDestroy())
            return ad;
    return nullptr;
}

bool Level_End(const engine::GameObject& popup) {
    return popup.GetComponent<game::GameCompleteScreenController>() ||
           popup.GetComponent<game::GameOverScreenController>();
}

}  // namespace

const std::vector<std::string_view>& AutoplayFlow::Popup_Buttons() {
    // Onward on the level-end popups, no thanks before skip on the gift, then the ways out of
    // popups that open by themselves or by accident.
    static const std::vector<std::string_view> kButtons = {"OnwardButton", "LoseRewardButton", "SkipButton",
                                                           "ResumeButton", "NoButton",         "CloseButton"};
    return kButtons;
}

bool AutoplayFlow::Step(AutoplayFinger& finger, double time, bool pilotIdle) {
    // A test ad lies over everything; an interstitial's close button unlocks at the end of its
    // countdown.
    if (const engine::AdOverlay* ad = Test_Ad()) {
        finger.Lift();
        if (ad->canClose()) presser_.Press(finger, *ad->gameObject(), {"CloseButton"}, time);
        return true;
    }
    const game::GameManager* manager = game::GameManager::Inst();
    if (manager && (Is_On(manager->loadingScreen) || Is_On(manager->adLoaderPanel))) {
        finger.Lift();
        return true;
    }
    if (const engine::GameObject* popup = game::GeneralDataManager::ActivePopUpObj.Get();
        popup && popup->activeInHierarchy()) {
        if (shop_.Step(finger, presser_, *popup, time)) return true;
        finger.Lift();
        // Home first when there is shopping to do: the next level starts from the home screen.
        if (Level_End(*popup) && shop_.Wants_Visit() && presser_.Press(finger, *popup, {"HomeButton"}, time))
            return true;
        presser_.Press(finger, *popup, Popup_Buttons(), time);
        return true;
    }
    switch (game::GeneralDataManager::ActiveScreen) {
        case Screens::Launch:
            return true;
        case Screens::Home:
            if (const game::HomeScreen* home = game::HomeScreen::Inst())
                presser_.Press(finger, *home->gameObject(),
                               {shop_.Wants_Visit() ? "PlayerSelectButton" : "PlayButton"}, time);
            return true;
        case Screens::GamePlay: {
            const engine::GameObject* screen = game::GeneralDataManager::ActiveScreenObj.Get();
            if (!screen || !manager || !manager->IsGameComplete || !pilotIdle) return false;
            finger.Lift();
            presser_.Press(finger, *screen, {"SkipButton"}, time);
            return true;
        }
    }
    return false;
}

}  // namespace app
