#pragma once

#include <string>
#include <vector>

#include "Painter.h"
#include "SpriteWriter.h"

namespace artgen {

struct GunSpec {
    std::string itemName;
    std::string type;      // firing family: Pistol, SMG, ShotGun, Sniper, Bow, Laser
    std::string size;      // how it is held: Small, Big, Bow
    float back = 0.0f;     // units behind the grip
    float forward = 0.0f;  // units ahead of the grip
    float halfWidth = 0.0f;
    Vec2 muzzle;  // from the grip, units
    std::string bullet;
    std::string flash;  // muzzle-flash picture under Sprites/
};

const std::vector<GunSpec>& gunSpecs();
const GunSpec& gunSpec(const std::string& itemName);

// Draws a gun in units with its grip at the origin and its barrel along +y.
void drawGun(Painter& p, const std::string& itemName);
// The bow with its string pulled back by `draw` (0 rest, 1 full), the arrow nocked or not, and the
// string snapped forward when `released`.
void drawBow(Painter& p, float draw, bool arrow, bool released = false);

// Gun pictures, bow frames, bullets, muzzle flashes and the fire glow.
void generateGuns(SpriteWriter& writer);

}  // namespace artgen
