#include "AutoplayFlow.h"

#include <functional>

#include "AutoplayScreen.h"
#include "engine/core/Scene.h"
#include "engine/platform/ads/AdOverlay.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"
#include "game/ui/HomeScreen.h"

namespace app {
namespace {

using Screens = game::GeneralDataManager::Screens;

// The first active button under root (root included) with the name, depth first.
const engine::GameObject* Find_Button(const engine::GameObject& root, std::string_view name) {
    const engine::GameObject* found = nullptr;
    std::function<void(const engine::GameObject&)> visit = [&](const engine::GameObject& object) {
        if (found || !object.activeInHierarchy()) return;
        if (object.name == name && object.GetComponent<engine::Button>()) {
            found = &object;
            return;
        }
        for (const engine::Transform* child : object.transform()->children())
            visit(*child->gameObject());
    };
    visit(root);
    return found;
}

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

}  // namespace

const std::vector<std::string_view>& AutoplayFlow::Popup_Buttons() {
    // Onward on the level-end popups, no thanks before skip on the gift, then the ways out of
    // popups that open by themselves or by accident.
    static const std::vector<std::string_view> kButtons = {"OnwardButton", "LoseRewardButton", "SkipButton",
                                                           "ResumeButton", "NoButton",         "CloseButton"};
    return kButtons;
}

bool AutoplayFlow::Press(AutoplayFinger& finger, const engine::GameObject& root,
                         const std::vector<std::string_view>& names, double time) {
    for (std::string_view name : names) {
        const engine::GameObject* button = Find_Button(root, name);
        if (!button) continue;
        const auto* selectable = button->GetComponent<engine::Button>();
        const auto centre = AutoplayScreen::Of_Element(*button);
        if (!selectable->IsInteractable() || !centre || !AutoplayScreen::Reaches(*centre, *button))
            return true;
        if (candidate_ != button->GetInstanceID()) {
            candidate_ = button->GetInstanceID();
            candidateSince_ = time;
        }
        if (time - candidateSince_ >= kSettle && time - lastTap_ >= kTapSpacing && !finger.busy()) {
            finger.Tap(*centre);
            lastTap_ = time;
            candidate_ = 0;
        }
        return true;
    }
    return false;
}

bool AutoplayFlow::Step(AutoplayFinger& finger, double time, bool pilotIdle) {
    // A test ad lies over everything; an interstitial's close button unlocks at the end of its
    // countdown.
    if (const engine::AdOverlay* ad = Test_Ad()) {
        finger.Lift();
        if (ad->canClose()) Press(finger, *ad->gameObject(), {"CloseButton"}, time);
        return true;
    }
    const game::GameManager* manager = game::GameManager::Inst();
    if (manager && (Is_On(manager->loadingScreen) || Is_On(manager->adLoaderPanel))) {
        finger.Lift();
        return true;
    }
    if (const engine::GameObject* popup = game::GeneralDataManager::ActivePopUpObj.Get();
        popup && popup->activeInHierarchy()) {
        finger.Lift();
        Press(finger, *popup, Popup_Buttons(), time);
        return true;
    }
    switch (game::GeneralDataManager::ActiveScreen) {
        case Screens::Launch:
            return true;
        case Screens::Home:
            if (const game::HomeScreen* home = game::HomeScreen::Inst())
                Press(finger, *home->gameObject(), {"PlayButton"}, time);
            return true;
        case Screens::GamePlay: {
            const engine::GameObject* screen = game::GeneralDataManager::ActiveScreenObj.Get();
            if (!screen || !manager || !manager->IsGameComplete || !pilotIdle) return false;
            finger.Lift();
            Press(finger, *screen, {"SkipButton"}, time);
            return true;
        }
    }
    return false;
}

}  // namespace app
