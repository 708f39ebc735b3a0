#pragma once
// A small living scene shown until the game scene takes over: a walled room drawn as cached
// scenery (with colliders and a navigation mesh for the debug overlay), characters built the
// way the character templates are (legs, upper body, gun, head) and animated by the shared
// gun-size controllers with their own pictures swapped in, a guard sweeping its vision cone,
// a patrol walking the navigation mesh, a robot vehicle rolling a loop, the hero's scrolling
// path line, music, and a popup (nine-slice panel, rich-text title, a coin badge sized to its
// text, two buttons; Escape opens and closes it).
namespace app {

// Builds the demo into the current scene.
void BuildDemoScene();

}  // namespace app
