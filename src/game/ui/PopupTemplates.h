#pragma once
// The templates of the toast and of the popups this folder owns, registered under the
// resource paths the game manager opens them by.
#include <string>

#include "game/core/GameContent.h"

namespace game {

void RegisterToastTemplate(const std::string& path);
void RegisterExitPopupTemplate(const std::string& path);
// The settings popup opens the support mail, privacy page and share text of `links`.
void RegisterSettingPopupTemplate(const std::string& path, const GameLinks& links);
void RegisterRateUsPopupTemplate(const std::string& path);

}  // namespace game
