#pragma once
// A small living scene shown until the game scene takes over: a floor and walls drawn as
// cached scenery, a hero that walks a loop (or to where the player taps), its path line
// scrolling towards it, and a guard sweeping its vision cone.
namespace app {

// Builds the demo into the current scene.
void BuildDemoScene();

}  // namespace app
