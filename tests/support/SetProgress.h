#pragma once
// Puts one field of the player's progress in place through its owner, as a saved game or an
// earlier session would have left it.
#include <utility>

#include "game/core/PlayerProgress.h"

namespace game {

template <class T, class V>
void SetProgress(T GameData::*field, V&& value) {
    GameData data = PlayerProgress::Data();
    data.*field = std::forward<V>(value);
    PlayerProgress::Replace(data);
}

}  // namespace game
