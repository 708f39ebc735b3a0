/*
 * Draws the effect, pickup and overlay pictures in code and hands them to a SpriteWriter with a
 * name, a pixel scale and a usage note. Shapes are painted in units through drawInUnits, where
 * later fills cover earlier ones, and outlines are added in pixels once the painting is done; only
 * the vignette computes its pixels one by one. Randomised pictures seed a generator of their own,
 * so adding or reordering pictures leaves the others unchanged, while changing the order of draws
 * inside one picture changes how it looks.
 */
#include "EffectArt.h"

#include <cmath>

#include "ArtKit.h"

namespace artgen {
namespace {

// Leaves the picture's own name empty, since a single sprite is named by the path given to
// writer.single. The pivot defaults to the centre and has to match the origin used when the canvas
// was drawn.
Picture plain(Canvas c, Vec2 pivot = {0.5f, 0.5f}) {
    return {"", std::move(c), pivot, {}};
}

Canvas pathLineTexture() {
    // Chevrons pointing along +u; the game scrolls the texture towards the end of the path.
    return drawInUnits(2.0f, 1.0f, kWorldPixelsPerUnit, {0.0f, 0.5f}, [](Painter& p) {
        // The two chevrons sit one unit apart on a tile two units long, so the spacing holds
        // across the seam: they start at 0.25 and 1.25, and the first one of the next tile starts
        // at 2.25. The second ends at 1.25 + 0.52 = 1.77, so neither is cut by the edge.
        for (float x0 : {0.25f, 1.25f}) {
            const Path chevron = Path::polygon({{x0, 0.34f},
                                                {x0 + 0.22f, 0.34f},
                                                {x0 + 0.52f, 0.0f},
                                                {x0 + 0.22f, -0.34f},
                                                {x0, -0.34f},
                                                {x0 + 0.3f, 0.0f}});
            p.fill(chevron, withAlpha(kWhite, 0.95f));
        }
        // The faint centre strip spans the whole tile from 0 to 2, so it joins up with its
        // neighbour when the texture repeats.
        p.fill(Path::rect(0, -0.06f, 2.0f, 0.12f), withAlpha(kWhite, 0.35f));
    });
}

Canvas pathArrow() {
    Canvas c = drawInUnits(3.0f, 3.0f, kWorldPixelsPerUnit, {0.5f, 0.5f}, [](Painter& p) {
        // The third point lies at x = -0.15, ahead of the two rear corners at -0.5, and makes the
        // notch in the back. The tip stops at 1.2 of the 1.5 units available, which leaves room
        // for the outline.
        const Path arrow = Path::polygon({{1.2f, 0}, {-0.5f, 1.0f}, {-0.15f, 0}, {-0.5f, -1.0f}});
        p.fill(arrow, linear({-0.5f, 0}, {1.2f, 0}, hex(0xd8f6ff), kWhite));
    });
    addOutline(c, 2.5f, withAlpha(kOutline, 0.7f));
    return c;
}

Canvas smokePuff() {
    return drawInUnits(4.0f, 4.0f, kWorldPixelsPerUnit, {0.5f, 0.5f}, [](Painter& p) {
        Random rnd(5);
        for (int i = 0; i < 9; ++i) {
            // Braces evaluate their values from left to right, so x takes the first random number
            // and y the second. A centre at most 0.8 out with a radius of at most 1.05 reaches
            // 1.85, inside the half-width of 2, so no puff is cut off.
            const Vec2 c{rnd.uniform(-0.8f, 0.8f), rnd.uniform(-0.8f, 0.8f)};
            const float r = rnd.uniform(0.6f, 1.05f);
            // The gradient's centre is moved up and left by 0.3 r each way, so each puff looks lit
            // from that side and fades out towards the lower right.
            p.fill(Path::circle(c, r), radial(c + Vec2{-r * 0.3f, r * 0.3f}, r * 1.2f,
                                              {{0, withAlpha(hex(0xf2f2ee), 0.55f)},
                                               {0.7f, withAlpha(hex(0xc9cbc8), 0.35f)},
                                               {1, withAlpha(hex(0xb0b3b2), 0.0f)}}));
        }
    });
}

Canvas exclamationMark() {
    Canvas c = drawInUnits(2.0f, 3.0f, kWorldPixelsPerUnit, {0.5f, 0.5f}, [](Painter& p) {
        const Path bar = Path::polygon({{-0.34f, 1.2f}, {0.34f, 1.2f}, {0.18f, -0.25f}, {-0.18f, -0.25f}});
        p.fill(bar, linear({0, 1.2f}, {0, -0.3f}, hex(0xffe45a), hex(0xff9a1f)));
        p.fill(Path::circle({0, -0.8f}, 0.3f),
               radial({-0.08f, -0.72f}, 0.35f, {{0, hex(0xffe45a)}, {1, hex(0xff9a1f)}}));
        p.fill(Path::polygon({{-0.22f, 1.1f}, {-0.05f, 1.1f}, {-0.1f, 0.3f}, {-0.17f, 0.3f}}),
               withAlpha(kWhite, 0.6f));
    });
    // The order of the two outlines matters, because each goes behind everything already on the
    // canvas. The first gives 4 pixels of dark red around the mark, and the second wraps that
    // result in 2 pixels of near-black.
    addOutline(c, 4.0f, hex(0x7a1d0c));
    addOutline(c, 2.0f, kOutline);
    return c;
}

Canvas targetMarker() {
    return drawInUnits(6.5f, 6.5f, kWorldPixelsPerUnit, {0.5f, 0.5f}, [](Painter& p) {
        const Color red = hex(0xff3b30);
        p.fill(Path::ring({0, 0}, 3.1f, 2.85f), withAlpha(kOutline, 0.6f));
        for (int i = 0; i < 4; ++i) {
            // The arcs are centred on the diagonals and are 56 degrees wide, so the first covers
            // 17 to 73 degrees and the next starts at 107. The 34-degree gaps between them leave
            // space for the four pointers.
            const float a = 45.0f + 90.0f * static_cast<float>(i);
            p.fill(Path::arcBand({0, 0}, 3.05f, 2.7f, a - 28.0f, a + 28.0f), red);
            // Saving and restoring keeps each turn separate; without it the rotations would add
            // up, and the third pointer would be turned by 0 + 90 + 180 = 270 degrees instead of
            // 180.
            p.save();
            p.rotate(90.0f * static_cast<float>(i));
            // The single corner at 2.55 is nearer the centre than the pair at 3.15, so the
            // triangle points inwards at the target.
            p.fill(Path::polygon({{0, 2.55f}, {0.28f, 3.15f}, {-0.28f, 3.15f}}), red);
            p.restore();
        }
        p.fill(Path::ring({0, 0}, 2.45f, 2.35f), withAlpha(red, 0.5f));
    });
}

Canvas healthKit() {
    Canvas c = drawInUnits(3.6f, 3.2f, kWorldPixelsPerUnit, {0.5f, 0.5f}, [](Painter& p) {
        // The handle has to come before the case. Its centre line lies at y = 1.05, exactly the
        // top edge of the case (-0.1 + 1.15), so the case hides the lower half and the handle
        // seems to grow out of it.
        p.fill(Path::capsule({-0.5f, 1.05f}, {0.5f, 1.05f}, 0.22f), hex(0x3b3f48));
        p.fill(Path::capsule({-0.5f, 1.05f}, {0.5f, 1.05f}, 0.1f), hex(0x7f8694));
        p.fill(Path::centeredRoundedRect({0, -0.1f}, 3.1f, 2.3f, 0.35f),
               litFrom(hex(0xf4f6f8), {0, 0}, 1.6f, 0.12f));
        p.fill(Path::centeredRoundedRect({0, -0.1f}, 3.1f, 0.22f, 0.05f), hex(0xd0d5dc));
        const Color red = hex(0xe8322b);
        // Two bars with swapped width and height share one centre and form the cross.
        p.fill(Path::centeredRoundedRect({0, -0.1f}, 0.55f, 1.55f, 0.1f), red);
        p.fill(Path::centeredRoundedRect({0, -0.1f}, 1.55f, 0.55f, 0.1f), red);
        p.fill(Path::centeredRoundedRect({-0.05f, -0.05f}, 0.2f, 1.3f, 0.08f), withAlpha(kWhite, 0.3f));
    });
    addOutline(c, 3.0f, kOutline);
    return c;
}

Canvas softLight(float radiusUnits, Color color) {
    return drawInUnits(radiusUnits * 2, radiusUnits * 2, kWorldPixelsPerUnit, {0.5f, 0.5f}, [&](Painter& p) {
        // The circle touches the canvas border, but its last stop has alpha 0, so the light ends
        // without a visible rim. It drops to half its strength within the first 35 percent of the
        // radius.
        p.fill(Path::circle({0, 0}, radiusUnits), radial({0, 0}, radiusUnits,
                                                         {{0, withAlpha(color, 0.7f)},
                                                          {0.35f, withAlpha(color, 0.35f)},
                                                          {1, withAlpha(color, 0)}}));
    });
}

// Horizontal bar whose fill grows from the left (pivot on the left edge).
Picture barPicture(float w, float h, Color c, bool frame, float ppu) {
    Canvas img = drawInUnits(w, h, ppu, {0.0f, 0.5f}, [&](Painter& p) {
        // The frame uses fixed colours and ignores `c`; only the fill is tinted with it.
        if (frame) {
            p.fill(Path::roundedRect(0, -h * 0.5f, w, h, h * 0.5f), kOutline);
            // Insets scale with the height. For the 4.0 by 0.6 frame the groove runs from 0.072 to
            // 3.928, so a fill 3.84 wide placed at 0.08 ends at 3.92 and stays within it. Changing
            // these factors means checking the fill's size and offset in generateEffectArt.
            p.fill(Path::roundedRect(h * 0.12f, -h * 0.38f, w - h * 0.24f, h * 0.76f, h * 0.38f),
                   hex(0x3a3f4b));
        } else {
            // The light-to-dark gradient runs down the height, so it looks the same when the fill
            // is scaled along x.
            p.fill(Path::roundedRect(0, -h * 0.5f, w, h, h * 0.5f),
                   linear({0, h * 0.5f}, {0, -h * 0.5f}, shade(c, 0.3f), shade(c, -0.15f)));
            p.fill(Path::roundedRect(h * 0.3f, h * 0.05f, w - h * 0.6f, h * 0.22f, h * 0.11f),
                   withAlpha(kWhite, 0.35f));
        }
    });
    return {"", std::move(img), {0.0f, 0.5f}, {}};
}

// Vertical bar for the floating health bars; its height shrinks towards its bottom pivot.
Picture verticalBar(float w, float h, Color c, bool frame) {
    // The slice borders below are counted in pixels, so the size in units is converted here.
    const int wp = static_cast<int>(std::lround(w * kWorldPixelsPerUnit)),
              hp = static_cast<int>(std::lround(h * kWorldPixelsPerUnit));
    Canvas img = drawInUnits(w, h, kWorldPixelsPerUnit, {0.5f, 0.0f}, [&](Painter& p) {
        if (frame) {
            p.fill(Path::roundedRect(-w * 0.5f, 0, w, h, w * 0.4f), kOutline);
            p.fill(Path::roundedRect(-w * 0.32f, w * 0.18f, w * 0.64f, h - w * 0.36f, w * 0.3f),
                   hex(0x2c303a));
        } else {
            // The gradient runs across the width only, so stretching the bar's height doesn't
            // distort the shading.
            p.fill(Path::roundedRect(-w * 0.5f, 0, w, h, w * 0.45f),
                   linear({-w * 0.5f, 0}, {w * 0.5f, 0}, shade(c, 0.35f), shade(c, -0.2f)));
        }
    });
    // Each end cap is as tall as the bar is wide, enough to hold the rounded corners of 0.4 or
    // 0.45 of the width. The limit of a third of the height means the two caps together leave at
    // least a third in the middle to stretch.
    const int cap = std::min(wp, hp / 3);
    return {"", std::move(img), {0.5f, 0.0f}, std::array<int, 4>{0, cap, 0, cap}};
}

Canvas mine(bool armed) {
    Canvas c = drawInUnits(2.2f, 2.2f, kWorldPixelsPerUnit, {0.5f, 0.5f}, [&](Painter& p) {
        // Spikes are drawn first so that the body hides their bases: they start at 0.75, under the
        // body's radius of 0.82, and stick out to 1.02.
        if (armed) {
            for (int i = 0; i < 8; ++i) {
                p.save();
                p.rotate(45.0f * static_cast<float>(i) + 22.5f);
                p.fill(Path::polygon({{-0.12f, 0.75f}, {0, 1.02f}, {0.12f, 0.75f}}), hex(0x9aa1ab));
                p.restore();
            }
        }
        p.fill(Path::circle({0, 0}, 0.82f), litFrom(hex(0x4d5a3a), {0, 0}, 0.8f, 0.25f));
        p.fill(Path::ring({0, 0}, 0.72f, 0.56f), hex(0xf2b51b));
        // Six dark bands of 25 degrees, one every 60, leave 35 degrees of yellow between them.
        // They are 0.01 wider than the yellow ring on both sides, so no thin yellow line shows
        // along their edges.
        for (int i = 0; i < 6; ++i)
            p.fill(Path::arcBand({0, 0}, 0.73f, 0.55f, 60.0f * static_cast<float>(i),
                                 60.0f * static_cast<float>(i) + 25.0f),
                   hex(0x23252b));
        p.fill(Path::circle({0, 0}, 0.42f), litFrom(hex(0x3b4530), {0, 0}, 0.4f, 0.3f));
        const Color light = armed ? hex(0xff2b2b) : hex(0x5a1d1d);
        // The glow goes on before the lamp, so it spreads around the lamp without washing out its
        // colour.
        if (armed)
            p.fill(Path::circle({0, 0}, 0.6f),
                   radial({0, 0}, 0.6f,
                          {{0, withAlpha(hex(0xff5a3a), 0.8f)}, {1, withAlpha(hex(0xff2b2b), 0)}}));
        p.fill(Path::circle({0, 0}, 0.2f),
               radial({-0.05f, 0.05f}, 0.22f, {{0, shade(light, 0.5f)}, {1, light}}));
    });
    addOutline(c, 2.5f, kOutline);
    return c;
}

Canvas coin(float radius, float ppu) {
    // Adds 0.1 units on every side for the outline and for the lower disc, which is shifted down.
    const float size = radius * 2.0f + 0.2f;
    Canvas c = drawInUnits(size, size, ppu, {0.5f, 0.5f}, [&](Painter& p) {
        // This darker disc shows only as the coin's lower edge. At the bottom it reaches 1.06
        // radii against 0.94 for the bright face, while at the top the face reaches 0.98 and
        // covers it at 0.94.
        p.fill(Path::circle({0, -radius * 0.06f}, radius), hex(0xb8740f));
        p.fill(Path::circle({0, radius * 0.02f}, radius * 0.96f),
               radial({-radius * 0.35f, radius * 0.4f}, radius * 1.6f,
                      {{0, hex(0xfff0a0)}, {0.45f, hex(0xffc928)}, {1, hex(0xe09511)}}));
        p.fill(Path::ring({0, radius * 0.02f}, radius * 0.78f, radius * 0.68f),
               withAlpha(hex(0xc27d0c), 0.8f));
        // The darker star lies slightly lower and further right than the pale one drawn next, so
        // what remains visible of it reads as a shadow.
        p.fill(Path::star({0, radius * 0.02f}, radius * 0.5f, radius * 0.22f, 5), hex(0xd98a0c));
        p.fill(Path::star({-radius * 0.03f, radius * 0.05f}, radius * 0.46f, radius * 0.2f, 5),
               hex(0xfff3b8));
        p.fill(Path::arcBand({0, radius * 0.02f}, radius * 0.9f, radius * 0.8f, 110, 160),
               withAlpha(kWhite, 0.75f));
    });
    // The outline follows the coin's size in pixels, at 8 percent of the radius, but never gets
    // thinner than 2 pixels.
    addOutline(c, std::max(2.0f, ppu * radius * 0.08f), kOutline);
    return c;
}

// Draws one moment of the explosion, from t = 0 for the first frame to t = 1 for the last. It
// needs at least two frames, since t divides by frames - 1; with six frames t moves in steps of
// 0.2.
Canvas blastFrame(int frame, int frames) {
    const float t = static_cast<float>(frame) / static_cast<float>(frames - 1);
    return drawInUnits(8.0f, 8.0f, kWorldPixelsPerUnit, {0.5f, 0.5f}, [&](Painter& p) {
        // Each frame has its own seed, so the puffs and streaks are scattered afresh instead of
        // growing from the same places.
        Random rnd(200 + static_cast<uint32_t>(frame));
        // The square root makes the blast open fast and then slow down: the radius goes from 2.0
        // to 3.9, and at t = 0.2 it is already 2.85, nearly half of the way.
        const float grow = 2.0f + 1.9f * std::sqrt(t);
        const float heat = 1.0f - t;
        // Smoke ring spreading out, then the fireball shrinking and cooling.
        for (int i = 0; i < 12; ++i) {
            // Twelve puffs at 30-degree steps close the circle. With at most 10 degrees of jitter,
            // neighbours stay at least 10 degrees apart.
            const float a = 30.0f * static_cast<float>(i) + rnd.uniform(-10, 10);
            const Vec2 c = rotated({grow * 0.7f, 0}, a);
            const float r = grow * rnd.uniform(0.3f, 0.45f);
            // Two factors pull against each other, so the smoke thickens and then thins: its
            // centre alpha is 0.30 at the start, 0.34 halfway and about 0.23 at the end.
            p.fill(Path::circle(c, r),
                   radial(c, r,
                          {{0, withAlpha(hex(0x4a4440), 0.75f * (0.4f + 0.6f * t) * (1.0f - t * 0.7f))},
                           {1, withAlpha(hex(0x4a4440), 0)}}));
        }
        // The last frame has heat 0 and skips the fireball, leaving the smoke alone.
        if (heat > 0.05f) {
            for (int i = 0; i < 8; ++i) {
                // Drawn one at a time: the order of arguments' evaluation is unspecified.
                const float reach = grow * 0.35f * rnd.uniform(0.3f, 1.0f);
                const Vec2 c = rotated({reach, 0}, rnd.uniform(0, 360));
                const float r = grow * rnd.uniform(0.45f, 0.65f) * (0.55f + heat * 0.45f);
                // Heat drives both colour and alpha: at 1 the centre is opaque pale yellow, and as
                // heat falls it turns orange and lets the smoke behind show through.
                p.fill(Path::circle(c, r),
                       radial(c, r,
                              {{0, withAlpha(mix(hex(0xff6a1a), hex(0xfff2b0), heat), heat)},
                               {0.6f, withAlpha(hex(0xff5a14), heat * 0.8f)},
                               {1, withAlpha(hex(0xc9300e), 0)}}));
            }
            p.fill(Path::circle({0, 0}, grow * 0.45f * heat),
                   radial({0, 0}, grow * 0.45f * heat + 0.01f,
                          {{0, withAlpha(kWhite, heat)}, {1, withAlpha(hex(0xffe080), 0)}}));
        }
        for (int i = 0; i < 10; ++i) {
            const Vec2 d = rotated({1, 0}, rnd.uniform(0, 360));
            // Streaks start inside the fireball's area and lengthen with time, their outer end
            // moving from 0.9 to 1.2 times the blast radius, while their alpha fades with the
            // heat.
            const float r0 = grow * 0.6f, r1 = grow * (0.9f + 0.3f * t);
            p.fill(Path::capsule(d * r0, d * r1, 0.06f), withAlpha(hex(0xffc04a), heat * 0.9f));
        }
    });
}

// Paints a soft dark patch with cracks and specks. Sizes follow `radius`, apart from the crack
// width and speck sizes, which are fixed in units; the same seed gives the same mark.
Canvas scorch(float radius, int cracks, uint32_t seed) {
    return drawInUnits(radius * 2.4f, radius * 2.4f, kWorldPixelsPerUnit, {0.5f, 0.5f}, [&](Painter& p) {
        Random rnd(seed);
        p.fill(Path::circle({0, 0}, radius * 1.15f), radial({0, 0}, radius * 1.15f,
                                                            {{0, withAlpha(hex(0x16130f), 0.85f)},
                                                             {0.55f, withAlpha(hex(0x2b241c), 0.6f)},
                                                             {1, withAlpha(hex(0x2b241c), 0)}}));
        for (int i = 0; i < cracks; ++i) {
            std::vector<Vec2> crack{{0, 0}};
            float a = rnd.uniform(0, 360);
            for (int k = 0; k < 4; ++k) {
                // The turn adds to the previous direction, so a crack wanders instead of
                // zigzagging around one line. Four steps of 0.28 radii reach at most 1.12 radii,
                // inside the patch of 1.15.
                a += rnd.uniform(-25, 25);
                crack.push_back(crack.back() + rotated({radius * 0.28f, 0}, a));
            }
            p.fill(Path::stroke(crack, 0.08f), withAlpha(hex(0x0b0a08), 0.7f));
        }
        for (int i = 0; i < 14; ++i) {
            // The distance is drawn in its own statement before the angle, which fixes the order
            // of the random numbers. The largest distance, 1.1 radii, still leaves the specks
            // inside the canvas for both marks made here.
            const float reach = rnd.uniform(radius * 0.5f, radius * 1.1f);
            const Vec2 c = rotated({reach, 0}, rnd.uniform(0, 360));
            p.fill(Path::circle(c, rnd.uniform(0.05f, 0.14f)), withAlpha(hex(0x1a1612), 0.8f));
        }
    });
}

Canvas bloodSplat(uint32_t seed) {
    return drawInUnits(4.0f, 4.0f, kWorldPixelsPerUnit, {0.5f, 0.5f}, [&](Painter& p) {
        Random rnd(seed);
        const Color blood = hex(0x8c0f12);
        p.fill(Path::circle({0, 0}, rnd.uniform(0.7f, 0.9f)), withAlpha(blood, 0.9f));
        for (int i = 0; i < 9; ++i) {
            // The direction is kept as a unit vector, so the streak and its flung drop lie on one
            // line from the centre.
            const Vec2 d = rotated({1, 0}, rnd.uniform(0, 360));
            const float len = rnd.uniform(0.8f, 1.7f);
            // The streak starts at 0.3, under the central blob whose radius is at least 0.7, so
            // the two join without a gap.
            p.fill(Path::capsule(d * 0.3f, d * len, rnd.uniform(0.08f, 0.2f)), withAlpha(blood, 0.85f));
            const float gap = rnd.uniform(0.15f, 0.35f);
            p.fill(Path::circle(d * (len + gap), rnd.uniform(0.06f, 0.16f)), withAlpha(blood, 0.85f));
        }
        p.fill(Path::circle({-0.2f, 0.2f}, 0.3f), withAlpha(hex(0xc22a2a), 0.5f));
    });
}

// Full-screen red vignette; the centre stays clear so the level remains visible.
Canvas vignette(Color edge, float inner, float strength) {
    const int w = 540, h = 960;
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Adding 0.5 samples pixel centres and keeps the result symmetric. Both axes run from
            // -1 to 1 whatever the aspect ratio, so the clear area stretches with the picture.
            const float nx = (static_cast<float>(x) + 0.5f) / w * 2.0f - 1.0f,
                        ny = (static_cast<float>(y) + 0.5f) / h * 2.0f - 1.0f;
            // The sides weigh more than the top and bottom: the distance is about 1.05 at the
            // middle of a side, 0.95 at the middle of the top and 1.41 in a corner.
            const float d = std::sqrt(nx * nx * 1.1f + ny * ny * 0.9f);
            // `inner` has to stay below 1.35, where the colour reaches full strength. With inner
            // 0.35 and strength 0.75, the middle of a side gets a = 0.70 and an alpha of 0.49 *
            // 0.75 = 0.37; squaring keeps the inner border soft.
            const float a = std::clamp((d - inner) / (1.35f - inner), 0.0f, 1.0f);
            c.blend(x, y, edge, a * a * strength);
        }
    return c;
}

}  // namespace

// Writes each picture under a path that groups it by use. Pivots passed here repeat the origins of
// the drawing functions, and the notes state the sizes and offsets given in the calls, so both
// need updating when a drawing changes.
void generateEffectArt(SpriteWriter& writer) {
    const float world = kWorldPixelsPerUnit;
    writer.single("Effects/PathLine", plain(pathLineTexture(), {0.0f, 0.5f}), world,
                  "path line texture, repeats along u; chevrons point towards the end of the path");
    writer.single("Effects/PathArrow", plain(pathArrow()), world,
                  "arrow at the end of the path; points along +x of the picture (rotated by arrowAngle)");
    writer.single("Effects/SmokePuff", plain(smokePuff()), world,
                  "bullet impact smoke puff, lies flat, fades by alpha");
    writer.single("Effects/ExclamationMark", plain(exclamationMark()), world,
                  "alert mark shown above a surprised enemy");
    writer.single("Effects/TargetMarker", plain(targetMarker()), world,
                  "red target ring drawn on the floor around the locked enemy");
    {
        std::vector<Picture> frames;
        const int n = 6;
        // Frames count from 0 but names from 1, so Blast1 shows t = 0 and Blast6 shows t = 1.
        for (int i = 0; i < n; ++i)
            frames.push_back({"Blast" + std::to_string(i + 1), blastFrame(i, n), {0.5f, 0.5f}, {}});
        writer.sheet("Effects/Blast", frames, world,
                     "explosion of a mine or a dying enemy, frames Blast1..Blast6 at about 15 fps");
    }
    writer.single("Effects/BlastMark", plain(scorch(1.8f, 5, 300)), world,
                  "scorch mark left on the floor where an enemy blew up");
    writer.single("Effects/MineBlastMark", plain(scorch(2.6f, 8, 301)), world,
                  "larger scorch mark left by a mine blast");
    // Each variant gets its own seed, 401 to 403, which is all that makes the three splats differ.
    for (int i = 1; i <= 3; ++i)
        writer.single("Effects/Blood" + std::to_string(i), plain(bloodSplat(400 + static_cast<uint32_t>(i))),
                      world, "blood splat on the floor, variant " + std::to_string(i));
    writer.single("Effects/HealthBarBack", verticalBar(0.75f, 2.95f, kOutline, true), world,
                  "frame of the floating health bar; vertical, pivot at the bottom, nine-slice ends");
    // At 0.42 units the fill is narrower than the frame's groove, which is 0.64 * 0.75 = 0.48
    // wide.
    writer.single("Effects/HealthBarFillPlayer", verticalBar(0.42f, 2.7f, hex(0x3ddc6a), false), world,
                  "hero health fill, 2.7 units tall at full health; the game sets its drawn height");
    writer.single("Effects/HealthBarFillEnemy", verticalBar(0.42f, 2.7f, hex(0xff4a3d), false), world,
                  "enemy health fill, 2.7 units tall at full health");

    writer.single("Pickup/HealthKit", plain(healthKit()), world, "health kit case on the floor");
    writer.single("Pickup/HealthKitLight", plain(softLight(4.5f, hex(0x6dff9a))), world,
                  "green light pooled around an unused health kit");
    writer.single("Pickup/HealthKitBarBack", barPicture(4.0f, 0.6f, kOutline, true, world), world,
                  "healing progress bar frame, pivot on its left end");
    writer.single("Pickup/HealthKitBarFill", barPicture(3.84f, 0.42f, hex(0x3ddc6a), false, world), world,
                  "healing progress fill; scale x from 0 to 1 (pivot on its left end), place 0.08 units "
                  "right of the frame's pivot");
    writer.single("Pickup/Mine", plain(mine(false)), world, "dropped mine, not yet armed");
    writer.single("Pickup/MineArmed", plain(mine(true)), world, "armed mine: spikes out, red light on");
    writer.single("Pickup/Coin", plain(coin(0.8f, world)), world, "coin dropped by a killed enemy");

    writer.single("UI/Overlay/DamageFlash", plain(vignette(hex(0xff1a1a), 0.35f, 0.75f)), kUiPixelsPerUnit,
                  "red edge flash played on each hit; stretch over the whole screen");
    writer.single("UI/Overlay/LowHealth", plain(vignette(hex(0xa0000a), 0.5f, 0.9f)), kUiPixelsPerUnit,
                  "lasting dark red edges while health is low; stretch over the whole screen");
}

}  // namespace artgen
