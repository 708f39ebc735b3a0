#pragma once
// The scene's screens and panels, laid out for the 1080 x 1920 portrait canvas. Each builder
// makes its object switched off (the game manager switches screens on) unless it says so.
#include "engine/core/GameObject.h"
#include "game/ui/HomeScreen.h"
#include "game/ui/LaunchScreen.h"

namespace game {

// The main background behind the launch and home screens; left on.
engine::GameObject* BuildMainBackground(engine::Transform* parent);
LaunchScreen* BuildLaunchScreen(engine::Transform* parent);
HomeScreen* BuildHomeScreen(engine::Transform* parent);
// The object carrying the LoadingScreen overlay.
engine::GameObject* BuildLoadingOverlay(engine::Transform* parent);
// Shown while a rewarded ad is fetched: a veil with a spinner that takes every tap.
engine::GameObject* BuildAdLoaderPanel(engine::Transform* parent);
// An invisible full-screen panel that takes every tap while an ad closes.
engine::GameObject* BuildNoClickPanel(engine::Transform* parent);

}  // namespace game
