#pragma once
// The templates of the toast and of the popups this folder owns, registered under the
// resource paths the game manager opens them by.
#include <string>

namespace game {

void RegisterToastTemplate(const std::string& path);
void RegisterExitPopupTemplate(const std::string& path);

}  // namespace game
