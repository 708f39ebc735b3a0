#pragma once
// The templates of a level's overlay and of its pause popup, registered under the resource
// paths the game manager opens them by.
#include <string>

namespace game {

void RegisterGamePlayTemplates(const std::string& gamePlayScreenPath, const std::string& pausePopupPath);

}  // namespace game
