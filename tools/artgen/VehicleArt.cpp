#include "VehicleArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ArtKit.h"

namespace artgen {
namespace {

constexpr float kEdge = 0.08f;  // dark line between overlapping parts, units
constexpr int kRollFrames = 4;

const Color kEyeRed = hex(0xff3b30);
const Color kHazard = hex(0xffc23a);
const Color kGunMetal = hex(0x3d4350);
const Color kGroove = hex(0x131418);

const Color kScoutArmour = hex(0xc8382c);
const Color kScoutHull = hex(0x9c2a22);
const Color kScoutFrame = hex(0x3b4252);
const Color kRubber = hex(0x2f3139);

const Color kTankArmour = hex(0x4d5443);
const Color kTankDark = hex(0x2b3027);
const Color kTrack = hex(0x24262c);
const Color kTrackLink = hex(0x59606b);

Path roundedBox(Vec2 c, float w, float h, float r, float grow = 0.0f) {
    return Path::centeredRoundedRect(c, w + grow * 2.0f, h + grow * 2.0f, r + grow);
}

// A box with its front corners (and, less, its back corners) cut off, the way armour is welded.
Path chamferedBox(Vec2 c, float w, float h, float front, float back, float grow = 0.0f) {
    const float x = w * 0.5f + grow, y = h * 0.5f + grow;
    return Path::polygon({{c.x - x + back, c.y - y},
                          {c.x + x - back, c.y - y},
                          {c.x + x, c.y - y + back},
                          {c.x + x, c.y + y - front},
                          {c.x + x - front, c.y + y},
                          {c.x - x + front, c.y + y},
                          {c.x - x, c.y + y - front},
                          {c.x - x, c.y - y + back}});
}

void plate(Painter& p, Vec2 c, float w, float h, float r, Color color, float contrast = 0.22f) {
    edged(p, roundedBox(c, w, h, r), roundedBox(c, w, h, r, kEdge),
          litFrom(color, c, std::max(w, h) * 0.5f, contrast));
}

// A round part lying along y seen from above: brightest a little left of its middle.
Paint cylinderAcross(float x0, float x1, Color c) {
    return linear({x0, 0}, {x1, 0}, {{0, shade(c, -0.25f)}, {0.35f, shade(c, 0.25f)}, {1, shade(c, -0.4f)}});
}

// Where a tyre or track bends down out of sight at both ends it darkens.
void bendAtEnds(Painter& p, Vec2 c, float w, float h) {
    p.fill(Path::centeredRect(c, w, h), linear({c.x, c.y - h * 0.5f}, {c.x, c.y + h * 0.5f},
                                               {{0, withAlpha(kOutline, 0.6f)},
                                                {0.22f, withAlpha(kOutline, 0)},
                                                {0.78f, withAlpha(kOutline, 0)},
                                                {1, withAlpha(kOutline, 0.6f)}}));
}

void lens(Painter& p, Vec2 c, float r, Color glow) {
    p.fill(Path::circle(c, r * 2.4f),
           radial(c, r * 2.4f, {{0, withAlpha(glow, 0.55f)}, {1, withAlpha(glow, 0)}}));
    edged(p, Path::circle(c, r), Path::circle(c, r + kEdge * 0.7f),
          radial(c + Vec2{-r * 0.3f, r * 0.3f}, r * 1.3f,
                 {{0, hex(0xffe4dc)}, {0.45f, glow}, {1, shade(glow, -0.45f)}}));
}

void hazardStripes(Painter& p, const Path& area, float x0, float x1, float y0, float y1) {
    p.pushClip(area);
    p.fill(Path::rect(x0, y0, x1 - x0, y1 - y0), kHazard);
    const float h = y1 - y0;
    for (float x = x0 - h; x < x1 + h; x += 0.36f)
        p.fill(Path::polygon({{x, y0}, {x + 0.18f, y0}, {x + 0.18f + h, y1}, {x + h, y1}}), hex(0x1e1f24));
    p.popClip();
}

// A barrel along +y from `y0` to `y1`, its bore showing at the tip.
void barrel(Painter& p, float x, float y0, float y1, float width) {
    const float r = width * 0.5f;
    edged(p, Path::rect(x - r, y0, width, y1 - y0),
          Path::rect(x - r - kEdge, y0, width + kEdge * 2, y1 - y0 + kEdge),
          cylinderAcross(x - r, x + r, kGunMetal));
    p.fill(Path::circle({x, y1 - r * 0.7f}, r * 0.5f), kGroove);
}

// --- RobotVehicle1: a light four-wheeled scout with a dome turret and one barrel ---

constexpr float kScoutWheelX = 1.92f, kScoutWheelY = 1.22f;
constexpr float kScoutWheelW = 0.82f, kScoutWheelH = 1.34f;
constexpr float kScoutMuzzle = 2.95f;

void drawScoutWheel(Painter& p, Vec2 c, float roll) {
    const Path tyre = roundedBox(c, kScoutWheelW, kScoutWheelH, 0.26f);
    edged(p, tyre, roundedBox(c, kScoutWheelW, kScoutWheelH, 0.26f, kEdge),
          cylinderAcross(c.x - kScoutWheelW * 0.5f, c.x + kScoutWheelW * 0.5f, kRubber));
    // Chevron tread; the top of a wheel runs forward against the hull, so the grooves move +y.
    const float pitch = 0.3f, half = kScoutWheelW * 0.42f;
    p.pushClip(tyre);
    for (float y = c.y - kScoutWheelH * 0.5f - pitch + roll * pitch; y < c.y + kScoutWheelH * 0.5f + pitch;
         y += pitch)
        p.fill(Path::stroke({{c.x - half, y - 0.08f}, {c.x, y + 0.05f}, {c.x + half, y - 0.08f}}, 0.09f),
               kGroove);
    bendAtEnds(p, c, kScoutWheelW, kScoutWheelH);
    p.popClip();
}

void drawScoutChassis(Painter& p, float roll) {
    // Struts first, so hull and wheels cover their ends.
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            const Vec2 hub{sx * 1.0f, sy * 1.1f}, wheel{sx * kScoutWheelX, sy * kScoutWheelY};
            edged(p, Path::capsule(hub, wheel, 0.14f), Path::capsule(hub, wheel, 0.14f + kEdge),
                  linear({0, hub.y + 0.14f}, {0, hub.y - 0.14f}, shade(kScoutFrame, 0.3f),
                         shade(kScoutFrame, -0.3f)));
        }
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            drawScoutWheel(p, {sx * kScoutWheelX, sy * kScoutWheelY}, roll);

    edged(p, chamferedBox({0, 0}, 2.9f, 3.9f, 0.7f, 0.45f),
          chamferedBox({0, 0}, 2.9f, 3.9f, 0.7f, 0.45f, kEdge), litFrom(kScoutFrame, {0, 0}, 2.0f));
    const Path armour = chamferedBox({0, 0.05f}, 2.35f, 3.3f, 0.55f, 0.3f);
    edged(p, armour, chamferedBox({0, 0.05f}, 2.35f, 3.3f, 0.55f, 0.3f, kEdge * 0.7f),
          litFrom(kScoutHull, {0, 0}, 1.8f, 0.25f));
    // Panel seams and a pale rim on the lit edges give the plate its thickness.
    p.pushClip(armour);
    for (float y : {-0.55f, 0.75f})
        p.fill(Path::rect(-1.2f, y, 2.4f, 0.045f), withAlpha(shade(kScoutHull, -0.5f), 0.8f));
    p.fill(Path::stroke({{-1.18f, -1.1f}, {-1.18f, 1.15f}, {-0.62f, 1.72f}, {0.62f, 1.72f}}, 0.08f),
           withAlpha(shade(kScoutHull, 0.45f), 0.7f));
    p.popClip();

    const Path bumper = roundedBox({0, 1.9f}, 1.7f, 0.36f, 0.14f);
    p.fill(roundedBox({0, 1.9f}, 1.7f, 0.36f, 0.14f, kEdge), kOutline);
    hazardStripes(p, bumper, -0.85f, 0.85f, 1.72f, 2.08f);
    for (float x : {-0.78f, 0.78f})
        lens(p, {x, 1.5f}, 0.11f, kEyeRed);

    // Battery pack at the back with its cooling fins.
    plate(p, {0, -1.62f}, 1.5f, 0.52f, 0.12f, kScoutFrame);
    for (int i = 0; i < 6; ++i)
        p.fill(Path::rect(-0.6f + 0.22f * static_cast<float>(i), -1.8f, 0.07f, 0.36f), kGroove);
}

void drawScoutTurret(Painter& p) {
    const Vec2 c{0, -0.15f};
    barrel(p, 0, 0.4f, kScoutMuzzle, 0.24f);
    // Cooling shroud with vent holes over the barrel's root, and the muzzle collar at its tip.
    plate(p, {0, 1.3f}, 0.4f, 1.0f, 0.08f, kGunMetal, 0.3f);
    for (float y : {0.98f, 1.22f, 1.46f})
        p.fill(Path::circle({0, y}, 0.06f), kGroove);
    plate(p, {0, kScoutMuzzle - 0.13f}, 0.34f, 0.26f, 0.06f, shade(kGunMetal, -0.2f), 0.3f);
    p.fill(Path::circle({0, kScoutMuzzle - 0.1f}, 0.07f), kGroove);

    edged(p, Path::circle(c, 1.3f), Path::circle(c, 1.3f + kEdge),
          litFrom(shade(kScoutFrame, -0.15f), c, 1.25f));
    const Path dome = Path::circle(c, 1.12f);
    edged(p, dome, Path::circle(c, 1.12f + kEdge),
          radial(c + Vec2{-0.4f, 0.4f}, 1.75f,
                 {{0, shade(kScoutArmour, 0.4f)}, {0.55f, kScoutArmour}, {1, shade(kScoutArmour, -0.45f)}}));
    p.pushClip(dome);
    p.fill(Path::ellipse({0, c.y + 1.08f}, 0.95f, 0.45f), hex(0x1a1c22));
    p.fill(Path::stroke({{-0.55f, c.y - 0.3f}, {0.55f, c.y - 0.3f}}, 0.05f),
           withAlpha(shade(kScoutArmour, -0.5f), 0.8f));
    p.popClip();
    for (float x : {-0.38f, 0.38f})
        lens(p, {x, c.y + 0.86f}, 0.13f, kEyeRed);
    plate(p, {0, 0.98f}, 0.46f, 0.34f, 0.08f, kGunMetal, 0.3f);

    // A whip antenna at the back marks it as a drone.
    p.fill(Path::stroke({{-0.45f, -0.75f}, {-0.9f, -1.8f}}, 0.16f), kOutline);
    p.fill(Path::stroke({{-0.45f, -0.75f}, {-0.9f, -1.8f}}, 0.07f), hex(0xa7afbd));
    lens(p, {-0.9f, -1.8f}, 0.08f, kEyeRed);
}

// --- RobotVehicle2: a heavy tracked tank with an angular turret and twin barrels ---

constexpr float kTrackX = 2.15f, kTrackW = 1.0f, kTrackH = 5.0f;
constexpr float kTankBarrelX = 0.42f, kTankMuzzle = 3.3f;

void drawTrack(Painter& p, float x, float roll) {
    const Vec2 c{x, 0};
    const Path band = roundedBox(c, kTrackW, kTrackH, 0.38f);
    edged(p, band, roundedBox(c, kTrackW, kTrackH, 0.38f, kEdge), solid(kTrack));
    const float pitch = 0.42f;
    p.pushClip(band);
    for (float y = -kTrackH * 0.5f - pitch + roll * pitch; y < kTrackH * 0.5f + pitch; y += pitch) {
        p.fill(roundedBox({x, y}, kTrackW - 0.14f, 0.3f, 0.05f),
               cylinderAcross(x - kTrackW * 0.5f, x + kTrackW * 0.5f, kTrackLink));
        p.fill(Path::centeredRect({x, y}, 0.16f, 0.2f), kGroove);
    }
    bendAtEnds(p, c, kTrackW, kTrackH);
    p.popClip();
}

void drawTankChassis(Painter& p, float roll) {
    drawTrack(p, -kTrackX, roll);
    drawTrack(p, kTrackX, roll);
    // Mud guards over the front of the tracks.
    for (float sx : {-1.0f, 1.0f})
        plate(p, {sx * kTrackX, 2.32f}, kTrackW + 0.12f, 0.5f, 0.14f, kTankDark, 0.3f);

    edged(p, chamferedBox({0, 0}, 3.5f, 4.7f, 0.6f, 0.3f),
          chamferedBox({0, 0}, 3.5f, 4.7f, 0.6f, 0.3f, kEdge),
          litFrom(shade(kTankArmour, -0.2f), {0, 0}, 2.4f));
    const Path deck = chamferedBox({0, -0.05f}, 3.0f, 4.2f, 0.45f, 0.2f);
    edged(p, deck, chamferedBox({0, -0.05f}, 3.0f, 4.2f, 0.45f, 0.2f, kEdge * 0.7f),
          litFrom(kTankArmour, {0, 0}, 2.2f, 0.25f));
    hazardStripes(p, deck, -1.5f, 1.5f, 1.62f, 2.05f);
    p.fill(Path::rect(-1.5f, 1.55f, 3.0f, 0.07f), kOutline);
    // Bolt rows along the hull sides.
    for (float sx : {-1.0f, 1.0f})
        for (int i = 0; i < 6; ++i)
            p.fill(Path::circle({sx * 1.6f, -1.8f + 0.62f * static_cast<float>(i)}, 0.06f),
                   shade(kTankArmour, 0.35f));

    // Engine deck: a grille over a red-hot core, and the exhausts at the rear corners.
    const Vec2 grille{0, -1.62f};
    p.fill(roundedBox(grille, 2.1f, 0.72f, 0.1f, kEdge), kOutline);
    p.fill(roundedBox(grille, 2.1f, 0.72f, 0.1f),
           radial(grille, 1.1f, {{0, hex(0xff6a3a)}, {0.5f, hex(0xc0241a)}, {1, hex(0x3a0d0a)}}));
    for (int i = 0; i < 7; ++i)
        p.fill(Path::rect(-1.0f + 0.3f * static_cast<float>(i), -1.98f, 0.12f, 0.72f), kTankDark);
    for (float sx : {-1.0f, 1.0f}) {
        const Vec2 pipe{sx * 1.28f, -2.1f};
        edged(p, Path::circle(pipe, 0.2f), Path::circle(pipe, 0.2f + kEdge),
              litFrom(kGunMetal, pipe, 0.2f, 0.35f));
        p.fill(Path::circle(pipe, 0.1f), kGroove);
    }
}

void drawTankTurret(Painter& p) {
    for (float sx : {-1.0f, 1.0f}) {
        const float x = sx * kTankBarrelX;
        barrel(p, x, 1.0f, kTankMuzzle - 0.2f, 0.26f);
        // Muzzle brake: a wider block with side ports.
        plate(p, {x, kTankMuzzle - 0.17f}, 0.4f, 0.34f, 0.06f, shade(kGunMetal, -0.15f), 0.3f);
        p.fill(Path::rect(x - 0.2f, kTankMuzzle - 0.2f, 0.4f, 0.06f), kGroove);
        p.fill(Path::circle({x, kTankMuzzle - 0.1f}, 0.075f), kGroove);
    }
    const std::vector<Vec2> outline{{-1.3f, -1.5f}, {1.3f, -1.5f},  {1.5f, -0.7f}, {1.3f, 0.9f},
                                    {0.75f, 1.3f},  {-0.75f, 1.3f}, {-1.3f, 0.9f}, {-1.5f, -0.7f}};
    // The turret's sloped sides and its flat roof, both scaled about the turret's middle.
    auto scaledOutline = [&](float s) {
        std::vector<Vec2> pts;
        for (Vec2 v : outline)
            pts.push_back({v.x * s, -0.1f + (v.y + 0.1f) * s});
        return Path::polygon(pts);
    };
    edged(p, scaledOutline(1.0f), scaledOutline(1.055f), litFrom(shade(kTankArmour, -0.15f), {0, 0}, 1.5f));
    edged(p, scaledOutline(0.8f), scaledOutline(0.83f),
          litFrom(shade(kTankArmour, 0.08f), {0, 0}, 1.3f, 0.25f));

    // A red chevron on the roof: the hostile marking, and it points where the guns do.
    p.fill(Path::stroke({{-0.55f, 0.12f}, {0, 0.52f}, {0.55f, 0.12f}}, 0.3f), kOutline);
    p.fill(Path::stroke({{-0.55f, 0.12f}, {0, 0.52f}, {0.55f, 0.12f}}, 0.17f), hex(0xd8392b));

    plate(p, {0, 1.12f}, 1.55f, 0.5f, 0.12f, kTankDark, 0.3f);
    // The sensor slit between the barrels, where the tank looks from.
    p.fill(Path::centeredRoundedRect({0, 1.14f}, 0.42f, 0.16f, 0.06f), hex(0x120808));
    p.fill(Path::circle({0, 1.14f}, 0.4f),
           radial({0, 1.14f}, 0.4f, {{0, withAlpha(kEyeRed, 0.6f)}, {1, withAlpha(kEyeRed, 0)}}));
    p.fill(Path::centeredRoundedRect({0, 1.14f}, 0.3f, 0.07f, 0.03f), hex(0xffb3a6));

    const Vec2 hatch{-0.5f, -0.5f};
    edged(p, Path::circle(hatch, 0.42f), Path::circle(hatch, 0.42f + kEdge),
          litFrom(kTankArmour, hatch, 0.42f, 0.35f));
    p.fill(Path::ring(hatch, 0.3f, 0.24f), withAlpha(kTankDark, 0.8f));
    p.fill(Path::stroke({{hatch.x - 0.15f, hatch.y + 0.05f}, {hatch.x + 0.15f, hatch.y + 0.05f}}, 0.08f),
           kGunMetal);
    const Vec2 sensor{0.6f, -0.3f};
    edged(p, Path::circle(sensor, 0.26f), Path::circle(sensor, 0.26f + kEdge),
          litFrom(kGunMetal, sensor, 0.26f, 0.35f));
    lens(p, sensor + Vec2{0, 0.08f}, 0.1f, kEyeRed);

    // Stowage bin on the turret's back, with tail lights.
    plate(p, {0, -1.42f}, 1.9f, 0.42f, 0.1f, kTankDark, 0.3f);
    for (float x : {-0.7f, 0.7f})
        lens(p, {x, -1.42f}, 0.07f, kEyeRed);
}

// One robot vehicle: how it is drawn and what the game needs to know besides its pictures.
struct Vehicle {
    std::string name;  // sheet under Sprites/RobotVehicle/
    std::string look;
    std::string role;           // which enemies it turns up with
    float canvas = 0.0f;        // every picture is this many units square, pivot at the vehicle centre
    Vec2 footprint;             // hull with wheels or tracks, units across and long
    std::vector<Vec2> muzzles;  // barrel tips of the Body picture, units from the pivot
    void (*chassis)(Painter&, float roll) = nullptr;  // roll: tread travel, 0..1 of one tread pitch
    void (*turret)(Painter&) = nullptr;
};

const std::vector<Vehicle>& vehicles() {
    static const std::vector<Vehicle> list{
        {"RobotVehicle1",
         "light four-wheeled scout drone-tank, red armour, one barrel",
         "comes with the mid-level enemies, in place of an RE-Rizez",
         6.5f,
         {2.0f * (kScoutWheelX + kScoutWheelW * 0.5f), 4.1f},
         {{0.0f, kScoutMuzzle}},
         drawScoutChassis,
         drawScoutTurret},
        {"RobotVehicle2",
         "heavy tracked tank, dark olive armour, twin barrels",
         "comes with the dangerous enemies, in place of a Hydra",
         7.25f,
         {2.0f * (kTrackX + kTrackW * 0.5f), kTrackH + 0.1f},
         {{-kTankBarrelX, kTankMuzzle}, {kTankBarrelX, kTankMuzzle}},
         drawTankChassis,
         drawTankTurret},
    };
    return list;
}

// The shared animation's names for the wheel pictures.
std::vector<std::string> wheelPictureNames() {
    std::vector<std::string> names;
    for (int i = 1; i <= kRollFrames; ++i)
        names.push_back("Wheel" + std::to_string(i));
    names.push_back("WheelHurt");
    return names;
}

// The wheels take the hit flash: only the wheel picture is swapped per vehicle, so it is the
// part a shared hurt clip can light up on each vehicle alike.
Picture wheelPicture(const Vehicle& v, const std::string& name, float roll, bool hurt) {
    Canvas c = drawInUnits(v.canvas, v.canvas, kWorldPixelsPerUnit, {0.5f, 0.5f},
                           [&](Painter& p) { v.chassis(p, roll); });
    if (hurt) c.draw(c.tinted(hex(0xfff2ec)), 0, 0, 0.6f);
    addOutline(c, 3.0f, kOutline);
    return {name, std::move(c), {0.5f, 0.5f}, std::nullopt};
}

Picture bodyPicture(const Vehicle& v) {
    Picture body = worldPicture("Body", v.canvas, v.canvas, {0.5f, 0.5f}, v.turret);
    // The turret stands above the hull; its shadow falls back and right, away from the light.
    addShadow(body.image, {4, 5}, 4, withAlpha(kOutline, 0.45f));
    return body;
}

}  // namespace

void generateVehicles(SpriteWriter& writer) {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const Vehicle& v : vehicles()) {
        std::vector<Picture> pictures{bodyPicture(v)};
        const std::vector<std::string> names = wheelPictureNames();
        for (int i = 0; i < kRollFrames; ++i) {
            const float roll = static_cast<float>(i) / static_cast<float>(kRollFrames);
            pictures.push_back(wheelPicture(v, names[static_cast<size_t>(i)], roll, false));
        }
        pictures.push_back(wheelPicture(v, names.back(), 0.0f, true));
        writer.sheet(
            "RobotVehicle/" + v.name, pictures, kWorldPixelsPerUnit,
            "robot vehicle " + v.name + ", " + v.look + "; " + v.role +
                ". Body = turret with its gun built in, facing +y; Wheel1..Wheel4 = hull with "
                "rolling wheels or tracks; WheelHurt = hull flashing when hit; pivot = vehicle centre");
        nlohmann::ordered_json muzzles = nlohmann::ordered_json::array();
        for (Vec2 m : v.muzzles)
            muzzles.push_back({tidy(m.x), tidy(m.y)});
        const int px = static_cast<int>(std::lround(v.canvas * kWorldPixelsPerUnit));
        entries.push_back({{"name", v.name},
                           {"look", v.look},
                           {"role", v.role},
                           {"pictureSize", {px, px}},
                           {"footprint", {tidy(v.footprint.x), tidy(v.footprint.y)}},
                           {"shadowScale", tidy(std::max(v.footprint.x, v.footprint.y) / 4.6f)},
                           {"muzzleFromPivot", muzzles}});
    }
    writer.note(
        "robotVehicle",
        {{"folder", "Sprites/RobotVehicle/"},
         {"bodyPicture", "Body"},
         {"wheelPictures", wheelPictureNames()},
         {"animations",
          {{"idle", "Wheel1"},
           {"roll", "Wheel1, Wheel2, Wheel3, Wheel4 (loop)"},
           {"hurt", "WheelHurt, then the previous picture"}}},
         {"drawOrder", "CharacterShadow (scaled by shadowScale), wheel picture, Body"},
         {"about",
          "Both pictures share the vehicle centre as pivot and face +y. Muzzles are where bullets and "
          "the muzzle flash start, one per barrel, in units from the pivot of Body. CharacterShadow is "
          "4.6 units across."},
         {"vehicles", entries}});
}

}  // namespace artgen
