/*
 * Mirrors a press on this object into GameManager's IsClickForPlayerMove, raised on down and
 * lowered on up; without a manager nothing happens.
 */
#include "game/combat/DetectTouch.h"

#include "game/core/GameManager.h"

namespace game {

void DetectTouch::OnPointerDown(const engine::PointerEvent&) {
    if (GameManager* manager = GameManager::Inst()) manager->IsClickForPlayerMove = true;
}

void DetectTouch::OnPointerUp(const engine::PointerEvent&) {
    if (GameManager* manager = GameManager::Inst()) manager->IsClickForPlayerMove = false;
}

}  // namespace game
