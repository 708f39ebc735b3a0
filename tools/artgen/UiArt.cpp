/*
 * Paints the game's interface pictures in code and passes each to a SpriteWriter under a "UI/..."
 * path. The helpers build one picture each by layering filled shapes from back to front on a
 * canvas of fixed pixel size, so the order of the fills decides what covers what. generateUiArt
 * then calls them with sizes, colours, pivots and nine-slice borders. Those borders are typed by
 * hand to fit the radii and edge widths used in the painting, so a change to one usually needs a
 * change to the other.
 */
#include "UiArt.h"

#include <cmath>

#include "ArtKit.h"
#include "CharacterArt.h"
#include "GunArt.h"
#include "IconArt.h"
#include "Text.h"

namespace artgen {
namespace {

// Every picture written directly from here uses this one scale, so 100 px of art is one unit.
const float kUi = kUiPixelsPerUnit;

// Pixel-space painter (y down), the natural frame for screen art.
struct PixelCanvas {
    // Must stay declared before painter: members are built in declaration order, and painter is
    // constructed from this canvas.
    Canvas canvas;
    Painter painter;
    // The default transform replaces the painter's own, so coordinates given to it are plain
    // pixels from the top-left corner.
    PixelCanvas(int w, int h) : canvas(w, h), painter(canvas) { painter.setTransform(Affine{}); }
    // The painter draws into the canvas beside it, so a copied pair could paint into the wrong
    // one. Helpers hand back only the canvas.
    PixelCanvas(const PixelCanvas&) = delete;
};

std::array<int, 4> even(int b) {
    return {b, b, b, b};
}

// A rounded panel: dark outline, a lighter rim, a vertical gradient face and a soft top sheen.
Canvas panel(int w, int h, float radius, Color top, Color bottom, Color rim, float rimWidth = 6.0f) {
    PixelCanvas pc(w, h);
    Painter& p = pc.painter;
    // The outline is a full-size shape that the rim then covers except for 4 px all round. Each
    // inner layer takes its inset off the radius as well, which keeps the corners concentric.
    const float o = 4.0f;
    p.fill(Path::roundedRect(0, 0, w, h, radius), kOutline);
    p.fill(Path::roundedRect(o, o, w - 2 * o, h - 2 * o, radius - o), rim);
    // The face starts inside outline and rim. With the default rim that is 4 + 6 = 10 px, so the
    // 360 px popup gets a 340 px face of radius 46. The radius passed in must be larger than this
    // inset plus 4, or the sheen below has no corner radius left.
    const float i = o + rimWidth;
    p.fill(Path::roundedRect(i, i, w - 2 * i, h - 2 * i, radius - i),
           linear({0, i}, {0, h - i}, top, bottom));
    // The gradient runs out at i + radius, just above the sheen's lower edge, so no hard line
    // shows there. For the popup the sheen covers y 14 to 70 and is fully clear from y 66.
    p.fill(Path::roundedRect(i + 6, i + 4, w - 2 * i - 12, std::min(radius, h * 0.3f), radius - i - 4),
           linear({0, i}, {0, i + radius}, withAlpha(kWhite, 0.22f), withAlpha(kWhite, 0.0f)));
    return pc.canvas;
}

// A bold button: darker lip under a gradient face with a gloss band.
Canvas button(int w, int h, Color face, float radius) {
    PixelCanvas pc(w, h);
    Painter& p = pc.painter;
    // The lip is what stays visible of the dark body under the shorter face. At h = 140 it is 14
    // px: the body ends at y = 136 and the face at y = 122. The body also starts 5.6 px lower than
    // the face, so it can't peek out at the top.
    const float lip = h * 0.1f, o = 4.0f;
    p.fill(Path::roundedRect(0, 0, w, h, radius), kOutline);
    p.fill(Path::roundedRect(o, o + lip * 0.4f, w - 2 * o, h - 2 * o - lip * 0.4f, radius - o),
           shade(face, -0.38f));
    p.fill(Path::roundedRect(o, o, w - 2 * o, h - 2 * o - lip, radius - o),
           linear({0, o}, {0, h - lip}, {{0, shade(face, 0.32f)}, {0.5f, face}, {1, shade(face, -0.12f)}}));
    p.fill(Path::roundedRect(o + 10, o + 6, w - 2 * o - 20, (h - lip) * 0.36f, (radius - o) * 0.8f),
           linear({0, o}, {0, o + (h - lip) * 0.4f}, withAlpha(kWhite, 0.45f), withAlpha(kWhite, 0.08f)));
    return pc.canvas;
}

// The dark disc is shifted down and the face is smaller and shifted up, which leaves a shaded
// crescent along the lower edge. At size 150 the face runs from y = 6.1 to 137.6, while the dark
// disc starts at 9.25 and so stays hidden at the top.
Canvas roundButton(int size, Color face) {
    PixelCanvas pc(size, size);
    Painter& p = pc.painter;
    const float c = size * 0.5f, lip = size * 0.07f;
    p.fill(Path::circle({c, c}, c), kOutline);
    p.fill(Path::circle({c, c + lip * 0.5f}, c - 4), shade(face, -0.38f));
    p.fill(Path::circle({c, c - lip * 0.3f}, c - 4 - lip * 0.5f),
           linear({0, 4}, {0, size - lip}, shade(face, 0.3f), shade(face, -0.12f)));
    p.fill(Path::ellipse({c, c - size * 0.2f}, size * 0.3f, size * 0.16f), withAlpha(kWhite, 0.3f));
    return pc.canvas;
}

// The ends are half circles because the radius is half the height. The edge colour is laid under
// the whole shape, not just its border, so a translucent fill lets it show through. edgeWidth must
// stay below h / 2.
Canvas pill(int w, int h, Color fill, Color edge, float edgeWidth) {
    PixelCanvas pc(w, h);
    Painter& p = pc.painter;
    p.fill(Path::roundedRect(0, 0, w, h, h * 0.5f), edge);
    p.fill(
        Path::roundedRect(edgeWidth, edgeWidth, w - 2 * edgeWidth, h - 2 * edgeWidth, h * 0.5f - edgeWidth),
        fill);
    return pc.canvas;
}

// The gloss line is sized from the height alone and inset 0.3 h at both ends, so it keeps clear of
// the round caps whatever the width.
Canvas barFill(int w, int h, Color c) {
    PixelCanvas pc(w, h);
    Painter& p = pc.painter;
    p.fill(Path::roundedRect(0, 0, w, h, h * 0.5f),
           linear({0, 0}, {0, static_cast<float>(h)}, shade(c, 0.3f), shade(c, -0.15f)));
    p.fill(Path::roundedRect(h * 0.3f, h * 0.14f, w - h * 0.6f, h * 0.26f, h * 0.13f),
           withAlpha(kWhite, 0.4f));
    // Diagonal sheen stripes so a moving bar reads as progress.
    p.pushClip(Path::roundedRect(0, 0, w, h, h * 0.5f));
    // Each stripe leans right by 0.8 h from bottom to top and is 0.5 h wide, repeated every 1.6 h.
    // Starting at -h puts part of the first stripe's top inside the picture, so the left end isn't
    // bare. The clip cuts whatever overhangs the round ends.
    for (float x = -h; x < w; x += h * 1.6f)
        p.fill(Path::polygon({{x, static_cast<float>(h)},
                              {x + h * 0.5f, static_cast<float>(h)},
                              {x + h * 1.3f, 0},
                              {x + h * 0.8f, 0}}),
               withAlpha(kWhite, 0.12f));
    p.popClip();
    return pc.canvas;
}

// The 790 px width leaves 30 px beyond the needle's reach on each side: 395 - 365 = 30.
Canvas needleScale() {
    // Zones follow the needle's range of -365..+365 px around the centre: |x| < 76 pays 200,
    // 76..228 pays 100, beyond pays 50.
    const int w = 790, h = 110;
    PixelCanvas pc(w, h);
    Painter& p = pc.painter;
    const float cx = w * 0.5f;
    p.fill(Path::roundedRect(0, 0, w, h, 30), kOutline);
    p.pushClip(Path::roundedRect(6, 6, w - 12, h - 12, 24));
    struct Zone {
        float from, to;
        Color c;
    };
    // Limits are offsets from the centre at 395, so the zones meet at picture x = 167, 319, 471
    // and 623. The outer limits of 400 overshoot the picture by 5 px and are cut by the clip. The
    // divider list below and the description given to the writer repeat these numbers and must
    // change with them.
    const Zone zones[] = {{-400, -228, hex(0xff5a3d)},
                          {-228, -76, hex(0xffc23a)},
                          {-76, 76, hex(0x3ddc6a)},
                          {76, 228, hex(0xffc23a)},
                          {228, 400, hex(0xff5a3d)}};
    for (const Zone& z : zones)
        p.fill(Path::rect(cx + z.from, 0, z.to - z.from, h),
               linear({0, 0}, {0, static_cast<float>(h)}, shade(z.c, 0.25f), shade(z.c, -0.2f)));
    for (float x : {-228.0f, -76.0f, 76.0f, 228.0f})
        p.fill(Path::rect(cx + x - 2, 0, 4, h), withAlpha(kOutline, 0.8f));
    p.fill(Path::rect(0, 6, w, 14), withAlpha(kWhite, 0.25f));
    p.popClip();
    return pc.canvas;
}

// The shaft starts at y = 44, above the triangle's tip at y = 52, and is painted later, so the two
// join without a gap. The triangle's outline is a closed stroke of which the fill then covers the
// inner half.
Canvas needle() {
    PixelCanvas pc(64, 160);
    Painter& p = pc.painter;
    const Path tri = Path::polygon({{8, 6}, {56, 6}, {32, 52}});
    p.fill(Path::stroke({{8, 6}, {56, 6}, {32, 52}}, 8, true), kOutline);
    p.fill(tri, linear({0, 6}, {0, 52}, kWhite, hex(0xd9e1ec)));
    p.fill(Path::roundedRect(27, 44, 10, 110, 5), kOutline);
    p.fill(Path::roundedRect(30, 46, 4, 104, 2), kWhite);
    return pc.canvas;
}

// With both flags false this paints the closed box, with one flag just that part, and with both
// true nothing. Sizes scale with w and h, but outlines and corner radii are fixed pixels.
void giftBox(Painter& p, float w, float h, bool lidOnly, bool baseOnly) {
    const Color red = hex(0xe8433a), ribbon = hex(0xffd23a);
    const float baseTop = h * 0.42f, lidH = h * 0.2f;
    if (!lidOnly) {
        p.fill(Path::roundedRect(w * 0.1f, baseTop, w * 0.8f, h * 0.55f, 16), kOutline);
        p.fill(Path::roundedRect(w * 0.1f + 5, baseTop + 4, w * 0.8f - 10, h * 0.55f - 9, 12),
               linear({0, baseTop}, {0, baseTop + h * 0.55f}, shade(red, 0.1f), shade(red, -0.3f)));
        p.fill(Path::rect(w * 0.44f, baseTop + 4, w * 0.12f, h * 0.55f - 9),
               linear({w * 0.44f, 0}, {w * 0.56f, 0}, shade(ribbon, 0.3f), shade(ribbon, -0.15f)));
    }
    if (!baseOnly) {
        // On the closed box the lid overlaps the base by 6 px so no gap shows: at h = 300 the base
        // starts at y = 126 and the lid spans 72 to 132. A lone lid sits at half height instead,
        // which leaves room above it for the bow.
        const float top = lidOnly ? h * 0.5f : baseTop - lidH + 6;
        // The two loops are mirror images, with side flipping the x offsets. They are painted
        // before the lid so that its edge covers where they meet.
        for (float side : {-1.0f, 1.0f}) {
            Path bow;
            const float cx = w * 0.5f;
            bow.moveTo({cx, top}).cubicTo({cx + side * w * 0.08f, top - h * 0.28f},
                                          {cx + side * w * 0.36f, top - h * 0.22f},
                                          {cx + side * w * 0.2f, top});
            // The curve ends 0.2 w off the centre, so this line brings the loop back to its start
            // before it is stroked and filled.
            bow.lineTo({cx, top});
            p.fill(Path::stroke(bow.contours()[0], 10, true), kOutline);
            p.fill(bow, linear({0, top - h * 0.25f}, {0, top}, shade(ribbon, 0.3f), shade(ribbon, -0.2f)));
        }
        p.fill(Path::roundedRect(w * 0.04f, top, w * 0.92f, lidH, 14), kOutline);
        p.fill(Path::roundedRect(w * 0.04f + 5, top + 4, w * 0.92f - 10, lidH - 9, 10),
               linear({0, top}, {0, top + lidH}, shade(red, 0.3f), red));
        p.fill(Path::rect(w * 0.43f, top + 4, w * 0.14f, lidH - 9), ribbon);
        p.fill(Path::circle({w * 0.5f, top + 2}, w * 0.06f), shade(ribbon, -0.1f));
    }
}

Canvas giftRays() {
    PixelCanvas pc(600, 600);
    Painter& p = pc.painter;
    // Sixteen steps of 22.5 degrees make the full circle. Each ray is 9 degrees wide, leaving gaps
    // of 13.5 degrees. The colour fades to nothing at radius 300, the edge of the picture, so the
    // ray ends aren't seen as cuts.
    for (int i = 0; i < 16; ++i) {
        const float a = radians(22.5f * static_cast<float>(i));
        const float b = radians(22.5f * static_cast<float>(i) + 9.0f);
        p.fill(
            Path::polygon({{300, 300},
                           {300 + 300 * std::cos(a), 300 + 300 * std::sin(a)},
                           {300 + 300 * std::cos(b), 300 + 300 * std::sin(b)}}),
            radial({300, 300}, 300, {{0, withAlpha(hex(0xfff2a8), 0.8f)}, {1, withAlpha(hex(0xfff2a8), 0)}}));
    }
    p.fill(Path::circle({300, 300}, 170),
           radial({300, 300}, 170, {{0, withAlpha(kWhite, 0.7f)}, {1, withAlpha(hex(0xfff2a8), 0)}}));
    return pc.canvas;
}

Canvas coinPile(int coins, int size) {
    const Canvas one = iconCanvas("Coin", size / 2);
    PixelCanvas pc(size, size);
    // The seed depends only on the coin count, so the jitter doesn't change with the size of the
    // picture.
    Random rnd(static_cast<uint32_t>(coins) * 13u);
    const int rows = coins <= 3 ? 1 : coins <= 6 ? 2 : 3;
    int placed = 0;
    for (int r = rows - 1; r >= 0 && placed < coins; --r) {
        // Shares the coins still left over the rows still to come; the last row divides by 1 and
        // takes the rest. Ten coins give 10 / 3 = 3, then 7 / 2 = 3, then 4. Later rows and coins
        // are drawn over earlier ones.
        const int inRow = std::max(1, (coins - placed) / (r + 1));
        for (int i = 0; i < inRow; ++i, ++placed) {
            const float span = static_cast<float>(size - one.width());
            // A lone coin is centred, which also avoids dividing by inRow - 1 = 0. Otherwise coins
            // spread from 10% to 90% of the free width, so three sit at 0.1, 0.5 and 0.9. The max
            // in the height formula guards a single row in the same way.
            const float x =
                inRow == 1 ? span * 0.5f
                           : span * (0.1f + 0.8f * static_cast<float>(i) / static_cast<float>(inRow - 1));
            const float y = static_cast<float>(size - one.height()) *
                                (0.55f + 0.45f * static_cast<float>(r) / std::max(1.0f, rows - 1.0f)) -
                            static_cast<float>(r) * size * 0.12f;
            pc.canvas.draw(one, static_cast<int>(x + rnd.uniform(-4, 4)), static_cast<int>(y));
        }
    }
    return pc.canvas;
}

// Dots start at the top and go clockwise, since y points down, growing from radius 6 at opacity
// 0.35 to radius 12 at full opacity. That makes the bright head lead a clockwise turn. The outline
// discs are opaque, so faint dots look dark instead of see-through.
Canvas spinner() {
    PixelCanvas pc(200, 200);
    Painter& p = pc.painter;
    for (int i = 0; i < 12; ++i) {
        const float a = -90.0f + 30.0f * static_cast<float>(i);
        const Vec2 c{100 + 76 * std::cos(radians(a)), 100 + 76 * std::sin(radians(a))};
        const float t = static_cast<float>(i) / 11.0f;
        p.fill(Path::circle(c, 9 + 6 * t), kOutline);
        p.fill(Path::circle(c, 6 + 6 * t), withAlpha(mix(hex(0x6fb6ff), kWhite, t), 0.35f + 0.65f * t));
    }
    return pc.canvas;
}

// Text filled with a vertical gradient, then outlined twice for a punchy title.
Canvas titleText(const std::string& text, int pixelHeight, Color top, Color bottom, int pad) {
    // Must use the same font and height as the mask below, or the text no longer fits its canvas.
    // With no font the size is 0 x 0 and only the padding remains.
    const auto [tw, th] = textSize(text, kBoldFont, pixelHeight);
    PixelCanvas pc(tw + pad * 2, th + pad * 2);
    const Mask m = textMask(text, kBoldFont, pixelHeight, pad, pad);
    pc.painter.fillMask(m, linear({0, static_cast<float>(pad + th * 0.2f)},
                                  {0, static_cast<float>(pad + th * 0.85f)}, top, bottom));
    // Nothing may paint through pc.painter after this, as its canvas has been moved out.
    Canvas c = std::move(pc.canvas);
    // The effects go into the padding, so pad must hold them. For the 210 px name the values are
    // 10.5 + 7.35 for the outlines and 12.6 + 8.4 for the shadow, 38.85 in total against a pad of
    // 40. The shadow comes last so that it follows the outlined shape.
    addOutline(c, pixelHeight * 0.05f, hex(0x7a2a0c));
    addOutline(c, pixelHeight * 0.035f, kOutline);
    addShadow(c, {0, pixelHeight * 0.06f}, pixelHeight * 0.04f, withAlpha(kOutline, 0.6f));
    return c;
}

Canvas logo() {
    const Canvas word = titleText("ZANDREL", 210, hex(0xfff3a0), hex(0xff8a1f), 40);
    // The extra 70 px of height, plus the 40 px by which the subtitle moves up into the name's
    // bottom padding, give the subtitle 110 rows.
    PixelCanvas pc(std::max(word.width(), 960), word.height() + 70);
    Painter& p = pc.painter;
    const float cx = pc.canvas.width() * 0.5f;
    // A crosshair behind the name ties it to the game.
    const float cy = word.height() * 0.5f + 4;
    p.fill(Path::ring({cx, cy}, 150, 134), withAlpha(kOutline, 0.75f));
    p.fill(Path::ring({cx, cy}, 146, 138), withAlpha(hex(0xff3b30), 0.9f));
    // One arm on each side, at 0, 90, 180 and 270 degrees. Each runs from 120 to 175 px from the
    // centre and so crosses the ring at 134 to 150. The name is drawn afterwards and covers the
    // middle.
    for (int i = 0; i < 4; ++i) {
        const Vec2 d = rotated({1, 0}, 90.0f * static_cast<float>(i));
        p.fill(Path::capsule(Vec2{cx, cy} + d * 120, Vec2{cx, cy} + d * 175, 8), kOutline);
        p.fill(Path::capsule(Vec2{cx, cy} + d * 122, Vec2{cx, cy} + d * 172, 4), hex(0xff3b30));
    }
    pc.canvas.draw(word, static_cast<int>(cx - word.width() * 0.5f), 0);
    const Canvas sub = titleText("STEALTH  OPS", 54, kWhite, hex(0xb9d4ff), 14);
    pc.canvas.draw(sub, static_cast<int>(cx - sub.width() * 0.5f), word.height() - 40);
    return pc.canvas;
}

// Portrait-screen backdrop at half resolution (stretched to 1080 x 1920): a dim maze seen from
// above, with the cone of a patrolling guard's sight.
Canvas backdrop(Color top, Color bottom, Color lines, uint32_t seed, bool cones) {
    const int w = 540, h = 960;
    PixelCanvas pc(w, h);
    Painter& p = pc.painter;
    p.fill(Path::rect(0, 0, w, h), linear({0, 0}, {0, static_cast<float>(h)}, top, bottom));
    const float cell = 60.0f;
    Random rnd(seed);
    for (int r = 0; r < h / 60 + 1; ++r)
        for (int c = 0; c < w / 60 + 1; ++c) {
            p.fill(Path::rect(c * cell, r * cell, cell, 1.5f), withAlpha(lines, 0.18f));
            p.fill(Path::rect(c * cell, r * cell, 1.5f, cell), withAlpha(lines, 0.18f));
            // One random draw per cell decides whether it gets a block. Changing the loop bounds,
            // their order or the number of draws gives a different maze for the same seed.
            if (rnd.range(0, 9) < 3)
                p.fill(Path::roundedRect(c * cell + 6, r * cell + 6, cell - 12, cell - 12, 6),
                       withAlpha(lines, 0.16f));
        }
    if (cones) {
        for (auto [at, angle] : {std::pair{Vec2{110, 300}, 30.0f}, std::pair{Vec2{430, 640}, 200.0f}}) {
            Path cone;
            cone.moveTo(at);
            // Thirteen points approximate a 56 degree arc, 28 to each side of the angle. With y
            // down, 30 degrees looks right and downwards and 200 looks left and upwards. The fill
            // is clear at radius 330, so the straight pieces of the arc don't show.
            for (int i = 0; i <= 12; ++i) {
                const float a = radians(angle - 28.0f + 56.0f * static_cast<float>(i) / 12.0f);
                cone.lineTo(at + Vec2{std::cos(a), std::sin(a)} * 330.0f);
            }
            p.fill(cone,
                   radial(at, 330, {{0, withAlpha(hex(0xffd23a), 0.28f)}, {1, withAlpha(hex(0xffd23a), 0)}}));
            p.fill(Path::circle(at, 14), withAlpha(hex(0xff5a3d), 0.7f));
        }
    }
    // A vignette painted last so that it darkens the cones too. Its centre is at y = 432 with a
    // radius of 720; the bottom corners, about 593 px away, get an opacity near 0.41.
    p.fill(Path::rect(0, 0, w, h), radial({w * 0.5f, h * 0.45f}, h * 0.75f,
                                          {{0, withAlpha(kOutline, 0)},
                                           {0.6f, withAlpha(kOutline, 0.1f)},
                                           {1, withAlpha(kOutline, 0.65f)}}));
    return pc.canvas;
}

// Takes a gun's size in units and picks the scale that makes it fit a 480 x 240 px card.
Canvas gunCard(const std::string& itemName) {
    const GunSpec& g = gunSpec(itemName);
    const float length = g.back + g.forward;
    // Long guns fill the card's width; the bow's limbs, turned upright, fill its height.
    const float ppu = std::min(400.0f / length, 210.0f / (g.halfWidth * 2.0f));
    // Dividing by ppu turns the card size into units, so the picture comes out at 480 x 240 px at
    // whatever scale was chosen.
    const Canvas c = drawInUnits(480.0f / ppu, 240.0f / ppu, ppu, {0.5f, 0.5f}, [&](Painter& p) {
        p.rotate(-90);
        // The gun reaches from -back to +forward along its own axis, so this moves its midpoint
        // onto the card's centre. With back 0.5 and forward 1.5 the midpoint is 0.5 and the shift
        // is -0.5.
        p.translate(0, (g.back - g.forward) * 0.5f);
        if (g.type == "Bow")
            drawBow(p, 0.0f, true);
        else
            drawGun(p, itemName);
    });
    Canvas out = c;
    addOutline(out, 5.0f, kOutline);
    addShadow(out, {0, 8}, 6, withAlpha(kOutline, 0.45f));
    return out;
}

Canvas heroCard(const std::string& name, const std::string& gun) {
    Canvas c = figure(lookNamed(name), gun, 82.0f, 400, 20.0f);
    addShadow(c, {0, 10}, 10, withAlpha(kOutline, 0.45f));
    return c;
}

// Drawn on a larger square and framed with the body low, so that the longest barrel, which
// points up, stays inside the picture.
Canvas equippedFigure(const std::string& name, const std::string& gun) {
    const Canvas big = figure(lookNamed(name), gun, 56.0f, 480, 24.0f);
    Canvas c(360, 360);
    // Cuts 60 px from each side, but 35 from the top and 85 from the bottom. The centre of the
    // large square therefore lands at y = 205 of 360, 25 px low. The shadow is added after the
    // crop, so it is made for the visible part.
    c.draw(big, -60, -35);
    addShadow(c, {0, 8}, 8, withAlpha(kOutline, 0.45f));
    return c;
}

}  // namespace

void generateUiArt(SpriteWriter& writer) {
    generateIcons(writer);

    // The border of 90 is wider than the 56 px corner radius and deeper than the sheen, which ends
    // at y = 70, so stretching leaves both undistorted.
    writer.single(
        "UI/Panel/Popup",
        {"", panel(360, 360, 56, hex(0x3f66a6), hex(0x24396a), hex(0x79a8ec)), {0.5f, 0.5f}, even(90)}, kUi,
        "popup window background, nine-slice");
    writer.single("UI/Panel/Header",
                  {"",
                   panel(360, 130, 40, hex(0xffb33a), hex(0xe0701a), hex(0xffe08a)),
                   {0.5f, 0.5f},
                   std::array<int, 4>{70, 50, 70, 50}},
                  kUi, "title ribbon across the top of a popup, nine-slice");
    writer.single(
        "UI/Panel/Inner",
        {"", panel(200, 200, 32, hex(0x1b2b52), hex(0x22365f), hex(0x30497a), 3.0f), {0.5f, 0.5f}, even(48)},
        kUi, "inset area inside a popup (lists, stats), nine-slice");
    writer.single(
        "UI/Panel/Card",
        {"", panel(240, 300, 40, hex(0xffffff), hex(0xdfe5ee), hex(0xffffff), 4.0f), {0.5f, 0.5f}, even(64)},
        kUi,
        "white item card, tinted by the card's two-colour gradient (selected / not selected), nine-slice");
    // The border is half the 84 px height, so top and bottom slices meet and no middle is left to
    // stretch vertically. The other pills follow the same rule: 48 of 96, 32 of 64, 46 of 92 and
    // 22 of 44. Change the height and the border together.
    writer.single("UI/Panel/Badge",
                  {"",
                   pill(200, 84, withAlpha(hex(0x0f1830), 0.75f), withAlpha(hex(0x8fb4ff), 0.9f), 4),
                   {0.5f, 0.5f},
                   even(42)},
                  kUi,
                  "rounded badge behind the coin, score and counter texts; stretches in width, nine-slice");
    writer.single("UI/Panel/Toast",
                  {"",
                   pill(200, 96, withAlpha(hex(0x111522), 0.88f), withAlpha(hex(0xffffff), 0.25f), 3),
                   {0.5f, 0.5f},
                   even(48)},
                  kUi, "toast message background, nine-slice");
    {
        // A flat colour has no detail to distort, so 16 px is enough for a full-screen veil.
        Canvas dim(16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                dim.blend(x, y, hex(0x070a12), 0.65f);
        writer.single("UI/Panel/Dim", {"", dim, {0.5f, 0.5f}, even(4)}, kUi,
                      "dark veil stretched behind an open popup");
    }

    struct ButtonColor {
        const char* name;
        Color face;
        const char* use;
    };
    const ButtonColor colors[] = {{"Green", hex(0x3fcf4a), "confirm / play / claim"},
                                  {"Red", hex(0xf0433a), "cancel / no / quit"},
                                  {"Yellow", hex(0xffc52e), "premium / coin purchase"},
                                  {"Orange", hex(0xff8a1f), "premium offer / watch ad"},
                                  {"Blue", hex(0x3d8ef0), "neutral action"},
                                  {"Grey", hex(0x98a1ae), "disabled or unavailable"}};
    for (const ButtonColor& b : colors) {
        // Borders are left, bottom, right, top. The bottom needs more because of the lip: 4
        // outline + 14 lip + 44 face radius = 62, under 64. The gloss ends at about y = 55.4,
        // inside the top 56.
        writer.single(std::string("UI/Button/") + b.name,
                      {"", button(300, 140, b.face, 48), {0.5f, 0.5f}, std::array<int, 4>{60, 64, 60, 56}},
                      kUi, std::string("button, ") + b.use + "; nine-slice");
        writer.single(std::string("UI/Button/Round") + b.name,
                      {"", roundButton(150, b.face), {0.5f, 0.5f}, {}}, kUi,
                      std::string("round icon button, ") + b.use + "; put a UI/Icon on top");
    }
    writer.single("UI/Tab/TabSelected",
                  {"", button(300, 120, hex(0xffb33a), 36), {0.5f, 0.5f}, std::array<int, 4>{50, 50, 50, 46}},
                  kUi, "selected tab button (heroes / guns), nine-slice");
    writer.single("UI/Tab/TabDeselected",
                  {"", button(300, 120, hex(0x5a6f94), 36), {0.5f, 0.5f}, std::array<int, 4>{50, 50, 50, 46}},
                  kUi, "tab button that is not selected, nine-slice");

    writer.single("UI/Bar/Frame", {"", pill(720, 64, hex(0x1a2540), kOutline, 6), {0.5f, 0.5f}, even(32)},
                  kUi, "progress bar frame (gift bar, countdown, loading), nine-slice");
    const std::pair<const char*, Color> fills[] = {{"FillGreen", hex(0x3ddc6a)},
                                                   {"FillYellow", hex(0xffc23a)},
                                                   {"FillBlue", hex(0x4fa3ff)},
                                                   {"FillRed", hex(0xff4a3d)}};
    // The pivot is at the middle of the left edge, where the bar starts. There is no border, so
    // the slanted stripes are not sliced.
    for (const auto& [name, c] : fills)
        writer.single(std::string("UI/Bar/") + name, {"", barFill(700, 44, c), {0.0f, 0.5f}, {}}, kUi,
                      "progress fill for a filled image (fill amount 0..1), sits 10 px inside Bar/Frame");

    writer.single("UI/Toggle/Background",
                  {"", pill(200, 92, hex(0xe9edf3), kOutline, 5), {0.5f, 0.5f}, even(46)}, kUi,
                  "switch track; white so the game can tint it with the on-knob colour");
    {
        auto knob = [](Color c, bool withCheck) {
            PixelCanvas pc(84, 84);
            Painter& p = pc.painter;
            p.fill(Path::circle({42, 42}, 41), kOutline);
            // The highlight sits up and left of the centre. Its radius of 50 still spans the whole
            // face, whose farthest point is about 48.8 px away.
            p.fill(Path::circle({42, 42}, 36),
                   radial({34, 32}, 50, {{0, shade(c, 0.35f)}, {1, shade(c, -0.15f)}}));
            if (withCheck) p.fill(Path::stroke({{27, 43}, {38, 54}, {58, 31}}, 9), kWhite);
            // The move is needed to avoid a copy: a member of a local object is not moved
            // automatically on return.
            return std::move(pc.canvas);
        };
        writer.single("UI/Toggle/KnobOn", {"", knob(hex(0x3fcf4a), true), {0.5f, 0.5f}, {}}, kUi,
                      "switch knob, on (green)");
        writer.single("UI/Toggle/KnobOff", {"", knob(hex(0x98a1ae), false), {0.5f, 0.5f}, {}}, kUi,
                      "switch knob, off (grey)");
    }
    writer.single("UI/Slider/Back", {"", pill(640, 44, hex(0x1a2540), kOutline, 5), {0.5f, 0.5f}, even(22)},
                  kUi, "slider track, nine-slice");
    // Measures 10 px less than the track in both directions, which matches the track's 5 px edge
    // on each side.
    writer.single("UI/Slider/Fill",
                  {"", barFill(630, 34, hex(0xff9a2e)), {0.0f, 0.5f}, std::array<int, 4>{17, 17, 17, 17}},
                  kUi, "slider fill (launch screen progress), nine-slice");
    {
        PixelCanvas pc(76, 76);
        pc.painter.fill(Path::circle({38, 38}, 37), kOutline);
        pc.painter.fill(Path::circle({38, 38}, 31), radial({30, 28}, 44, {{0, kWhite}, {1, hex(0xc9d3e2)}}));
        writer.single("UI/Slider/Handle", {"", std::move(pc.canvas), {0.5f, 0.5f}, {}}, kUi, "slider handle");
    }

    writer.single("UI/FreeCoin/Scale", {"", needleScale(), {0.5f, 0.5f}, {}}, kUi,
                  "free-coins scale 790 px wide, centred: zones 50 | 100 | 200 | 100 | 50 split at x = -228, "
                  "-76, 76, 228 px");
    // Pivots count from the bottom, so 0.9 of 160 px is 144 up, or y = 16 from the top.
    writer.single("UI/FreeCoin/Needle", {"", needle(), {0.5f, 0.9f}, {}}, kUi,
                  "needle sweeping over the scale; pivot near its tip");

    {
        PixelCanvas box(300, 300);
        giftBox(box.painter, 300, 300, false, false);
        writer.single("UI/Gift/GiftBox", {"", std::move(box.canvas), {0.5f, 0.5f}, {}}, kUi,
                      "closed gift box");
        PixelCanvas lid(300, 160);
        giftBox(lid.painter, 300, 160, true, false);
        // The pivot lies on the lid's bottom edge: 0.3 of 160 px is 48 up, or y = 112, where the
        // lid's 80 + 32 px end. Turning the lid therefore swings it about that edge.
        writer.single("UI/Gift/GiftLid", {"", std::move(lid.canvas), {0.5f, 0.3f}, {}}, kUi,
                      "gift box lid with bow, for the opening animation");
        PixelCanvas base(300, 300);
        giftBox(base.painter, 300, 300, false, true);
        writer.single("UI/Gift/GiftBase", {"", std::move(base.canvas), {0.5f, 0.5f}, {}}, kUi,
                      "open gift box without its lid (same frame as GiftBox)");
        writer.single("UI/Gift/Rays", {"", giftRays(), {0.5f, 0.5f}, {}}, kUi,
                      "light rays behind a reward; spin slowly");
    }

    writer.single(
        "UI/Daily/DayCard",
        {"", panel(220, 280, 34, kWhite, hex(0xe3e8f0), kWhite, 4.0f), {0.5f, 0.5f}, even(56)}, kUi,
        "daily reward day slot, white so the slot colour tints it; nine-slice (day 7 stretches wider)");
    {
        // Same 220 x 280 size as DayCard. The veil's 4 px inset and radius of 30 match the area
        // inside that card's outline, and the 150 px tick is centred by its offsets of 35 and 65.
        PixelCanvas pc(220, 280);
        Painter& p = pc.painter;
        p.fill(Path::roundedRect(4, 4, 212, 272, 30), withAlpha(hex(0x0b1224), 0.55f));
        Canvas tick = iconCanvas("Check", 150);
        pc.canvas.draw(tick, 35, 65);
        writer.single("UI/Daily/Collected", {"", std::move(pc.canvas), {0.5f, 0.5f}, {}}, kUi,
                      "overlay on a collected day slot");
    }
    writer.single("UI/Daily/CoinsSmall", {"", coinPile(2, 160), {0.5f, 0.5f}, {}}, kUi,
                  "coin reward picture, days 1-2");
    writer.single("UI/Daily/CoinsMedium", {"", coinPile(5, 160), {0.5f, 0.5f}, {}}, kUi,
                  "coin reward picture, days 3-5");
    writer.single("UI/Daily/CoinsLarge", {"", coinPile(9, 200), {0.5f, 0.5f}, {}}, kUi,
                  "coin reward picture, days 6-7");

    writer.single("UI/Shop/CoinPack1", {"", coinPile(3, 200), {0.5f, 0.5f}, {}}, kUi, "smallest coin pack");
    writer.single("UI/Shop/CoinPack2", {"", coinPile(6, 220), {0.5f, 0.5f}, {}}, kUi, "medium coin pack");
    writer.single("UI/Shop/CoinPack3", {"", coinPile(10, 240), {0.5f, 0.5f}, {}}, kUi, "large coin pack");
    {
        PixelCanvas pc(240, 200);
        const Canvas m = iconCanvas("Mine", 120);
        // The mines overlap at x = 10, 65 and 120, the last one ending at the 240 px edge if the
        // icon is 120 px wide. The middle one is raised by 40 px.
        for (int i = 0; i < 3; ++i)
            pc.canvas.draw(m, 10 + i * 55, 60 - (i == 1 ? 40 : 0));
        writer.single("UI/Shop/MinePack", {"", std::move(pc.canvas), {0.5f, 0.5f}, {}}, kUi, "mine pack");
    }
    writer.single("UI/Shop/NoAds", {"", iconCanvas("NoAds", 200), {0.5f, 0.5f}, {}}, kUi,
                  "remove-ads product");

    writer.single("UI/Loading/Spinner", {"", spinner(), {0.5f, 0.5f}, {}}, kUi, "loading spinner; rotate it");
    writer.single("UI/Launch/Logo", {"", logo(), {0.5f, 0.5f}, {}}, kUi,
                  "game logo ZANDREL for the launch screen");
    writer.single("UI/Launch/Background",
                  {"", backdrop(hex(0x1b2a4d), hex(0x0a0f1e), hex(0x7fa6ff), 9, true), {0.5f, 0.5f}, {}}, kUi,
                  "launch screen background, 540 x 960 stretched to the whole screen");
    writer.single("UI/Home/Background",
                  {"", backdrop(hex(0x2b5a8c), hex(0x122643), hex(0xa8d0ff), 12, false), {0.5f, 0.5f}, {}},
                  kUi, "home screen background, 540 x 960 stretched to the whole screen");

    // The pairs give each hero's card its gun, and the hero names are used again for the equipped
    // figures below. Names go to lookNamed and gunCard's lookups as text, so they must match the
    // entries there. A new gun in gunSpecs adds one gun card and six equipped figures.
    const std::pair<const char*, const char*> heroGuns[] = {{"Viktor", "SMG1"}, {"Nadia", "P2"},
                                                            {"Rook", "SG1"},    {"Kaito", "Bow"},
                                                            {"Sable", "SN1"},   {"Brakk", "SG2"}};
    for (const auto& [hero, gun] : heroGuns)
        writer.single(std::string("UI/Hero/") + hero, {"", heroCard(hero, gun), {0.5f, 0.5f}, {}}, kUi,
                      std::string("hero card and panel figure of ") + hero);
    for (const GunSpec& g : gunSpecs())
        writer.single("UI/Gun/" + g.itemName, {"", gunCard(g.itemName), {0.5f, 0.5f}, {}}, kUi,
                      "gun card and panel picture of " + g.itemName + ", barrel to the right");
    // Every hero with every gun: the home screen and the hero cards show the hero holding the
    // gun that is equipped.
    for (const auto& [hero, signature] : heroGuns)
        for (const GunSpec& g : gunSpecs())
            writer.single(std::string("UI/Equipped/") + hero + "/" + g.itemName,
                          {"", equippedFigure(hero, g.itemName), {0.5f, 0.5f}, {}}, kUi,
                          std::string(hero) + " holding " + g.itemName + ", whole gun in frame");
}

}  // namespace artgen
