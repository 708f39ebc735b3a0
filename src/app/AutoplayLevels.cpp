#include "AutoplayLevels.h"

#include "game/core/GeneralDataManager.h"
#include "game/ui/GameCompleteScreenController.h"
#include "game/ui/GameOverScreenController.h"
#include "game/ui/GamePlayScreen.h"

namespace app {
namespace {

// True once for each new object: the one given, when it carries the component.
template <class T>
bool Fresh(const engine::GameObject* object, int& seen) {
    if (!object || !object->GetComponent<T>() || object->GetInstanceID() == seen) return false;
    seen = object->GetInstanceID();
    return true;
}

}  // namespace

LevelEvent AutoplayLevels::Look() {
    // The game keeps the screen on show and the popup on top: both are found without searching
    // the scene every frame.
    if (Fresh<game::GamePlayScreen>(game::GeneralDataManager::ActiveScreenObj.Get(), gamePlayScreen_))
        return LevelEvent::Started;
    const engine::GameObject* popup = game::GeneralDataManager::ActivePopUpObj.Get();
    if (Fresh<game::GameCompleteScreenController>(popup, completePopup_)) return LevelEvent::Won;
    if (Fresh<game::GameOverScreenController>(popup, gameOverPopup_)) return LevelEvent::Lost;
    return LevelEvent::None;
}

}  // namespace app
