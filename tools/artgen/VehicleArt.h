#pragma once

#include "SpriteWriter.h"

namespace artgen {

// One sheet per robot vehicle under RobotVehicle/: "Body" (the turret with its gun) and the wheel
// pictures the shared vehicle animation shows by name, the same names in every sheet; and a
// manifest note with each vehicle's muzzles.
void generateVehicles(SpriteWriter& writer);

}  // namespace artgen
