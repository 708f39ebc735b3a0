#pragma once
// The more-games popup's template: the window with its close button, a busy spinner, and a
// scrolling grid whose one hidden card is the template of all the others.
#include <string>

namespace game {

void RegisterMoreGamesPopupTemplate(const std::string& path);

}  // namespace game
