#pragma once
// The ways on from the level-complete and game-over popups, which differ only in their
// interstitial types and in what they double.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// After the interstitial: a fresh gameplay screen for the level now current.
void Play_Level_After_Interstitial(std::string_view interstitialType);
// After the interstitial: the level is cleared, then the home screen shows.
void Go_Home_After_Interstitial(std::string_view interstitialType);
// Pays the doubled coins, tells the player and hides the button that offered it.
void Pay_Double_Reward(int amount, const engine::Ref<engine::GameObject>& doubleRewardButton);

}  // namespace game
