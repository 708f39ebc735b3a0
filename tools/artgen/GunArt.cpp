/*
 * Draws the guns, the bow, their bullets and flashes, and writes them together with the records
 * that describe each gun. Guns share one frame: the grip is the origin, the barrel points along +y
 * and sizes are in world units. The spec table gives each gun's reach from the grip, from which
 * canvas size and pivot are computed, and drawGun chooses the drawing by item name. A new gun
 * therefore needs a table entry and a branch in drawGun, and its shapes have to stay within the
 * reach given in the table.
 */
#include "GunArt.h"

#include <stdexcept>

#include "ArtKit.h"

namespace artgen {
namespace {

const Color kMetalDark = hex(0x2a2e37);
const Color kMetal = hex(0x4a5160);
const Color kMetalLight = hex(0x9aa3b3);
const Color kWood = hex(0x9a6434);
const Color kGlowCyan = hex(0x4ff0ff);

// A part seen from above: lit on its left side, darker on its right, like a rounded bar.
void bar(Painter& p, float x0, float y0, float x1, float y1, Color c, float radius = 0.05f) {
    // Takes two opposite corners, lower left first, and turns them into a position and size. The
    // gradient runs across x only, so parts of any length look lit from the same side.
    p.fill(Path::roundedRect(x0, y0, x1 - x0, y1 - y0, radius),
           linear({x0, 0}, {x1, 0}, {{0, shade(c, 0.28f)}, {0.45f, c}, {1, shade(c, -0.25f)}}));
}

// Paints a pale vertical strip; `x` is its middle, not its left edge.
void shine(Painter& p, float x, float y0, float y1, float width, float opacity = 0.55f) {
    p.fill(Path::rect(x - width * 0.5f, y0, width, y1 - y0), withAlpha(kWhite, opacity));
}

// Stacks thin horizontal strips upwards, each `y` being the lower edge of a strip. With start
// -0.26, step 0.07 and count 4, as on P1, they begin at -0.26, -0.19, -0.12 and -0.05.
void lines(Painter& p, float x0, float x1, float yStart, float step, int count, Color c,
           float thickness = 0.035f) {
    for (int i = 0; i < count; ++i) {
        const float y = yStart + step * static_cast<float>(i);
        p.fill(Path::rect(x0, y, x1 - x0, thickness), c);
    }
}

// Needs to be drawn after the barrel it sits on, or the barrel would cover it.
void muzzleHole(Painter& p, Vec2 at, float r) {
    p.fill(Path::circle(at, r), hex(0x0c0d10));
}

void drawP1(Painter& p) {
    bar(p, -0.16f, -0.32f, 0.16f, 0.86f, kMetalDark, 0.07f);
    // The lighter bar is narrower and shorter than the dark one below it, so the dark one remains
    // visible as a border all round.
    bar(p, -0.07f, -0.22f, 0.07f, 0.78f, kMetalLight, 0.03f);
    lines(p, -0.14f, 0.14f, -0.26f, 0.07f, 4, hex(0x15171c));
    p.fill(Path::rect(-0.05f, 0.74f, 0.1f, 0.08f), hex(0xff9b2f));
    muzzleHole(p, {0, 0.84f}, 0.05f);
}

void drawP2(Painter& p) {
    bar(p, -0.15f, -0.4f, 0.15f, 0.3f, hex(0xc49a55), 0.07f);
    bar(p, -0.24f, -0.05f, 0.24f, 0.36f, kMetal, 0.1f);
    lines(p, -0.2f, 0.2f, 0.03f, 0.1f, 3, withAlpha(kMetalDark, 0.8f), 0.03f);
    bar(p, -0.09f, 0.3f, 0.09f, 1.06f, kMetalLight, 0.04f);
    shine(p, -0.03f, 0.35f, 1.0f, 0.03f);
    p.fill(Path::capsule({0, -0.42f}, {0, -0.5f}, 0.06f), kMetalDark);
    muzzleHole(p, {0, 1.03f}, 0.045f);
}

void drawSmg1(Painter& p) {
    Path stock = Path::roundedRect(-0.16f, -1.02f, 0.32f, 0.5f, 0.06f);
    // The inner outline runs in the opposite direction, so it cuts a hole in the stock instead of
    // filling it twice. The remaining frame is 0.07 wide on all four sides.
    stock.add(Path::roundedRect(-0.09f, -0.95f, 0.18f, 0.36f, 0.03f).reversed());
    p.fill(stock, kMetalDark);
    // This part sticks out to the left and goes on before the body, which covers its right end
    // between -0.2 and -0.1. It reaches x = -0.58, so this gun has a half-width of 0.6 in the
    // table.
    bar(p, -0.58f, 0.12f, -0.1f, 0.36f, kMetal, 0.05f);
    bar(p, -0.2f, -0.58f, 0.2f, 0.62f, kMetalDark, 0.08f);
    p.fill(Path::rect(-0.2f, -0.1f, 0.4f, 0.08f), hex(0xff8a1f));
    bar(p, -0.07f, 0.6f, 0.07f, 1.02f, kMetal, 0.03f);
    bar(p, -0.05f, -0.4f, 0.05f, 0.45f, kMetalLight, 0.02f);
    muzzleHole(p, {0, 1.0f}, 0.04f);
}

void drawSmg2(Painter& p) {
    const Color body = hex(0x66785f);
    bar(p, -0.13f, -0.95f, 0.13f, -0.45f, kMetalDark, 0.06f);
    bar(p, -0.24f, -0.52f, 0.24f, 0.58f, body, 0.1f);
    // The barrel starts at 0.56, just inside the body that ends at 0.58, so no gap shows. It ends
    // at 1.28, the muzzle height given in the table.
    bar(p, -0.11f, 0.56f, 0.11f, 1.28f, kMetalDark, 0.05f);
    lines(p, -0.1f, 0.1f, 0.7f, 0.12f, 5, withAlpha(kMetal, 0.9f), 0.03f);
    bar(p, -0.1f, -0.05f, 0.1f, 0.28f, kMetalDark, 0.04f);
    p.fill(Path::circle({0, 0.2f}, 0.045f), hex(0xff3b3b));
    muzzleHole(p, {0, 1.25f}, 0.06f);
}

void drawSg1(Painter& p) {
    // The stock widens from 0.1 at the receiver to 0.22 at the butt. Its front edge at -0.2 lies
    // under the receiver, which starts at -0.25 and is drawn next.
    p.fill(Path::polygon({{-0.1f, -0.2f}, {0.1f, -0.2f}, {0.22f, -1.05f}, {-0.22f, -1.05f}}),
           linear({-0.22f, 0}, {0.22f, 0}, shade(kWood, 0.25f), shade(kWood, -0.25f)));
    bar(p, -0.17f, -0.25f, 0.17f, 0.6f, kMetalDark, 0.07f);
    bar(p, -0.075f, 0.5f, 0.075f, 2.12f, kMetal, 0.03f);
    shine(p, -0.03f, 0.55f, 2.05f, 0.025f);
    // The wooden grip covers the barrel and its shine between 0.9 and 1.45, so it has to follow
    // both; its grooves come after it for the same reason.
    bar(p, -0.16f, 0.9f, 0.16f, 1.45f, kWood, 0.07f);
    lines(p, -0.15f, 0.15f, 0.97f, 0.1f, 5, withAlpha(hex(0x4a2e14), 0.8f), 0.03f);
    muzzleHole(p, {0, 2.09f}, 0.05f);
}

void drawSg2(Painter& p) {
    p.fill(Path::polygon({{-0.12f, -0.15f}, {0.12f, -0.15f}, {0.2f, -0.98f}, {-0.2f, -0.98f}}),
           linear({-0.2f, 0}, {0.2f, 0}, shade(kMetalDark, 0.2f), shade(kMetalDark, -0.2f)));
    bar(p, -0.19f, -0.2f, 0.19f, 0.38f, hex(0xc9a13d), 0.08f);
    // The barrels keep 0.01 units between them, and each has its own gradient, so they read as two
    // tubes instead of one wide block.
    bar(p, -0.15f, 0.3f, -0.005f, 2.02f, kMetal, 0.05f);
    bar(p, 0.005f, 0.3f, 0.15f, 2.02f, kMetal, 0.05f);
    muzzleHole(p, {-0.075f, 1.97f}, 0.045f);
    muzzleHole(p, {0.075f, 1.97f}, 0.045f);
    // Drawn after both barrels so that the band runs across them and ties them together.
    p.fill(Path::rect(-0.17f, 1.2f, 0.34f, 0.06f), hex(0xc9a13d));
}

void drawSn1(Painter& p) {
    const Color olive = hex(0x6b7a3e);
    p.fill(Path::polygon({{-0.12f, 0.95f},
                          {0.12f, 0.95f},
                          {0.16f, -0.1f},
                          {0.24f, -1.05f},
                          {-0.24f, -1.05f},
                          {-0.16f, -0.1f}}),
           linear({-0.24f, 0}, {0.24f, 0}, shade(olive, 0.25f), shade(olive, -0.25f)));
    bar(p, -0.055f, 0.9f, 0.055f, 2.62f, kMetal, 0.02f);
    shine(p, -0.02f, 0.95f, 2.55f, 0.02f);
    // The bolt handle sticks out to the right; with its knob it reaches 0.36 + 0.08 = 0.44, just
    // inside the half-width of 0.45.
    p.fill(Path::capsule({0.14f, 0.02f}, {0.34f, -0.06f}, 0.045f), kMetalLight);
    p.fill(Path::circle({0.36f, -0.07f}, 0.08f), kMetalLight);
    // The scope's tube comes after the barrel and stock because it sits above them, and its wider
    // ends come after the tube.
    bar(p, -0.1f, -0.05f, 0.1f, 1.05f, kMetalDark, 0.06f);
    bar(p, -0.13f, 0.85f, 0.13f, 1.1f, kMetalDark, 0.06f);
    bar(p, -0.12f, -0.12f, 0.12f, 0.08f, kMetalDark, 0.05f);
    // The lens is a flat ellipse at the front rim: its top is at 1.07 + 0.025 = 1.095, just short
    // of the scope's end at 1.1.
    p.fill(Path::ellipse({0, 1.07f}, 0.09f, 0.025f), hex(0x6fd6ff));
    p.fill(Path::rect(-0.17f, 0.45f, 0.34f, 0.06f), kMetalDark);
    muzzleHole(p, {0, 2.6f}, 0.035f);
}

void drawSn2(Painter& p) {
    bar(p, -0.18f, -1.12f, 0.18f, -0.85f, kMetalDark, 0.06f);
    // This thin link runs from -0.9 to -0.38 and overlaps both the butt plate (up to -0.85) and
    // the body (from -0.42), so the stock holds together.
    p.fill(Path::rect(-0.05f, -0.9f, 0.1f, 0.52f), kMetalDark);
    bar(p, -0.21f, -0.42f, 0.21f, 0.92f, hex(0x30343d), 0.08f);
    bar(p, -0.085f, 0.9f, 0.085f, 2.6f, kMetal, 0.03f);
    lines(p, -0.075f, 0.075f, 1.05f, 0.16f, 9, withAlpha(kMetalDark, 0.7f), 0.04f);
    // The thicker end piece covers the barrel's tip at 2.6 and carries the gun on to 2.88, its
    // muzzle height in the table.
    bar(p, -0.16f, 2.5f, 0.16f, 2.88f, kMetalDark, 0.05f);
    lines(p, -0.16f, 0.16f, 2.58f, 0.1f, 3, hex(0x0c0d10), 0.045f);
    bar(p, -0.13f, -0.15f, 0.13f, 1.15f, hex(0x1c1f25), 0.08f);
    bar(p, -0.16f, 0.95f, 0.16f, 1.22f, hex(0x1c1f25), 0.07f);
    p.fill(Path::ellipse({0, 1.19f}, 0.11f, 0.03f), hex(0xff5f3a));
    p.fill(Path::rect(-0.21f, 0.1f, 0.42f, 0.07f), hex(0xd8432f));
}

void drawLaser(Painter& p) {
    const Color shell = hex(0xe6ecf3);
    p.fill(Path::roundedRect(-0.16f, -0.95f, 0.32f, 0.5f, 0.12f),
           linear({-0.16f, 0}, {0.16f, 0}, shell, hex(0x9aa6b5)));
    p.fill(Path::roundedRect(-0.25f, -0.55f, 0.5f, 1.8f, 0.18f),
           linear({-0.25f, 0}, {0.25f, 0}, shell, hex(0x8d99aa)));
    // The three cells sit at y = -0.25, 0.13 and 0.51. Each is a dark disc with a smaller glowing
    // one on top, so a dark rim of 0.035 remains.
    for (int i = 0; i < 3; ++i) {
        const Vec2 c{0, -0.25f + 0.38f * static_cast<float>(i)};
        p.fill(Path::circle(c, 0.11f), hex(0x1f3a4a));
        p.fill(Path::circle(c, 0.075f), radial(c, 0.075f, {{0, kWhite}, {1, kGlowCyan}}));
    }
    bar(p, -0.2f, 1.15f, -0.08f, 1.82f, hex(0x3b4656), 0.05f);
    bar(p, 0.08f, 1.15f, 0.2f, 1.82f, hex(0x3b4656), 0.05f);
    // The glowing core lies between the two prongs: its edges at 0.06 stay clear of their inner
    // sides at 0.08.
    p.fill(Path::capsule({0, 1.2f}, {0, 1.72f}, 0.06f),
           radial({0, 1.45f}, 0.35f, {{0, kWhite}, {1, kGlowCyan}}));
    p.fill(Path::rect(-0.25f, 0.85f, 0.5f, 0.06f), kGlowCyan);
}

// Draws the limbs, grip and string for a pull from 0 (at rest) to 1 (fully drawn). A stronger pull
// brings the tips closer together, from 1.38 to 1.22 units either side of the grip.
void drawBowLimbs(Painter& p, float draw, bool released) {
    const float tipX = 1.38f - 0.16f * draw, tipY = -0.42f + 0.14f * draw;
    const Color wood = hex(0xa0652e);
    std::vector<Vec2> limb;
    for (int i = 0; i <= 24; ++i) {
        // Maps the 25 steps to -1 to 1, so the curve runs from the left tip through the grip to
        // the right tip.
        const float t = static_cast<float>(i) / 24.0f * 2.0f - 1.0f;
        const float x = t * tipX;
        // Recurve: the limbs bow forward and the tips flick back.
        const float y = 0.22f * (1.0f - t * t) + tipY * t * t * t * t;
        limb.push_back({x, y});
    }
    p.fill(Path::stroke(limb, 0.2f), linear({0, 0.3f}, {0, -0.4f}, shade(wood, 0.2f), shade(wood, -0.25f)));
    p.fill(Path::stroke(limb, 0.06f), withAlpha(shade(wood, 0.45f), 0.6f));
    p.fill(Path::roundedRect(-0.22f, 0.02f, 0.44f, 0.32f, 0.08f), hex(0x3a2a20));
    const Vec2 left{-tipX, tipY}, right{tipX, tipY};
    // At rest the string runs straight between the tips at -0.42. Fully drawn, its middle goes
    // back to -0.28 - 0.95 = -1.23; when released at draw 0 it swings forward past the tips to
    // -0.24.
    const float nockY = released ? tipY + 0.18f : tipY - 0.95f * draw;
    p.fill(Path::stroke({left, {0, nockY}, right}, 0.045f), hex(0xf1ead8));
}

// Draws an arrow pointing up from `tailY` to `headY`, used both on the bow and as a bullet. Head
// and feathers keep their size, so only the shaft changes with the length.
void drawArrowShape(Painter& p, float tailY, float headY, Color fletch) {
    p.fill(Path::capsule({0, tailY + 0.05f}, {0, headY - 0.2f}, 0.035f), hex(0xd7b98a));
    p.fill(Path::polygon({{0, headY}, {0.11f, headY - 0.25f}, {0, headY - 0.2f}, {-0.11f, headY - 0.25f}}),
           kMetalLight);
    p.fill(Path::polygon({{-0.02f, tailY + 0.05f},
                          {-0.14f, tailY - 0.02f},
                          {-0.12f, tailY + 0.32f},
                          {-0.02f, tailY + 0.36f}}),
           fletch);
    // The right feather mirrors the left one and is darker, in keeping with the light from the
    // left on the guns.
    p.fill(
        Path::polygon(
            {{0.02f, tailY + 0.05f}, {0.14f, tailY - 0.02f}, {0.12f, tailY + 0.32f}, {0.02f, tailY + 0.36f}}),
        shade(fletch, -0.2f));
}

// A bright streak along +y that fades towards its tail, with a soft halo.
Canvas tracer(float lengthUnits, float widthUnits, Color core, Color halo) {
    // The canvas is larger than the streak by this margin on each side, and the halo uses 0.8 of
    // it sideways, so its long edges aren't cut.
    const float margin = 0.25f;
    return drawInUnits(
        widthUnits + margin * 2, lengthUnits + margin * 2, kWorldPixelsPerUnit, {0.5f, 0.5f},
        [&](Painter& p) {
            const float half = lengthUnits * 0.5f;
            p.fill(Path::capsule({0, -half}, {0, half}, widthUnits * 0.5f + margin * 0.8f),
                   linear({0, -half}, {0, half}, withAlpha(halo, 0.0f), withAlpha(halo, 0.55f)));
            // The round ends add half the width, so the line is shortened by that much at both
            // ends. For a streak of 0.9 by 0.16 it runs from -0.37 to 0.37, and the caps bring it
            // to the full 0.9. The length has to be at least the width.
            p.fill(Path::capsule({0, -half + widthUnits * 0.5f}, {0, half - widthUnits * 0.5f},
                                 widthUnits * 0.5f),
                   linear({0, -half}, {0, half}, {{0, withAlpha(core, 0.0f)}, {0.6f, core}, {1, kWhite}}));
        });
}

Canvas pellet(float radius, Color core, Color halo) {
    return drawInUnits(radius * 4, radius * 4, kWorldPixelsPerUnit, {0.5f, 0.5f}, [&](Painter& p) {
        // The halo of 1.9 radii fits the canvas, which reaches 2 radii from the centre, and fades
        // to nothing at its own edge.
        p.fill(Path::circle({0, 0}, radius * 1.9f),
               radial({0, 0}, radius * 1.9f, {{0, withAlpha(halo, 0.6f)}, {1, withAlpha(halo, 0)}}));
        p.fill(Path::circle({0, 0}, radius), radial({0, radius * 0.3f}, radius, {{0, kWhite}, {1, core}}));
    });
}

Canvas laserBolt(Color core, Color halo) {
    return drawInUnits(1.0f, 2.6f, kWorldPixelsPerUnit, {0.5f, 0.5f}, [&](Painter& p) {
        // Halo, coloured body and bright core are stacked from wide to narrow. The halo's tips lie
        // at 0.9 + 0.4 = 1.3, the canvas's half height and also the radius at which its gradient
        // reaches alpha 0.
        p.fill(Path::capsule({0, -0.9f}, {0, 0.9f}, 0.4f),
               radial({0, 0}, 1.3f, {{0, withAlpha(halo, 0.55f)}, {1, withAlpha(halo, 0)}}));
        p.fill(Path::capsule({0, -0.85f}, {0, 0.85f}, 0.16f), halo);
        p.fill(Path::capsule({0, -0.8f}, {0, 0.8f}, 0.07f), core);
    });
}

// Star-shaped burst that starts at the muzzle (bottom of the picture) and opens forward.
Canvas muzzleFlash(float lengthUnits, float widthUnits, int spikes, Color outer, Color inner, uint32_t seed) {
    return drawInUnits(widthUnits, lengthUnits, kWorldPixelsPerUnit, {0.5f, 0.08f}, [&](Painter& p) {
        Random rnd(seed);
        const Vec2 c{0, lengthUnits * 0.3f};
        std::vector<Vec2> pts;
        for (int i = 0; i < spikes * 2; ++i) {
            // Corners alternate between spike tips (even) and the dents between them (odd).
            // Starting at 90 degrees makes the first spike point straight ahead along +y.
            const float angle = 90.0f + 360.0f * static_cast<float>(i) / static_cast<float>(spikes * 2);
            const bool tip = i % 2 == 0;
            // Is 1 straight ahead and 0 for every direction sideways or backwards, so only forward
            // spikes get the extra length.
            const float fwd = std::max(0.0f, std::sin(radians(angle)));
            // Before the random factor, a tip straight ahead has length 1 and one pointing
            // sideways or back 0.35. Only tips use a random number; the dents stay at 0.22.
            const float r = tip ? (0.35f + 0.65f * fwd * fwd) * rnd.uniform(0.8f, 1.0f) : 0.22f;
            Vec2 d = rotated({1, 0}, angle);
            // Width and height are scaled separately, and forward reach (0.68 of the length) is
            // far greater than backward reach (0.28), which stretches the star away from the gun.
            pts.push_back({c.x + d.x * r * widthUnits * 0.5f,
                           c.y + d.y * r * (d.y > 0 ? lengthUnits * 0.68f : lengthUnits * 0.28f)});
        }
        p.fill(Path::circle(c, widthUnits * 0.48f),
               radial(c, widthUnits * 0.48f, {{0, withAlpha(outer, 0.5f)}, {1, withAlpha(outer, 0)}}));
        p.fill(Path::polygon(pts),
               radial(c, lengthUnits * 0.6f, {{0, inner}, {0.5f, outer}, {1, withAlpha(outer, 0.6f)}}));
        p.fill(Path::ellipse(c, widthUnits * 0.14f, lengthUnits * 0.16f), kWhite);
    });
}

Canvas shotgunFlash() {
    return drawInUnits(2.6f, 2.2f, kWorldPixelsPerUnit, {0.5f, 0.06f}, [&](Painter& p) {
        const Color outer = hex(0xff9a2e), inner = hex(0xfff2a8);
        // Three narrow tongues fan out from the muzzle, 15 degrees apart. Each turn is saved and
        // restored so that they don't add up.
        for (float angle : {-15.0f, 0.0f, 15.0f}) {
            p.save();
            p.rotate(-angle);
            p.fill(Path::polygon({{-0.12f, 0.1f}, {0, 1.95f}, {0.12f, 0.1f}}),
                   linear({0, 0}, {0, 2.0f}, inner, withAlpha(outer, 0.2f)));
            p.restore();
        }
        // The round glow is painted last to hide the place where the three tongues meet.
        p.fill(Path::circle({0, 0.45f}, 0.55f),
               radial({0, 0.45f}, 0.55f, {{0, kWhite}, {0.4f, inner}, {1, withAlpha(outer, 0)}}));
    });
}

Canvas laserFlash() {
    return drawInUnits(1.8f, 1.8f, kWorldPixelsPerUnit, {0.5f, 0.2f}, [&](Painter& p) {
        const Vec2 c{0, 0.55f};
        p.fill(Path::circle(c, 0.85f), radial(c, 0.85f,
                                              {{0, withAlpha(kWhite, 0.9f)},
                                               {0.35f, withAlpha(kGlowCyan, 0.7f)},
                                               {1, withAlpha(kGlowCyan, 0)}}));
        p.fill(Path::ring(c, 0.6f, 0.5f), withAlpha(kGlowCyan, 0.8f));
    });
}

Picture gunPicture(const GunSpec& spec) {
    const float margin = 0.15f;
    // The width is counted equally to both sides, even for a gun with a part on one side only, so
    // the grip stays on the vertical centre line.
    const float w = spec.halfWidth * 2 + margin * 2;
    const float h = spec.back + spec.forward + margin * 2;
    // The pivot is the grip's height as a fraction of the canvas. For P1 the height is 0.4 + 0.9 +
    // 0.3 = 1.6, which gives (0.4 + 0.15) / 1.6 = 0.34.
    const Vec2 pivot{0.5f, (spec.back + margin) / h};
    return worldPicture(
        spec.itemName, w, h, pivot, [&](Painter& p) { drawGun(p, spec.itemName); }, 2.5f);
}

Picture bowPicture(const std::string& name, float draw, bool arrow, bool released) {
    // Every bow frame takes its size and pivot from the same spec, so frames can replace each
    // other without the bow jumping in the hand.
    const GunSpec& spec = gunSpec("Bow");
    const float margin = 0.15f;
    const float w = spec.halfWidth * 2 + margin * 2, h = spec.back + spec.forward + margin * 2;
    return worldPicture(
        name, w, h, {0.5f, (spec.back + margin) / h}, [&](Painter& p) { drawBow(p, draw, arrow, released); },
        2.5f);
}

}  // namespace

const std::vector<GunSpec>& gunSpecs() {
    // Built on the first call and kept until the program ends, so references to its entries stay
    // valid. After name, type and size come the reach behind the grip, the reach ahead of it and
    // the half-width, then the muzzle point, the bullet and the flash. For P2 the barrel ends at
    // 1.06, its muzzle height, and the forward reach of 1.1 leaves a little over.
    static const std::vector<GunSpec> specs{
        {"P1", "Pistol", "Small", 0.4f, 0.9f, 0.3f, {0, 0.86f}, "PistolBullet", "Flash/MuzzleFlashSmall"},
        {"P2", "Pistol", "Small", 0.55f, 1.1f, 0.3f, {0, 1.06f}, "PistolBullet", "Flash/MuzzleFlashSmall"},
        {"SMG1", "SMG", "Small", 1.05f, 1.05f, 0.6f, {0, 1.02f}, "SMGBullet", "Flash/MuzzleFlashSmall"},
        {"SMG2", "SMG", "Small", 0.98f, 1.3f, 0.3f, {0, 1.28f}, "SMGBullet", "Flash/MuzzleFlashSmall"},
        {"SG1",
         "ShotGun",
         "Big",
         1.08f,
         2.15f,
         0.3f,
         {0, 2.12f},
         "ShotgunPellet",
         "Flash/MuzzleFlashShotgun"},
        {"SG2", "ShotGun", "Big", 1.0f, 2.05f, 0.3f, {0, 2.02f}, "ShotgunPellet", "Flash/MuzzleFlashShotgun"},
        {"SN1", "Sniper", "Big", 1.08f, 2.65f, 0.45f, {0, 2.62f}, "SniperBullet", "Flash/MuzzleFlashBig"},
        {"SN2", "Sniper", "Big", 1.15f, 2.9f, 0.3f, {0, 2.88f}, "SniperBullet", "Flash/MuzzleFlashBig"},
        {"Bow", "Bow", "Bow", 1.5f, 1.45f, 1.5f, {0, 1.35f}, "Arrow", "Flash/BowRelease"},
        {"Laser", "Laser", "Big", 1.0f, 1.88f, 0.3f, {0, 1.85f}, "LaserBolt", "Flash/LaserFlash"},
    };
    return specs;
}

// Searches the table in order; the names are case-sensitive, and an unknown one throws instead of
// returning a default.
const GunSpec& gunSpec(const std::string& itemName) {
    for (const GunSpec& s : gunSpecs())
        if (s.itemName == itemName) return s;
    throw std::invalid_argument("unknown gun " + itemName);
}

// The names have to match the table's exactly. The bow is drawn here at rest with an arrow on the
// string; its other stages come from drawBow.
void drawGun(Painter& p, const std::string& itemName) {
    if (itemName == "P1")
        drawP1(p);
    else if (itemName == "P2")
        drawP2(p);
    else if (itemName == "SMG1")
        drawSmg1(p);
    else if (itemName == "SMG2")
        drawSmg2(p);
    else if (itemName == "SG1")
        drawSg1(p);
    else if (itemName == "SG2")
        drawSg2(p);
    else if (itemName == "SN1")
        drawSn1(p);
    else if (itemName == "SN2")
        drawSn2(p);
    else if (itemName == "Laser")
        drawLaser(p);
    else if (itemName == "Bow")
        drawBow(p, 0.0f, true);
    else
        throw std::invalid_argument("unknown gun " + itemName);
}

void drawBow(Painter& p, float draw, bool arrow, bool released) {
    drawBowLimbs(p, draw, released);
    if (arrow) {
        // Repeats the string formula of drawBowLimbs so that the arrow's tail stays on the string;
        // change both together. At half draw it gives -0.42 + 0.07 - 0.475 = -0.825, and the head
        // always lies 1.85 units further forward.
        const float nockY = -0.42f + 0.14f * draw - 0.95f * draw;
        drawArrowShape(p, nockY, nockY + 1.85f, hex(0xe8463a));
    }
}

void generateGuns(SpriteWriter& writer) {
    nlohmann::ordered_json guns = nlohmann::ordered_json::array();
    for (const GunSpec& spec : gunSpecs()) {
        nlohmann::ordered_json g;
        g["itemName"] = spec.itemName;
        g["type"] = spec.type;
        g["gunSize"] = spec.size;
        // The bow has several pictures in a folder of its own, so its record points to the one at
        // rest.
        g["picture"] = spec.type == "Bow" ? "Sprites/Gun/Bow/BowDefault" : "Sprites/Gun/" + spec.itemName;
        g["muzzleFromGrip"] = {tidy(spec.muzzle.x), tidy(spec.muzzle.y)};
        g["bullet"] = spec.bullet;
        g["bulletFlash"] = spec.flash;
        guns.push_back(std::move(g));
        // The bow's record has already been added at this point; only its picture is skipped,
        // because its four frames are written after the loop.
        if (spec.type == "Bow") continue;
        writer.single("Gun/" + spec.itemName, gunPicture(spec), kWorldPixelsPerUnit,
                      spec.type + " " + spec.itemName + ", barrel up, pivot at the grip (the hand)");
    }
    writer.single("Gun/Bow/BowDefault", bowPicture("BowDefault", 0.0f, true, false), kWorldPixelsPerUnit,
                  "bow at rest with an arrow nocked, pivot at the grip");
    writer.single("Gun/Bow/BowDraw1", bowPicture("BowDraw1", 0.5f, true, false), kWorldPixelsPerUnit,
                  "bow shot frame 1: string half drawn");
    writer.single("Gun/Bow/BowDraw2", bowPicture("BowDraw2", 1.0f, true, false), kWorldPixelsPerUnit,
                  "bow shot frame 2: string fully drawn");
    writer.single("Gun/Bow/BowRelease", bowPicture("BowRelease", 0.0f, false, true), kWorldPixelsPerUnit,
                  "bow shot frame 3: arrow gone, string snapping forward");
    writer.note("guns", guns);
    // The sequence begins and ends with the resting picture, so a finished shot leaves the bow
    // with a new arrow on the string.
    writer.note("bowShootFrames",
                {"Sprites/Gun/Bow/BowDefault", "Sprites/Gun/Bow/BowDraw1", "Sprites/Gun/Bow/BowDraw2",
                 "Sprites/Gun/Bow/BowRelease", "Sprites/Gun/Bow/BowDefault"});

    // Bullets fly along +y of their picture. Hero and enemy bullets share names, one folder each,
    // like their templates; enemy shots are red so the player reads the danger at once.
    struct Family {
        const char* name;
        const char* purpose;
    };
    const Color heroCore = hex(0xffe36b), heroHalo = hex(0xffb428);
    const Color enemyCore = hex(0xff7a5c), enemyHalo = hex(0xff2a2a);
    // Runs once for the hero and once for the enemies, writing the same six names into two folders
    // with different colours.
    for (int side = 0; side < 2; ++side) {
        const bool enemy = side == 1;
        const std::string folder = enemy ? "Bullet/Enemy/" : "Bullet/Player/";
        const Color core = enemy ? enemyCore : heroCore, halo = enemy ? enemyHalo : heroHalo;
        const std::string who = enemy ? "enemy" : "hero";
        writer.single(folder + "PistolBullet", {"", tracer(0.9f, 0.16f, core, halo), {0.5f, 0.5f}, {}},
                      kWorldPixelsPerUnit, who + " pistol bullet, flies along +y");
        writer.single(folder + "SMGBullet", {"", tracer(0.75f, 0.12f, core, halo), {0.5f, 0.5f}, {}},
                      kWorldPixelsPerUnit, who + " SMG bullet, flies along +y");
        writer.single(folder + "ShotgunPellet", {"", pellet(0.13f, core, halo), {0.5f, 0.5f}, {}},
                      kWorldPixelsPerUnit, who + " shotgun pellet (three per shot)");
        // The hero's round has a paler core than the other hero bullets, while the enemy's keeps
        // the shared red one.
        writer.single(folder + "SniperBullet",
                      {"", tracer(2.0f, 0.16f, enemy ? core : hex(0xfff4c2), halo), {0.5f, 0.5f}, {}},
                      kWorldPixelsPerUnit, who + " sniper round, a long streak along +y");
        const Color fletch = enemy ? hex(0x2b2b2b) : hex(0xe8463a);
        // The arrow is 1.9 units long on a canvas of 2.3 and centred on it, so the pivot lies at
        // the middle of the shaft.
        Picture arrow = worldPicture(
            "Arrow", 0.6f, 2.3f, {0.5f, 0.5f}, [&](Painter& p) { drawArrowShape(p, -0.95f, 0.95f, fletch); },
            2.0f);
        writer.single(folder + "Arrow", std::move(arrow), kWorldPixelsPerUnit, who + " arrow, head along +y");
        // Laser bolts don't use the shared core and halo: the hero's is white in cyan, the enemy's
        // pale pink in red.
        writer.single(folder + "LaserBolt",
                      {"",
                       laserBolt(enemy ? hex(0xffd0d0) : kWhite, enemy ? hex(0xff3355) : kGlowCyan),
                       {0.5f, 0.5f},
                       {}},
                      kWorldPixelsPerUnit, who + " laser bolt, flies along +y");
    }
    // Each inner pair starts with a string, so the JSON library builds an object with the keys
    // folders, names and note instead of nested arrays.
    writer.note(
        "bullets",
        {{"folders", {"Sprites/Bullet/Player/", "Sprites/Bullet/Enemy/"}},
         {"names", {"PistolBullet", "SMGBullet", "ShotgunPellet", "SniperBullet", "Arrow", "LaserBolt"}},
         {"note",
          "Each gun's record names its bullet; the hero's templates use the Player folder, enemies' the "
          "Enemy folder (red)."}});

    // The pivot has to equal the one muzzleFlash draws with, (0.5, 0.08), because that point is
    // the muzzle. The last number seeds the spike lengths, so the shape is the same on every run.
    writer.single("Flash/MuzzleFlashSmall",
                  {"", muzzleFlash(1.5f, 1.1f, 7, hex(0xffa52e), hex(0xfff3b0), 11), {0.5f, 0.08f}, {}},
                  kWorldPixelsPerUnit,
                  "muzzle flash of pistols and SMGs; pivot at the muzzle, opens along +y");
    writer.single("Flash/MuzzleFlashBig",
                  {"", muzzleFlash(2.4f, 1.5f, 9, hex(0xff8f24), hex(0xfff6c4), 23), {0.5f, 0.08f}, {}},
                  kWorldPixelsPerUnit, "muzzle flash of sniper rifles; pivot at the muzzle");
    // Here too the pivot repeats the drawing function's origin, and the same goes for the laser
    // flash below.
    writer.single("Flash/MuzzleFlashShotgun", {"", shotgunFlash(), {0.5f, 0.06f}, {}}, kWorldPixelsPerUnit,
                  "wide three-tongue shotgun blast; pivot at the muzzle");
    writer.single("Flash/LaserFlash", {"", laserFlash(), {0.5f, 0.2f}, {}}, kWorldPixelsPerUnit,
                  "cyan emitter burst of the laser (the game shows the glow only; kept for the record)");
    writer.single(
        "Flash/BowRelease",
        {"",
         drawInUnits(
             1.2f, 0.8f, kWorldPixelsPerUnit, {0.5f, 0.2f},
             [](Painter& p) {
                 // The streaks spread as they rise: the outer ones start at 0.6 * 0.35 = 0.21 from
                 // the middle and end at 0.35.
                 for (float x : {-0.35f, 0.0f, 0.35f})
                     p.fill(Path::capsule({x * 0.6f, 0.05f}, {x, 0.55f}, 0.04f), withAlpha(kWhite, 0.6f));
             }),
         {0.5f, 0.2f},
         {}},
        kWorldPixelsPerUnit, "faint air streaks of a released bowstring (the bow shows no flash)");
    writer.single("Effects/FireGlow",
                  {"",
                   drawInUnits(4.0f, 4.0f, kWorldPixelsPerUnit, {0.5f, 0.5f},
                               [](Painter& p) {
                                   // Drawn in pure white so that a tint can give it any colour.
                                   // The alpha reaches 0 at radius 2, the canvas border, so no
                                   // edge shows.
                                   p.fill(Path::circle({0, 0}, 2.0f), radial({0, 0}, 2.0f,
                                                                             {{0, withAlpha(kWhite, 0.85f)},
                                                                              {0.3f, withAlpha(kWhite, 0.4f)},
                                                                              {1, withAlpha(kWhite, 0)}}));
                               }),
                   {0.5f, 0.5f},
                   {}},
                  kWorldPixelsPerUnit, "white soft glow at the muzzle, tinted per shot by the game");
}

}  // namespace artgen
