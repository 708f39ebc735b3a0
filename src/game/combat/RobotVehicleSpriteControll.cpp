/*
 * Start loads one model's pictures into a map by name, and LateUpdate looks up the wheel's current
 * frame there.
 */
#include "game/combat/RobotVehicleSpriteControll.h"

namespace game {

void RobotVehicleSpriteControll::Start() {
    sprites.clear();
    for (const engine::SpriteRef& picture :
         engine::Sprites::LoadAll("Sprites/RobotVehicle/" + robotVehicleName))
        sprites[picture->name] = picture;
    if (engine::SpriteRenderer* body = upperBodySprite.Get())
        if (auto it = sprites.find("Body"); it != sprites.end()) body->sprite = it->second;
}

void RobotVehicleSpriteControll::LateUpdate() {
    engine::SpriteRenderer* wheel = wheelSprite.Get();
    if (!wheel || !wheel->sprite) return;
    // Repeating the swap changes nothing, as the replacement has the same name; a frame the sheet
    // lacks stays.
    if (auto it = sprites.find(wheel->sprite->name); it != sprites.end()) wheel->sprite = it->second;
}

}  // namespace game
