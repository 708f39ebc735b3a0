#pragma once
// The templates of the two popups that end a level, registered under the resource paths the
// game manager opens them by.
#include <string>

namespace game {

void RegisterLevelCompletePopupTemplate(const std::string& path);
void RegisterGameOverPopupTemplate(const std::string& path);

}  // namespace game
