/*
 * Draws characters seen from above, facing +y in units around a pivot, from tables of looks and
 * poses. generateCharacters writes body sheets, heads, legs and a shadow through a SpriteWriter,
 * along with notes on where the gun and head belong for each body picture; figure instead composes
 * one whole armed character on a Canvas. Both paths share drawBody, drawHead and drawLeg, so a
 * change to a part shows up in both. The body pictures contain no gun, so the grips in the notes
 * have to come from the same poses that place the hands. Parts are painted bottom to top, and that
 * order does the hiding.
 */
#include "CharacterArt.h"

#include <cmath>
#include <stdexcept>

#include "ArtKit.h"
#include "GunArt.h"

namespace artgen {
namespace {

// With the pivot at the centre, a body part more than 2.5 units from the pivot falls outside the
// picture. The pictureSize note in generateCharacters states this size and the head size as plain
// text, so change them together.
constexpr float kBodyCanvas = 5.0f;  // units, square, pivot at the centre
constexpr float kHeadCanvas = 2.5f;
constexpr float kHeadRadius = 0.82f;  // design radius; drawn smaller by kHeadScale
// drawHead applies this to everything it draws, rims included, so its coordinates are design
// units. The 1.25 units from the head pivot to the picture edge are about 1.69 design units, which
// limits how far back a ponytail or knot may reach.
constexpr float kHeadScale = 0.74f;
// Both segments share one length, which lets elbowFor place the elbow on the perpendicular through
// the midpoint between shoulder and hand.
constexpr float kArmSegment = 0.97f;  // upper arm and forearm
constexpr float kEdge = 0.07f;        // dark line between overlapping parts, units

// Samples the outline every 5 degrees. An exponent of 2 gives a plain ellipse and larger ones push
// the corners out: with the torso's 2.6, the 45 degree point lies at about 0.77 of each half-axis
// instead of 0.71.
Path superellipse(Vec2 c, float a, float b, float exponent) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 72; ++i) {
        const float t = radians(360.0f * static_cast<float>(i) / 72.0f);
        const float ct = std::cos(t), st = std::sin(t);
        // The power is taken of the absolute value and the sign put back afterwards, because
        // std::pow of a negative base with a fractional exponent is NaN.
        const float x = a * std::copysign(std::pow(std::fabs(ct), 2.0f / exponent), ct);
        const float y = b * std::copysign(std::pow(std::fabs(st), 2.0f / exponent), st);
        pts.push_back({c.x + x, c.y + y});
    }
    return Path::polygon(pts);
}

// Scales a shape about a point of its own, for the dark rim behind irregular parts.
Path grownAbout(const Path& shape, Vec2 centre, float sx, float sy) {
    // The rim widens with distance from the centre, unlike the constant kEdge used for regular
    // shapes: at a factor of 1.05 a point 1 unit away moves 0.05, one 0.2 away only 0.01. The
    // centre should therefore lie well inside the shape.
    return shape.transformed(Affine::translation(centre.x, centre.y)
                                 .then(Affine::scaling(sx, sy))
                                 .then(Affine::translation(-centre.x, -centre.y)));
}

// Finds the elbow of an arm with two equal segments. Half the shoulder-hand distance and the
// segment length form a right triangle whose other side is the bend: for a distance of 1.2,
// sqrt(0.97² - 0.6²) is about 0.76 units off the midpoint. side is +1 for the right arm and -1 for
// the left.
Vec2 elbowFor(Vec2 shoulder, Vec2 hand, float side) {
    const Vec2 d = hand - shoulder;
    const float dist = length(d);
    const Vec2 mid = lerp(shoulder, hand, 0.5f);
    // Beyond about 1.90 units the arm is drawn straight, and the two halves stretch to reach the
    // hand. Viktor's left arm in LG_Aim spans about 2.37 units, so each half is about 1.18 long.
    // The check also keeps the square root below from going negative, and the lower limit avoids
    // dividing by a zero distance.
    if (dist >= kArmSegment * 2.0f * 0.98f || dist < 1e-3f) return mid;
    const float bend = std::sqrt(kArmSegment * kArmSegment - dist * dist * 0.25f);
    Vec2 n{-d.y / dist, d.x / dist};
    // Two elbow positions fit, one on each side of the line, and this picks the outer one. For
    // Viktor's right arm in SG_Aim the first normal points to -x, so it is flipped and the elbow
    // lands near (0.88, 1.02).
    if (n.x * side < 0.0f) n = n * -1.0f;
    return mid + n * bend;
}

// Hand centres in body units before the pose's twist, which drawBody applies to the whole drawing.
struct Hands {
    Vec2 right, left;
};

// The bow is held in the support hand; the drawing hand at the grip pulls the string.
Vec2 bowGrip(const BodyPose& pose) {
    // The offset turns with the gun, so the bow stays in the hand at any gripAngle. It must equal
    // the left-hand offset for big guns in handsFor, or the bow drifts out of the glove.
    return pose.grip + rotated({-0.02f, 0.95f}, pose.gripAngle);
}

Hands handsFor(const BodyPose& pose, Hold hold) {
    // Both hands close around the grip of a small gun, 0.23 units apart sideways, with the left
    // one slightly further back.
    if (hold == Hold::Small) {
        return {pose.grip + rotated({0.1f, -0.06f}, pose.gripAngle),
                pose.grip + rotated({-0.13f, -0.15f}, pose.gripAngle)};
    }
    // The right hand sits exactly on the grip and the left one 0.95 units further along the gun.
    // The handOffset note quotes that distance in words.
    return {pose.grip, pose.grip + rotated({-0.02f, 0.95f}, pose.gripAngle)};
}

// The rim is the same capsule widened by kEdge, so it is equally thick all round. Because each
// part brings its own rim, a forearm crossing the chest stays readable against a similar colour.
void drawArmPart(Painter& p, Vec2 a, Vec2 b, float r, Color c) {
    edged(p, Path::capsule(a, b, r), Path::capsule(a, b, r + kEdge),
          litFrom(c, lerp(a, b, 0.5f), r * 2.0f, 0.25f));
}

void drawHand(Painter& p, Vec2 at, float r, Color c) {
    edged(p, Path::circle(at, r), Path::circle(at, r + kEdge),
          radial(at + Vec2{-r * 0.3f, r * 0.3f}, r * 1.3f, {{0, shade(c, 0.25f)}, {1, shade(c, -0.15f)}}));
}

// Expects to be painted before the torso, which then covers the front of each item. back is the
// rear edge of the torso: +y is forward, so a depth of 1.6 with no lean puts it at -0.8.
void drawBackGear(Painter& p, const CharacterLook& look, float y) {
    const float back = y - look.torsoDepth * 0.5f;
    switch (look.back) {
        case BackGear::None:
            break;
        case BackGear::Backpack:
        case BackGear::BigPack: {
            const float w = look.back == BackGear::BigPack ? 2.2f : 1.6f;
            const float d = look.back == BackGear::BigPack ? 1.1f : 0.85f;
            // The pack is centred just inside the torso's rear edge, so only its back part shows.
            // For Rook it runs from -1.175 to -0.325, and the torso ends at -0.8, leaving about
            // 0.375 units visible.
            const Path pack = Path::centeredRoundedRect({0, back + 0.05f}, w, d, 0.25f);
            edged(p, pack, Path::centeredRoundedRect({0, back + 0.05f}, w + kEdge * 2, d + kEdge * 2, 0.3f),
                  litFrom(look.trim, {0, back}, 1.0f));
            p.fill(Path::centeredRoundedRect({0, back - d * 0.22f}, w * 0.75f, d * 0.35f, 0.12f),
                   shade(look.trim, -0.18f));
            p.fill(Path::rect(-w * 0.36f, back - 0.02f, w * 0.72f, 0.06f), shade(look.trim, 0.25f));
            break;
        }
        case BackGear::Cape: {
            Path cape;
            cape.moveTo({-look.shoulderWidth * 0.42f, y + 0.1f})
                .lineTo({look.shoulderWidth * 0.42f, y + 0.1f})
                .quadTo({look.shoulderWidth * 0.55f, back - 0.6f}, {look.shoulderWidth * 0.3f, back - 0.95f})
                .quadTo({0, back - 0.75f}, {-look.shoulderWidth * 0.3f, back - 0.95f})
                .quadTo({-look.shoulderWidth * 0.55f, back - 0.6f}, {-look.shoulderWidth * 0.42f, y + 0.1f});
            // Filled first as a rim, since a curved outline like this has no simple size to
            // enlarge by kEdge.
            p.fill(grownAbout(cape, {0, back - 0.4f}, 1.05f, 1.06f), kOutline);
            p.fill(cape, linear({0, y}, {0, back - 1.0f}, shade(look.trim, 0.1f), shade(look.trim, -0.3f)));
            for (float x : {-0.45f, 0.0f, 0.45f})
                p.fill(Path::stroke({{x * 0.8f, back - 0.1f}, {x, back - 0.8f}}, 0.06f),
                       withAlpha(shade(look.trim, -0.45f), 0.7f));
            break;
        }
        case BackGear::Radio: {
            const Vec2 c{-0.55f, back + 0.05f};
            edged(p, Path::centeredRoundedRect(c, 0.9f, 0.65f, 0.12f),
                  Path::centeredRoundedRect(c, 0.9f + kEdge * 2, 0.65f + kEdge * 2, 0.15f),
                  litFrom(shade(look.trim, -0.2f), c, 0.6f));
            p.fill(Path::stroke({{c.x - 0.25f, c.y - 0.1f}, {c.x - 0.75f, c.y - 0.85f}}, 0.07f), kOutline);
            p.fill(Path::circle({c.x - 0.75f, c.y - 0.85f}, 0.07f), look.accent);
            p.fill(Path::circle({c.x + 0.22f, c.y + 0.05f}, 0.08f), look.accent);
            break;
        }
        case BackGear::Sword: {
            // The sword runs from behind the left hip to in front of the right shoulder. The torso
            // painted later hides its middle, leaving the two ends in view.
            const Vec2 a{-1.0f, back - 0.55f}, b{1.15f, y + 0.55f};
            p.fill(Path::capsule(a, b, 0.13f + kEdge), kOutline);
            p.fill(Path::capsule(a, b, 0.13f), linear(a, b, hex(0x2b2b33), hex(0x4a4a58)));
            // The grip covers the last 28 percent towards b, and the guard painted next sits over
            // its lower end at 0.7.
            p.fill(Path::capsule(lerp(a, b, 0.72f), b, 0.1f), look.accent);
            p.fill(Path::centeredRect(lerp(a, b, 0.7f), 0.34f, 0.34f), hex(0xd8b04a));
            break;
        }
        case BackGear::Tanks: {
            // With centres 0.84 apart and a radius of 0.3, the tanks keep a gap of 0.24, or 0.1
            // between their rims.
            for (float x : {-0.42f, 0.42f}) {
                const Vec2 a{x, back - 0.25f}, b{x, back + 0.35f};
                edged(p, Path::capsule(a, b, 0.3f), Path::capsule(a, b, 0.3f + kEdge),
                      linear({x - 0.3f, 0}, {x + 0.3f, 0}, shade(look.trim, 0.3f), shade(look.trim, -0.2f)));
                p.fill(Path::circle({x, back - 0.3f}, 0.1f), look.accent);
            }
            break;
        }
    }
}

void drawShoulderGear(Painter& p, const CharacterLook& look, float y) {
    // Sits 0.08 units further in than the arm's shoulder joint in drawBody, so gear moves with
    // shoulderWidth and covers the top of the upper arm.
    const float sx = look.shoulderWidth * 0.5f - 0.38f;
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 c{side * sx, y + 0.02f};
        switch (look.shoulders) {
            case ShoulderGear::None:
                break;
            case ShoulderGear::Pads:
                edged(p, Path::ellipse(c, 0.5f, 0.55f), Path::ellipse(c, 0.5f + kEdge, 0.55f + kEdge),
                      litFrom(look.trim, c, 0.5f, 0.3f));
                break;
            case ShoulderGear::Spikes:
                edged(p, Path::ellipse(c, 0.48f, 0.52f), Path::ellipse(c, 0.48f + kEdge, 0.52f + kEdge),
                      litFrom(hex(0x3d3430), c, 0.5f, 0.3f));
                for (float a : {-50.0f, 0.0f, 50.0f}) {
                    // Multiplying both the direction and the angle by side mirrors the spikes: +50
                    // degrees leans forward on the right shoulder and on the left one too.
                    const Vec2 dir = rotated({side, 0}, a * side);
                    // Spikes start inside the pad and end 0.75 units from its centre, so the
                    // sideways one stands 0.27 clear of the 0.48 pad.
                    const Vec2 base = c + dir * 0.25f;
                    const Vec2 n{-dir.y, dir.x};
                    const Path spike = Path::polygon({base + n * 0.12f, base + dir * 0.5f, base - n * 0.12f});
                    p.fill(spike, hex(0xd9d2c5));
                }
                break;
            case ShoulderGear::Plates:
                // The second plate goes on top of the first: 0.73 wide instead of 0.85, shifted
                // 0.08 outwards and 0.12 back, and a darker tint. The uncovered part of the first
                // plate makes the layers visible.
                for (int i = 0; i < 2; ++i) {
                    const Vec2 pc =
                        c + Vec2{side * 0.08f * static_cast<float>(i), -0.12f * static_cast<float>(i)};
                    const Path plate =
                        Path::centeredRoundedRect(pc, 0.85f - 0.12f * static_cast<float>(i), 0.95f, 0.3f);
                    edged(p, plate,
                          Path::centeredRoundedRect(pc, 0.85f - 0.12f * static_cast<float>(i) + kEdge * 2,
                                                    0.95f + kEdge * 2, 0.34f),
                          litFrom(shade(look.trim, 0.35f - 0.15f * static_cast<float>(i)), pc, 0.6f, 0.3f));
                }
                break;
        }
    }
}

// Centred on the lean, so the torso slides forward and back while the pivot stays put. The body is
// 0.08 narrower per side than shoulderWidth suggests, because the arms fill out the shoulders.
void drawTorso(Painter& p, const CharacterLook& look, float y) {
    const float a = look.shoulderWidth * 0.5f, b = look.torsoDepth * 0.5f;
    const Vec2 c{0, y};
    edged(p, superellipse(c, a - 0.08f, b, 2.6f), superellipse(c, a - 0.08f + kEdge, b + kEdge, 2.6f),
          litFrom(look.outfit, c, a, 0.24f));
    // Clips to the body without its rim, so straps, pouches and shading that run past the edge
    // can't paint over the dark line. Each pushClip needs its popClip before the function returns.
    p.pushClip(superellipse(c, a - 0.08f, b, 2.6f));
    // Vest straps over the shoulders and a belt of pouches at the chest.
    for (float side : {-1.0f, 1.0f})
        p.fill(Path::stroke({{side * a * 0.42f, y - b}, {side * a * 0.36f, y + b}}, 0.22f), look.trim);
    // The pouches reach 0.03 past the front of the torso, where the clip cuts them to its curve.
    for (float x : {-0.45f, 0.0f, 0.45f})
        p.fill(Path::centeredRoundedRect({x, y + b - 0.12f}, 0.36f, 0.3f, 0.08f), shade(look.trim, 0.12f));
    p.fill(Path::rect(-a, y + b - 0.34f, a * 2.0f, 0.06f), withAlpha(look.accent, 0.9f));
    // Rim shade so the back reads as round.
    p.fill(superellipse(c, a, b, 2.6f), radial(c, a * 1.05f,
                                               {{0, withAlpha(kOutline, 0)},
                                                {0.7f, withAlpha(kOutline, 0)},
                                                {1, withAlpha(kOutline, 0.35f)}}));
    p.popClip();
    // Collar under the head. It is painted after the clip ends because it can pass the torso edge:
    // Nadia's half-depth is 0.65, but the disc reaches 0.68 ahead of the lean. Its 0.66 radius
    // just matches the scaled skull with its rim, (0.82 + 0.07) * 0.74.
    p.fill(Path::circle({0, y + 0.02f}, 0.66f), withAlpha(shade(look.trim, -0.3f), 0.85f));
}

// A fixed seed gives the same strands on every call, so regenerated art doesn't change by chance.
// Adding or reordering the random draws in the loop changes all strands after that point.
void drawHairStrands(Painter& p, Vec2 centre, float r, Color hair, uint32_t seed) {
    Random rnd(seed);
    for (int i = 0; i < 9; ++i) {
        const float x = rnd.uniform(-r * 0.7f, r * 0.7f);
        const float len = rnd.uniform(0.4f, 0.8f);
        const float y0 = centre.y - r * 0.6f + rnd.uniform(0.0f, 0.3f);
        // The rear end is pulled towards the middle by 0.8, so strands fan out slightly towards
        // the face, alternating dark and light.
        p.fill(Path::stroke({{x * 0.8f, y0}, {x, y0 + len}}, 0.05f),
               withAlpha(shade(hair, i % 2 ? 0.25f : -0.3f), 0.55f));
    }
}

void drawSkull(Painter& p, const CharacterLook& look) {
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 ear{side * kHeadRadius * 0.96f, 0.08f};
        edged(p, Path::ellipse(ear, 0.14f, 0.22f), Path::ellipse(ear, 0.14f + kEdge, 0.22f + kEdge),
              solid(shade(look.skin, -0.08f)));
    }
    const Vec2 nose{0, kHeadRadius - 0.02f};
    edged(p, Path::ellipse(nose, 0.14f, 0.12f), Path::ellipse(nose, 0.14f + kEdge, 0.12f + kEdge),
          solid(shade(look.skin, -0.05f)));
    edged(p, Path::circle({0, 0}, kHeadRadius), Path::circle({0, 0}, kHeadRadius + kEdge),
          litFrom(look.skin, {0, 0}, kHeadRadius, 0.2f));
}

void drawHelmetDome(Painter& p, Color c, float r, Vec2 centre) {
    edged(p, Path::circle(centre, r), Path::circle(centre, r + kEdge),
          radial(centre + Vec2{-r * 0.35f, r * 0.35f}, r * 1.5f,
                 {{0, shade(c, 0.35f)}, {0.6f, c}, {1, shade(c, -0.3f)}}));
}

}  // namespace

// Built on the first call and kept until the program ends, so references to its entries stay
// valid. The values are positional and must follow the field order of CharacterLook; two swapped
// colours would still compile. A new hero must also be added to the characters note in
// generateCharacters.
const std::vector<CharacterLook>& heroLooks() {
    static const std::vector<CharacterLook> looks{
        {"Viktor", false, 3.0f, 1.5f, 0.3f, hex(0x2f6fd6), hex(0x1d3f80), hex(0x2a62bd), hex(0xe8b48a),
         hex(0x2a2a30), hex(0x5a3823), hex(0x2d3445), hex(0x1f2129), hex(0xffc23a), HeadStyle::ShortHair,
         BackGear::Radio, ShoulderGear::None},
        {"Nadia", false, 2.6f, 1.3f, 0.26f, hex(0x9046cf), hex(0x4e2378), hex(0x7d3bb3), hex(0xf2c6a0),
         hex(0x3a2346), hex(0xf3d061), hex(0x3b2c4a), hex(0x201a26), hex(0xff6fb1), HeadStyle::Ponytail,
         BackGear::None, ShoulderGear::None},
        {"Rook", false, 3.1f, 1.6f, 0.31f, hex(0xb8965a), hex(0x6b5430), hex(0xa8894f), hex(0xc98e62),
         hex(0x4a3b26), hex(0x7f7140), hex(0x5a4a30), hex(0x2a241b), hex(0xe9e2c9), HeadStyle::Helmet,
         BackGear::Backpack, ShoulderGear::None},
        {"Kaito", false, 2.8f, 1.4f, 0.28f, hex(0x1fa89e), hex(0x0e5e59), hex(0x1a8f87), hex(0xefc29a),
         hex(0x1b1f24), hex(0x17171b), hex(0x23303a), hex(0x15181c), hex(0xff3b3b), HeadStyle::Bandana,
         BackGear::Sword, ShoulderGear::None},
        {"Sable", false, 2.8f, 1.4f, 0.28f, hex(0xdde3ea), hex(0x7d8a9c), hex(0xcad2dc), hex(0xd9a67f),
         hex(0x3b4250), hex(0xaab4c2), hex(0x5a6474), hex(0x2a2f38), hex(0x35c9ff), HeadStyle::Hood,
         BackGear::Cape, ShoulderGear::None},
        {"Brakk", false, 3.5f, 1.8f, 0.37f, hex(0xd9a31f), hex(0x5e4311), hex(0x8d5a3b), hex(0x8d5a3b),
         hex(0x2b2b2b), hex(0x2a1d16), hex(0x3d3a33), hex(0x1e1c19), hex(0xc0392b), HeadStyle::Bald,
         BackGear::BigPack, ShoulderGear::Pads},
    };
    return looks;
}

// Follows the same rules as heroLooks. The true after the name sends the sprites to the Enemy
// folder.
const std::vector<CharacterLook>& enemyLooks() {
    static const std::vector<CharacterLook> looks{
        {"Guardian", true, 3.2f, 1.6f, 0.31f, hex(0x6f86a6), hex(0x3c4c63), hex(0x5f7594), hex(0xe0b08a),
         hex(0x2b3442), hex(0x8aa0bf), hex(0x3a4658), hex(0x1f2530), hex(0x7fe3ff), HeadStyle::VisorHelmet,
         BackGear::Radio, ShoulderGear::Plates},
        {"RE-Rizez", true, 3.0f, 1.5f, 0.3f, hex(0xe0522b), hex(0x7a2413), hex(0x4a2c22), hex(0xd69a6e),
         hex(0x3a221a), hex(0xff8a1f), hex(0x4a3a30), hex(0x24180f), hex(0xffd23a), HeadStyle::Mohawk,
         BackGear::None, ShoulderGear::Spikes},
        {"Hydra", true, 3.1f, 1.55f, 0.3f, hex(0x2b3a2c), hex(0x141c15), hex(0x263427), hex(0x9aa58f),
         hex(0x111611), hex(0x1e261f), hex(0x1b231c), hex(0x0f1310), hex(0xff2f2f), HeadStyle::GasMask,
         BackGear::Tanks, ShoulderGear::Plates},
    };
    return looks;
}

// Searches heroes before enemies for an exact, case-sensitive match. The returned reference points
// into the static tables, so callers may keep it.
const CharacterLook& lookNamed(const std::string& name) {
    for (const auto* list : {&heroLooks(), &enemyLooks()})
        for (const CharacterLook& l : *list)
            if (l.name == name) return l;
    throw std::invalid_argument("unknown character " + name);
}

// Each entry gives name, twist in degrees, lean, grip position and gripAngle. Grips are absolute
// and don't include the lean, so a recoil pose has to move both: SG_Shoot1 leans back 0.1 while
// its grip drops from 1.65 to 1.38. The order matters too: figure takes entry 1 as the aiming
// pose, and the sheets and notes list pictures in this order.
std::vector<BodyPose> bodyPoses(Hold hold) {
    if (hold == Hold::Small) {
        return {{"SG_Idle", 0, 0, {0.05f, 1.2f}, 0},        {"SG_Aim", 0, 0, {0.0f, 1.65f}, 0},
                {"SG_Shoot1", 0, -0.1f, {0.0f, 1.38f}, 0},  {"SG_Shoot2", 0, -0.04f, {0.0f, 1.55f}, 0},
                {"SG_Walk1", 8, 0, {0.05f, 1.2f}, 0},       {"SG_Walk2", 0, 0.04f, {0.05f, 1.25f}, 0},
                {"SG_Walk3", -8, 0, {0.05f, 1.2f}, 0},      {"SG_Walk4", 0, -0.04f, {0.05f, 1.15f}, 0},
                {"SG_Hurt", -14, -0.2f, {0.15f, 1.1f}, -12}};
    }
    return {{"LG_Idle", 0, 0, {0.55f, 0.55f}, 24},     {"LG_Aim", 0, 0, {0.5f, 0.82f}, 0},
            {"LG_Shoot1", 0, -0.1f, {0.5f, 0.62f}, 0}, {"LG_Shoot2", 0, -0.04f, {0.5f, 0.75f}, 0},
            {"LG_Walk1", 8, 0, {0.55f, 0.55f}, 24},    {"LG_Walk2", 0, 0.04f, {0.55f, 0.6f}, 24},
            {"LG_Walk3", -8, 0, {0.55f, 0.55f}, 24},   {"LG_Walk4", 0, -0.04f, {0.55f, 0.5f}, 24},
            {"LG_Hurt", -14, -0.2f, {0.6f, 0.4f}, 12}};
}

// Solves the arms from shoulders and hands, then paints from the back gear up. Lean moves torso
// and shoulders but not the hands, so the elbows absorb the difference. The twist turns everything
// about the pivot, hands included, which is why generateCharacters rotates the grips it writes
// out.
void drawBody(Painter& p, const CharacterLook& look, const BodyPose& pose, Hold hold) {
    p.save();
    p.rotate(pose.twist);
    const float y = pose.lean;
    const Hands hands = handsFor(pose, hold);
    const float sx = look.shoulderWidth * 0.5f - 0.3f;
    const Vec2 rightShoulder{sx, y + 0.1f}, leftShoulder{-sx, y + 0.1f};
    const Vec2 rightElbow = elbowFor(rightShoulder, hands.right, 1.0f);
    const Vec2 leftElbow = elbowFor(leftShoulder, hands.left, -1.0f);
    const float r = look.armRadius;

    // The torso has to come between upper arms and forearms: the upper arms vanish under the
    // shoulders, while the forearms pass over the chest.
    drawBackGear(p, look, y);
    drawArmPart(p, rightShoulder, rightElbow, r, look.sleeve);
    drawArmPart(p, leftShoulder, leftElbow, r, look.sleeve);
    drawTorso(p, look, y);
    drawShoulderGear(p, look, y);
    drawArmPart(p, rightElbow, hands.right, r * 0.86f, look.sleeve);
    drawArmPart(p, leftElbow, hands.left, r * 0.86f, look.sleeve);
    // Cuffs where the sleeve meets the glove.
    for (auto [elbow, hand] : {std::pair{rightElbow, hands.right}, std::pair{leftElbow, hands.left}}) {
        // At 78 percent of the way to the hand, the cuff is partly covered by the glove painted
        // after it.
        const Vec2 cuff = lerp(elbow, hand, 0.78f);
        p.fill(Path::circle(cuff, r * 0.8f), shade(look.sleeve, -0.25f));
    }
    drawHand(p, hands.left, r * 0.95f, look.glove);
    drawHand(p, hands.right, r * 0.95f, look.glove);
    p.restore();
}

// Paints one head around the neck pivot, face towards +y. save and restore keep the scale from
// leaking into what the caller draws next. Hood, VisorHelmet and GasMask skip drawSkull, because
// they cover the head themselves.
void drawHead(Painter& p, const CharacterLook& look) {
    p.save();
    p.scale(kHeadScale);
    const float r = kHeadRadius;
    switch (look.head) {
        case HeadStyle::ShortHair:
        case HeadStyle::Ponytail:
        case HeadStyle::Bandana: {
            // The tail and the bandana's loose ends go under the skull, which hides where they are
            // attached.
            if (look.head == HeadStyle::Ponytail) {
                Path tail;
                tail.moveTo({-0.22f, -0.6f})
                    .quadTo({-0.42f, -1.2f}, {0.02f, -1.45f})
                    .quadTo({0.38f, -1.15f}, {0.22f, -0.6f});
                edged(p, tail, grownAbout(tail, {0, -1.0f}, 1.3f, 1.12f),
                      linear({0, -0.6f}, {0, -1.45f}, look.hair, shade(look.hair, -0.25f)));
                p.fill(Path::centeredRoundedRect({0, -0.78f}, 0.42f, 0.14f, 0.06f), look.accent);
            }
            if (look.head == HeadStyle::Bandana) {
                for (auto [tip, ctrl] : {std::pair{Vec2{-0.45f, -1.42f}, Vec2{-0.05f, -1.2f}},
                                         std::pair{Vec2{0.32f, -1.45f}, Vec2{0.3f, -1.1f}}}) {
                    p.fill(Path::stroke({{0, -0.82f}, ctrl, tip}, 0.22f), kOutline);
                    p.fill(Path::stroke({{0, -0.82f}, ctrl, tip}, 0.12f), look.accent);
                }
            }
            drawSkull(p, look);
            const Vec2 hc{0, -0.1f};
            // The hair is a circle shifted 0.1 back, leaving a strip of face in front. This pass
            // paints it kEdge larger in the outline colour, giving a dark hairline, and the clip
            // keeps it within the skull's rim. The second pass is clipped to the skull proper, so
            // the hair can't cover the rim at the back.
            p.pushClip(Path::circle({0, 0}, r + kEdge));
            p.fill(Path::circle(hc, r * 0.98f + kEdge), kOutline);
            p.popClip();
            p.pushClip(Path::circle({0, 0}, r));
            p.fill(Path::circle(hc, r * 0.98f), litFrom(look.hair, hc, r, 0.22f));
            // Fringe: a few locks reaching forward over the forehead.
            for (float x : {-0.35f, -0.05f, 0.28f})
                p.fill(Path::polygon({{x - 0.16f, 0.55f}, {x + 0.04f, 0.78f}, {x + 0.16f, 0.52f}}),
                       look.hair);
            drawHairStrands(p, hc, r, look.hair, 7);
            if (look.head == HeadStyle::Bandana) {
                p.fill(Path::rect(-r, 0.18f, r * 2, 0.26f), shade(look.accent, -0.1f));
                p.fill(Path::rect(-r, 0.36f, r * 2, 0.05f), shade(look.accent, 0.3f));
            }
            p.popClip();
            if (look.head == HeadStyle::Bandana)
                p.fill(Path::circle({0, -0.82f}, 0.16f), shade(look.accent, -0.2f));
            break;
        }
        case HeadStyle::Helmet: {
            drawSkull(p, look);
            drawHelmetDome(p, look.hair, r + 0.08f, {0, -0.05f});
            p.fill(Path::ring({0, -0.05f}, r + 0.08f, r - 0.05f), withAlpha(shade(look.hair, -0.35f), 0.6f));
            p.fill(Path::stroke({{0, -0.75f}, {0, 0.55f}}, 0.16f), shade(look.hair, 0.2f));
            // Goggles pushed up on the brim.
            p.fill(Path::stroke({{-0.82f, 0.3f}, {0, 0.58f}, {0.82f, 0.3f}}, 0.14f), kOutline);
            for (float x : {-0.3f, 0.3f}) {
                edged(p, Path::ellipse({x, 0.55f}, 0.22f, 0.16f),
                      Path::ellipse({x, 0.55f}, 0.22f + kEdge, 0.16f + kEdge),
                      linear({x - 0.2f, 0.7f}, {x + 0.2f, 0.4f}, hex(0xbfe8ff), hex(0x2b6d99)));
            }
            break;
        }
        case HeadStyle::Hood: {
            Path hood = Path::circle({0, -0.05f}, r + 0.15f);
            // The triangle joins the circle in one path, so the rim and the shading run around the
            // hood and its point as a single shape.
            hood.add(Path::polygon({{-0.45f, -0.6f}, {0, -1.32f}, {0.45f, -0.6f}}));
            edged(p, hood, grownAbout(hood, {0, -0.2f}, 1.08f, 1.07f), litFrom(look.hair, {0, 0}, r, 0.25f));
            p.fill(Path::stroke({{-0.4f, 0.1f}, {-0.2f, -0.9f}}, 0.06f),
                   withAlpha(shade(look.hair, -0.35f), 0.7f));
            p.fill(Path::stroke({{0.45f, 0.15f}, {0.22f, -0.85f}}, 0.06f),
                   withAlpha(shade(look.hair, -0.35f), 0.7f));
            p.fill(Path::ellipse({0, 0.66f}, 0.55f, 0.32f), hex(0x20242c));
            p.fill(Path::ellipse({0, 0.8f}, 0.18f, 0.14f), look.skin);
            p.fill(Path::stroke({{-0.52f, 0.5f}, {0, 0.3f}, {0.52f, 0.5f}}, 0.08f),
                   withAlpha(look.accent, 0.9f));
            break;
        }
        case HeadStyle::Bald: {
            drawSkull(p, look);
            // The beard ellipse extends to y = 1.28, far past the face. The clip cuts it to the
            // skull, leaving a crescent along the front edge.
            p.pushClip(Path::circle({0, 0}, r));
            p.fill(Path::ellipse({0, 0.86f}, 0.78f, 0.42f), look.hair);
            p.fill(Path::ellipse({0, 0.93f}, 0.3f, 0.2f), shade(look.hair, 0.15f));
            p.fill(
                Path::circle({-0.28f, 0.22f}, 0.32f),
                radial({-0.28f, 0.22f}, 0.32f, {{0, withAlpha(kWhite, 0.35f)}, {1, withAlpha(kWhite, 0)}}));
            p.fill(Path::stroke({{-0.5f, -0.35f}, {-0.15f, -0.55f}}, 0.06f),
                   withAlpha(shade(look.skin, -0.35f), 0.8f));
            p.popClip();
            // The earring comes after popClip because it reaches 0.857 sideways, past the clip
            // radius of 0.82.
            p.fill(Path::circle({kHeadRadius * 0.96f, 0.0f}, 0.07f), hex(0xffd04a));
            break;
        }
        case HeadStyle::VisorHelmet: {
            drawHelmetDome(p, look.hair, r + 0.1f, {0, -0.02f});
            p.fill(Path::stroke({{0, -0.9f}, {0, 0.2f}}, 0.24f), shade(look.hair, 0.25f));
            p.fill(Path::stroke({{0, -0.9f}, {0, 0.2f}}, 0.08f), shade(look.hair, -0.3f));
            // Matches the dome without its rim, so the visor follows the helmet's curve and leaves
            // the dark line intact.
            p.pushClip(Path::circle({0, -0.02f}, r + 0.1f));
            p.fill(Path::ellipse({0, 0.86f}, 0.86f, 0.42f), kOutline);
            p.fill(Path::ellipse({0, 0.88f}, 0.8f, 0.36f),
                   linear({-0.6f, 1.0f}, {0.6f, 0.6f}, hex(0x2a3d55), hex(0x0f1722)));
            p.fill(Path::stroke({{-0.5f, 0.72f}, {0.1f, 0.6f}}, 0.07f), withAlpha(look.accent, 0.9f));
            p.popClip();
            for (float side : {-1.0f, 1.0f})
                p.fill(Path::circle({side * 0.78f, 0.12f}, 0.1f), shade(look.hair, -0.35f));
            break;
        }
        case HeadStyle::Mohawk: {
            drawSkull(p, look);
            p.pushClip(Path::circle({0, 0}, r));
            p.fill(Path::circle({0, -0.05f}, r), withAlpha(shade(look.skin, -0.35f), 0.35f));
            p.fill(Path::rect(-r, 0.5f, r * 2, 0.5f), hex(0x8a1c12));
            p.fill(Path::rect(-r, 0.5f, r * 2, 0.06f), hex(0x4d0e08));
            p.popClip();
            // The outline goes front to back along the right side, then back to front along the
            // left, so the polygon doesn't cross itself. Half-widths alternate between 0.34 and
            // 0.14 to make the spikes, with y going from 0.55 at i = 0 to -1.15 at i = 8. Both
            // loops need the same formulas to stay mirrored.
            std::vector<Vec2> ridge;
            for (int i = 0; i <= 8; ++i) {
                const float t = static_cast<float>(i) / 8.0f;
                const float yy = 0.55f - t * 1.7f;
                const float w = (i % 2 == 0) ? 0.34f : 0.14f;
                ridge.push_back({w, yy});
            }
            for (int i = 8; i >= 0; --i) {
                const float t = static_cast<float>(i) / 8.0f;
                const float yy = 0.55f - t * 1.7f;
                const float w = (i % 2 == 0) ? 0.34f : 0.14f;
                ridge.push_back({-w, yy});
            }
            const Path mohawk = Path::polygon(ridge);
            // Stretched far more in x than in y because the crest is narrow: a spike at 0.34 gets
            // a rim of about 0.14, a notch at 0.14 one of about 0.06.
            edged(p, mohawk, grownAbout(mohawk, {0, -0.3f}, 1.4f, 1.08f),
                  linear({-0.3f, 0}, {0.3f, 0}, shade(look.hair, 0.3f), shade(look.hair, -0.25f)));
            p.fill(Path::circle({-kHeadRadius * 0.96f, 0.0f}, 0.07f), hex(0xd9d2c5));
            break;
        }
        case HeadStyle::GasMask: {
            drawHelmetDome(p, look.hair, r + 0.08f, {0, -0.05f});
            const Path mask = Path::centeredRoundedRect({0, 0.72f}, 1.15f, 0.55f, 0.26f);
            edged(p, mask, Path::centeredRoundedRect({0, 0.72f}, 1.15f + kEdge * 2, 0.55f + kEdge * 2, 0.3f),
                  litFrom(hex(0x3a423b), {0, 0.72f}, 0.6f));
            for (float x : {-0.34f, 0.34f}) {
                // The wide glow fades to nothing and spills onto the mask; the small bright lens
                // is then painted over its centre.
                p.fill(Path::circle({x, 0.66f}, 0.3f),
                       radial({x, 0.66f}, 0.3f,
                              {{0, withAlpha(look.accent, 0.55f)}, {1, withAlpha(look.accent, 0)}}));
                p.fill(Path::circle({x, 0.66f}, 0.13f),
                       radial({x, 0.7f}, 0.13f, {{0, hex(0xffd2c8)}, {1, look.accent}}));
            }
            const Vec2 can{0, 1.02f};
            edged(p, Path::circle(can, 0.22f), Path::circle(can, 0.22f + kEdge),
                  litFrom(hex(0x555e57), can, 0.25f));
            for (float yy : {0.96f, 1.04f})
                p.fill(Path::rect(-0.14f, yy, 0.28f, 0.035f), kOutline);
            p.fill(Path::stroke({{-0.8f, 0.25f}, {0, 0.1f}, {0.8f, 0.25f}}, 0.1f), hex(0x0a0d0a));
            break;
        }
    }
    p.restore();
}

// One drawing serves both legs, so it is symmetric apart from the shading. Brakk, at 3.5, is the
// only look above the 3.3 shoulder limit and gets the thicker leg. The boot overlaps the end of
// the trouser leg and so must be painted after it.
void drawLeg(Painter& p, const CharacterLook& look) {
    const float w = look.shoulderWidth > 3.3f ? 0.4f : 0.34f;
    edged(p, Path::capsule({0, -0.7f}, {0, 0.05f}, w), Path::capsule({0, -0.7f}, {0, 0.05f}, w + kEdge),
          linear({-w, 0}, {w, 0}, shade(look.pants, 0.2f), shade(look.pants, -0.2f)));
    const Path boot = Path::capsule({0, 0.0f}, {0, 0.62f}, w * 0.86f);
    edged(p, boot, Path::capsule({0, 0.0f}, {0, 0.62f}, w * 0.86f + kEdge),
          radial({-0.08f, 0.55f}, 0.8f, {{0, shade(look.boots, 0.3f)}, {1, shade(look.boots, -0.1f)}}));
    p.fill(Path::ellipse({0, 0.66f}, w * 0.6f, 0.18f), withAlpha(shade(look.boots, 0.35f), 0.8f));
    for (float yy : {0.12f, 0.26f})
        p.fill(Path::rect(-w * 0.45f, yy, w * 0.9f, 0.04f), withAlpha(shade(look.boots, 0.4f), 0.8f));
}

Canvas figure(const CharacterLook& look, const std::string& gunName, float pixelsPerUnit, int sizePx,
              float facingDeg) {
    const GunSpec& gun = gunSpec(gunName);
    // A size other than "Small" counts as big. A bow relies on this, since only the big hold
    // places the left hand at bowGrip.
    const Hold hold = gun.size == "Small" ? Hold::Small : Hold::Big;
    // Entry 1 is the aiming pose, whose twist is 0 for both holds. The gun and head layers below
    // depend on that: they apply grip and lean without rotating them by the twist.
    const BodyPose pose = bodyPoses(hold)[1];
    const Vec2 origin{static_cast<float>(sizePx) * 0.5f, static_cast<float>(sizePx) * 0.5f};
    // Scales with the picture but stays at least 2 pixels: 32 pixels per unit gives 2.88, while 20
    // would give 1.8 and is raised to 2.
    const float outline = std::max(2.0f, pixelsPerUnit * 0.09f);
    // Each part gets a canvas of its own, so the outline surrounds that part and not just the
    // final silhouette. The shared origin and facing keep the layers aligned, and the callbacks
    // can work in unrotated units. The outline has to follow the drawing because it is made from
    // the finished canvas.
    auto layer = [&](const std::function<void(Painter&)>& draw) {
        Canvas c(sizePx, sizePx);
        Painter p(c);
        p.useUnits(pixelsPerUnit, origin);
        p.rotate(facingDeg);
        draw(p);
        addOutline(c, outline, kOutline);
        return c;
    };
    Canvas out(sizePx, sizePx);
    for (float side : {-1.0f, 1.0f}) {
        out.draw(layer([&](Painter& p) {
                     // Puts the left leg at y = -0.28 and the right at 0.08, a staggered stance
                     // around the resting -0.1 given in the legs note.
                     p.translate(side * 0.62f, side * 0.18f - 0.1f);
                     drawLeg(p, look);
                 }),
                 0, 0);
    }
    out.draw(layer([&](Painter& p) { drawBody(p, look, pose, hold); }), 0, 0);
    out.draw(layer([&](Painter& p) {
                 // The bow goes to the support hand and guns to the grip, which is the same choice
                 // the handOffset note offers through bowGrip and grip.
                 const Vec2 at = gun.type == "Bow" ? bowGrip(pose) : pose.grip;
                 p.translate(at.x, at.y);
                 p.rotate(pose.gripAngle);
                 if (gun.type == "Bow")
                     drawBow(p, 0.0f, true);
                 else
                     drawGun(p, gunName);
             }),
             0, 0);
    out.draw(layer([&](Painter& p) {
                 p.translate(0, pose.lean);
                 drawHead(p, look);
             }),
             0, 0);
    return out;
}

// Writes the notes from the same bodyPoses tables as the frames, so each grip entry has a picture
// of the same name. The ordered JSON type keeps entries in the order they are inserted.
void generateCharacters(SpriteWriter& writer) {
    nlohmann::ordered_json grips = nlohmann::ordered_json::object();
    for (Hold hold : {Hold::Small, Hold::Big}) {
        nlohmann::ordered_json list = nlohmann::ordered_json::object();
        for (const BodyPose& pose : bodyPoses(hold)) {
            // The hands in the picture were turned by the twist, so the grip has to turn too, and
            // the gun's angle is the sum of both: SG_Hurt gives -12 - 14 = -26 degrees.
            const Vec2 g = rotated(pose.grip, pose.twist);
            list[pose.name] = {
                {"grip", {tidy(g.x), tidy(g.y)}},
                {"rotation", tidy(pose.gripAngle + pose.twist)},
                {"headOffset",
                 {tidy(rotated({0, pose.lean}, pose.twist).x), tidy(rotated({0, pose.lean}, pose.twist).y)}}};
            // Only the big hold has a bow, so small-gun entries carry no bowGrip.
            if (hold == Hold::Big) {
                const Vec2 b = rotated(bowGrip(pose), pose.twist);
                list[pose.name]["bowGrip"] = {tidy(b.x), tidy(b.y)};
            }
        }
        grips[hold == Hold::Small ? "SG_Aim" : "LG_Aim"] = list;
    }
    for (const auto* list : {&heroLooks(), &enemyLooks()}) {
        for (const CharacterLook& look : *list) {
            const std::string folder = std::string(look.enemy ? "Enemy/" : "Player/") + look.name + "/";
            const std::string who = (look.enemy ? "enemy " : "hero ") + look.name;
            for (Hold hold : {Hold::Small, Hold::Big}) {
                std::vector<Picture> frames;
                for (const BodyPose& pose : bodyPoses(hold))
                    frames.push_back(worldPicture(pose.name, kBodyCanvas, kBodyCanvas, {0.5f, 0.5f},
                                                  [&](Painter& p) { drawBody(p, look, pose, hold); }));
                // The sheet takes its name from the aiming picture. The same two strings are keys
                // in the grips and in the body note, so rename them together.
                const std::string sheet = hold == Hold::Small ? "SG_Aim" : "LG_Aim";
                writer.sheet(folder + sheet, frames, kWorldPixelsPerUnit,
                             who + " upper body holding a " +
                                 (hold == Hold::Small ? "small gun" : "big gun or bow") +
                                 "; pivot = character centre, facing +y");
            }
            writer.single(folder + "Head",
                          worldPicture("Head", kHeadCanvas, kHeadCanvas, {0.5f, 0.5f},
                                       [&](Painter& p) { drawHead(p, look); }),
                          kWorldPixelsPerUnit, who + " head seen from above, face towards +y; pivot = neck");
            writer.single(
                folder + "Leg",
                worldPicture("Leg", 1.2f, 2.0f, {0.5f, 0.5f}, [&](Painter& p) { drawLeg(p, look); }),
                kWorldPixelsPerUnit, who + " leg and boot (shown on both legs), toe towards +y");
        }
    }
    writer.single("Effects/CharacterShadow",
                  {"",
                   drawInUnits(5.0f, 5.0f, kWorldPixelsPerUnit, {0.5f, 0.5f},
                               [](Painter& p) {
                                   // The shadow darkens towards the centre: alpha 0.45 there, 0.3
                                   // at about 1.27 units and 0 at the 2.3 radius. Reaching zero at
                                   // the rim avoids a hard edge, and 0.2 units stay free before
                                   // the picture ends.
                                   p.fill(Path::circle({0, 0}, 2.3f),
                                          radial({0, 0}, 2.3f,
                                                 {{0, withAlpha(kOutline, 0.45f)},
                                                  {0.55f, withAlpha(kOutline, 0.3f)},
                                                  {1, withAlpha(kOutline, 0)}}));
                               }),
                   {0.5f, 0.5f},
                   {}},
                  kWorldPixelsPerUnit, "soft round shadow under every character and vehicle, drawn first");

    nlohmann::ordered_json body;
    body["sheets"] = {"SG_Aim", "LG_Aim"};
    body["pictures"] = {{"SG_Aim", nlohmann::ordered_json::array()},
                        {"LG_Aim", nlohmann::ordered_json::array()}};
    for (const BodyPose& pose : bodyPoses(Hold::Small))
        body["pictures"]["SG_Aim"].push_back(pose.name);
    for (const BodyPose& pose : bodyPoses(Hold::Big))
        body["pictures"]["LG_Aim"].push_back(pose.name);
    // In nlohmann JSON, a braced list made up only of pairs that start with a string becomes an
    // object, so this is a map while sheets above is an array. An item of another form would turn
    // the whole list into an array.
    body["animations"] = {{"idle", "Idle"},
                          {"walk", "Walk1, Walk2, Walk3, Walk4 (loop)"},
                          {"aim", "Aim"},
                          {"shoot", "Shoot1, Shoot2, then Aim"},
                          {"hurt", "Hurt, then the previous picture"}};
    // Typed by hand, unlike the picture lists above, so it has to be kept in step with heroLooks
    // and enemyLooks.
    body["characters"] = {{"Player", {"Viktor", "Nadia", "Rook", "Kaito", "Sable", "Brakk"}},
                          {"Enemy", {"Guardian", "RE-Rizez", "Hydra"}}};
    body["drawOrder"] = "CharacterShadow, left and right Leg, body (SG_Aim/LG_Aim picture), gun, Head";
    body["legs"] =
        "Leg pictures sit at x = -0.62 (left) and +0.62 (right) units from the centre, y = -0.1; walk clips "
        "slide them forward and back by up to 0.45 units in turn (left forward with Walk1, right with Walk3)";
    body["pictureSize"] = "body 160 x 160 px (5 x 5 units), head 80 x 80 px, leg 38 x 64 px";
    writer.note("characterBody", body);
    writer.note(
        "handOffset",
        {{"about",
          "Where the gun's pivot (its grip) goes for each body picture, in units from the body pivot "
          "(x right, y forward), and the gun's rotation in degrees counter-clockwise. The head moves "
          "by headOffset in the same pictures. Small guns are held in both hands in front of the chest; "
          "big guns in the right hand at the grip, left hand 0.95 units further along; the bow sits in the "
          "left hand "
          "(bowGrip) and its string is drawn back to the right hand."},
         {"pictures", grips}});
}

}  // namespace artgen
