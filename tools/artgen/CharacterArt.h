#pragma once

#include <string>
#include <vector>

#include "Canvas.h"
#include "Painter.h"
#include "SpriteWriter.h"

namespace artgen {

enum class HeadStyle { ShortHair, Ponytail, Helmet, Bandana, Hood, Bald, VisorHelmet, Mohawk, GasMask };
enum class BackGear { None, Backpack, BigPack, Cape, Radio, Sword, Tanks };
enum class ShoulderGear { None, Pads, Spikes, Plates };

// What makes one hero or enemy look like itself.
struct CharacterLook {
    std::string name;
    bool enemy = false;
    float shoulderWidth = 3.0f;  // units across
    float torsoDepth = 1.5f;
    float armRadius = 0.3f;
    Color outfit, trim, sleeve, skin, glove, hair, pants, boots, accent;
    HeadStyle head = HeadStyle::ShortHair;
    BackGear back = BackGear::None;
    ShoulderGear shoulders = ShoulderGear::None;
};

enum class Hold { Small, Big };

// One upper-body picture: how far the shoulders turn, how far the torso is pushed back, and where
// the gun's grip sits (before the turn; `gripAngle` counter-clockwise).
struct BodyPose {
    std::string name;
    float twist = 0.0f;
    float lean = 0.0f;
    Vec2 grip;
    float gripAngle = 0.0f;
};

const std::vector<CharacterLook>& heroLooks();
const std::vector<CharacterLook>& enemyLooks();
const CharacterLook& lookNamed(const std::string& name);
std::vector<BodyPose> bodyPoses(Hold hold);

void drawBody(Painter& p, const CharacterLook& look, const BodyPose& pose, Hold hold);
void drawHead(Painter& p, const CharacterLook& look);
void drawLeg(Painter& p, const CharacterLook& look);

// The whole character (legs, body in its aim pose, gun, head) at `pixelsPerUnit`, facing `facingDeg`
// (counter-clockwise from up), centred in a square canvas; used for cards and showcase art.
Canvas figure(const CharacterLook& look, const std::string& gunName, float pixelsPerUnit, int sizePx,
              float facingDeg);

// Head, Leg and the SG_Aim / LG_Aim sheets of every hero and enemy, the shadow, and their notes.
void generateCharacters(SpriteWriter& writer);

}  // namespace artgen
