/*
 * Draws the UI icons as vector shapes and turns them into finished pictures for the sprite writer.
 * generateIcons walks iconList, and iconCanvas looks each name up in its own table of draw
 * functions, runs the match on a Painter, then adds an outline and a shadow. The draw functions
 * work in units with y pointing up and know nothing of the pixel size. Within one, the order of
 * fills is the layering, with later fills on top. Those that move or turn the painter do so
 * between save and restore, so nothing leaks into later drawing.
 */
#include "IconArt.h"

#include <cmath>
#include <functional>
#include <map>

#include "ArtKit.h"

namespace artgen {
namespace {

// Icons are drawn on a 2 x 2 unit square (-1..1), rendered at 128 px.
constexpr int kIconPx = 128;

const Color kIconWhite = hex(0xffffff);
const Color kGold = hex(0xffc928);

// The gradient is tied to the unit square, not to the shape, so parts at the same height get the
// same tint in different icons. A small shape in the middle shows only a middle slice of it.
void white(Painter& p, const Path& path) {
    p.fill(path, linear({0, 1}, {0, -1}, kIconWhite, hex(0xdfe7f2)));
}

// Rounds the corners by adding a closed stroke of width 2r along the edges, which also grows the
// triangle by r on each side. The right tip of the play icon, given at x = 0.72 with r = 0.08,
// therefore ends at 0.80.
Path roundedTriangle(Vec2 a, Vec2 b, Vec2 c, float r) {
    Path out = Path::polygon({a, b, c});
    out.add(Path::stroke({a, b, c}, r * 2, true));
    return out;
}

void gear(Painter& p) {
    Path g = Path::circle({0, 0}, 0.6f);
    // Eight teeth at 45 degree steps close the full circle. Each spans y = 0.54 to 0.90 before
    // turning, so its foot sinks into the 0.6 body and leaves no gap.
    for (int i = 0; i < 8; ++i) {
        g.add(Path::centeredRoundedRect({0, 0.72f}, 0.34f, 0.36f, 0.06f)
                  .transformed(Affine::rotation(45.0f * static_cast<float>(i))));
    }
    // Reversing the circle makes it wind against the body, which turns it into a hole instead of
    // more filled area. It has to stay in the same path as the body to cut it.
    g.add(Path::circle({0, 0}, 0.26f).reversed());
    white(p, g);
}

void home(Painter& p) {
    Path h = roundedTriangle({-0.78f, 0.05f}, {0, 0.8f}, {0.78f, 0.05f}, 0.06f);
    // The walls reach up to y = 0.15, above the roof's base line at 0.05, so their rounded top
    // corners are hidden inside the roof.
    h.add(Path::roundedRect(-0.56f, -0.8f, 1.12f, 0.95f, 0.08f));
    // The door is a hole cut by reversed winding, and its lower edge sits on the bottom edge of
    // the walls at y = -0.8.
    h.add(Path::roundedRect(-0.16f, -0.8f, 0.32f, 0.5f, 0.06f).reversed());
    white(p, h);
}

void pause(Painter& p) {
    Path b = Path::roundedRect(-0.55f, -0.7f, 0.38f, 1.4f, 0.1f);
    b.add(Path::roundedRect(0.17f, -0.7f, 0.38f, 1.4f, 0.1f));
    white(p, b);
}

void play(Painter& p) {
    white(p, roundedTriangle({-0.45f, -0.7f}, {-0.45f, 0.7f}, {0.72f, 0}, 0.08f));
}

void speaker(Painter& p, bool on) {
    Path s = Path::roundedRect(-0.8f, -0.28f, 0.36f, 0.56f, 0.06f);
    // The cone starts at x = -0.5 while the box ends at -0.44, so the two overlap and read as one
    // body.
    s.add(Path::polygon({{-0.5f, -0.28f}, {-0.05f, -0.7f}, {-0.05f, 0.7f}, {-0.5f, 0.28f}}));
    if (on) {
        // Both sound waves are arcs around the same centre, 50 degrees to either side of the +x
        // direction. The outer one reaches x = 0.76.
        s.add(Path::arcBand({-0.1f, 0}, 0.52f, 0.38f, -50, 50));
        s.add(Path::arcBand({-0.1f, 0}, 0.86f, 0.72f, -50, 50));
    }
    white(p, s);
    // The red slash is a fill of its own after the white shape, because one path can carry only
    // one paint. It takes the space the waves leave free.
    if (!on) p.fill(Path::capsule({0.15f, -0.4f}, {0.75f, 0.4f}, 0.1f), hex(0xff4a3d));
}

void note(Painter& p, bool on) {
    Path n = Path::ellipse({-0.42f, -0.48f}, 0.26f, 0.2f);
    n.add(Path::ellipse({0.42f, -0.32f}, 0.26f, 0.2f));
    n.add(Path::rect(-0.24f, -0.48f, 0.13f, 1.1f));
    n.add(Path::rect(0.6f, -0.32f, 0.13f, 1.0f));
    // The slanted beam covers the tops of both stems. The right stem ends at y = 0.68, inside the
    // beam, which there runs from about 0.50 to 0.78.
    n.add(Path::polygon({{-0.24f, 0.62f}, {0.73f, 0.8f}, {0.73f, 0.52f}, {-0.24f, 0.36f}}));
    white(p, n);
    if (!on) p.fill(Path::capsule({-0.75f, -0.75f}, {0.75f, 0.75f}, 0.1f), hex(0xff4a3d));
}

void share(Painter& p) {
    const Vec2 a{0.5f, 0.55f}, b{-0.5f, 0}, c{0.5f, -0.55f};
    Path s = Path::stroke({a, b, c}, 0.14f);
    s.add(Path::circle(a, 0.24f));
    s.add(Path::circle(b, 0.24f));
    s.add(Path::circle(c, 0.24f));
    white(p, s);
}

// Both states use the same outline, so a filled and an empty star line up exactly when shown side
// by side or swapped.
void star(Painter& p, bool filled) {
    const Path s = Path::star({0, -0.04f}, 0.92f, 0.42f, 5);
    if (filled) {
        p.fill(s, linear({0, 0.9f}, {0, -0.9f}, hex(0xffe76a), hex(0xffa81c)));
        p.fill(Path::star({-0.05f, 0.02f}, 0.5f, 0.22f, 5), withAlpha(kWhite, 0.35f));
    } else {
        p.fill(s, hex(0x4d5a70));
    }
}

void lock(Painter& p) {
    p.fill(Path::arcBand({0, 0.15f}, 0.5f, 0.3f, 0, 180),
           linear({-0.5f, 0}, {0.5f, 0}, hex(0xd8dde6), hex(0x8a93a3)));
    // These two short legs carry the shackle from its arc, which ends at y = 0.15, down behind the
    // body, whose top is also at 0.15. The body must be filled after them to hide their lower
    // ends. The left leg is lighter than the right to follow the arc's gradient.
    p.fill(Path::rect(-0.5f, 0.05f, 0.2f, 0.12f), hex(0xb8bfcb));
    p.fill(Path::rect(0.3f, 0.05f, 0.2f, 0.12f), hex(0x9aa2b0));
    p.fill(Path::roundedRect(-0.7f, -0.85f, 1.4f, 1.0f, 0.16f),
           linear({0, 0.15f}, {0, -0.85f}, hex(0xffd34d), hex(0xe59a12)));
    p.fill(Path::circle({0, -0.28f}, 0.15f), hex(0x6b4a0c));
    p.fill(Path::roundedRect(-0.06f, -0.62f, 0.12f, 0.3f, 0.05f), hex(0x6b4a0c));
}

void check(Painter& p) {
    p.fill(Path::stroke({{-0.62f, 0.02f}, {-0.18f, -0.46f}, {0.68f, 0.56f}}, 0.34f),
           linear({0, 0.6f}, {0, -0.5f}, hex(0x8cff7a), hex(0x2fc24a)));
}

void closeX(Painter& p) {
    Path x = Path::capsule({-0.55f, -0.55f}, {0.55f, 0.55f}, 0.16f);
    x.add(Path::capsule({-0.55f, 0.55f}, {0.55f, -0.55f}, 0.16f));
    white(p, x);
}

void gift(Painter& p) {
    const Color box = hex(0xe8433a), ribbon = hex(0xffd23a);
    p.fill(Path::roundedRect(-0.72f, -0.85f, 1.44f, 1.0f, 0.08f),
           linear({0, 0}, {0, -0.9f}, box, shade(box, -0.25f)));
    p.fill(Path::roundedRect(-0.85f, 0.12f, 1.7f, 0.38f, 0.08f),
           linear({0, 0.5f}, {0, 0.1f}, shade(box, 0.2f), box));
    // The ribbon is 1.35 high from y = -0.85, so it ends at 0.50, level with the top of the lid.
    // It comes after box and lid to cross both.
    p.fill(Path::rect(-0.13f, -0.85f, 0.26f, 1.35f), ribbon);
    // Only x is multiplied by the side, so one set of control points gives two mirrored loops that
    // meet at the top of the ribbon.
    for (float side : {-1.0f, 1.0f}) {
        Path bow;
        bow.moveTo({0, 0.5f})
            .cubicTo({side * 0.2f, 1.0f}, {side * 0.75f, 0.95f}, {side * 0.55f, 0.55f})
            .lineTo({0, 0.5f});
        p.fill(bow, ribbon);
    }
}

void cart(Painter& p) {
    Path c = Path::stroke({{-0.9f, 0.62f}, {-0.6f, 0.62f}, {-0.35f, -0.3f}, {0.6f, -0.3f}}, 0.14f);
    c.add(Path::polygon({{-0.55f, 0.4f}, {0.85f, 0.4f}, {0.65f, -0.12f}, {-0.42f, -0.12f}}));
    c.add(Path::circle({-0.25f, -0.62f}, 0.16f));
    c.add(Path::circle({0.5f, -0.62f}, 0.16f));
    white(p, c);
}

void video(Painter& p) {
    p.fill(Path::roundedRect(-0.85f, -0.6f, 1.7f, 1.2f, 0.25f),
           linear({0, 0.6f}, {0, -0.6f}, hex(0xff6a5a), hex(0xd62f2f)));
    p.fill(roundedTriangle({-0.22f, -0.32f}, {-0.22f, 0.32f}, {0.35f, 0}, 0.05f), kWhite);
}

void heart(Painter& p) {
    Path h;
    h.moveTo({0, -0.8f})
        .cubicTo({-0.5f, -0.35f}, {-1.0f, 0.0f}, {-0.85f, 0.45f})
        .cubicTo({-0.7f, 0.9f}, {-0.1f, 0.9f}, {0, 0.45f});
    // The right lobe repeats the left one's control points with x negated and in reverse order.
    // Change both halves together to keep the heart symmetric.
    h.cubicTo({0.1f, 0.9f}, {0.7f, 0.9f}, {0.85f, 0.45f}).cubicTo({1.0f, 0.0f}, {0.5f, -0.35f}, {0, -0.8f});
    p.fill(h, linear({0, 0.8f}, {0, -0.8f}, hex(0xff6b6b), hex(0xd91f3a)));
    p.fill(Path::ellipse({-0.45f, 0.45f}, 0.18f, 0.12f), withAlpha(kWhite, 0.55f));
}

// The arrow points right at angle 0 and is symmetric about the x axis, so turning it by 180
// degrees gives its mirror image, used for the Back icon.
void arrowIcon(Painter& p, float angle) {
    p.save();
    p.rotate(angle);
    Path a = Path::polygon({{0.75f, 0},
                            {0.1f, 0.62f},
                            {0.1f, 0.25f},
                            {-0.7f, 0.25f},
                            {-0.7f, -0.25f},
                            {0.1f, -0.25f},
                            {0.1f, -0.62f}});
    white(p, a);
    p.restore();
}

void retry(Painter& p) {
    // The band leaves a 70 degree gap from 350 round to 60 degrees. The arrowhead sits on the 60
    // degree end, where the middle of the band is near (0.3, 0.52), and points clockwise into the
    // gap.
    Path r = Path::arcBand({0, 0}, 0.72f, 0.48f, 60, 350);
    r.add(Path::polygon({{0.25f, 0.95f}, {0.72f, 0.5f}, {0.1f, 0.35f}}));
    white(p, r);
}

void skull(Painter& p) {
    const Color bone = hex(0xf2eee4);
    p.fill(Path::circle({0, 0.15f}, 0.68f), bone);
    // The jaw starts at y = -0.8 and rises to -0.2, well into the round head, whose lowest point
    // is -0.53.
    p.fill(Path::roundedRect(-0.38f, -0.8f, 0.76f, 0.6f, 0.12f), bone);
    for (float x : {-0.27f, 0.27f})
        p.fill(Path::ellipse({x, 0.08f}, 0.19f, 0.22f), hex(0x2a2a33));
    p.fill(Path::polygon({{0, -0.12f}, {-0.09f, -0.3f}, {0.09f, -0.3f}}), hex(0x2a2a33));
    for (float x : {-0.18f, 0.0f, 0.18f})
        p.fill(Path::rect(x - 0.035f, -0.8f, 0.07f, 0.22f), hex(0x9a958a));
}

void shield(Painter& p) {
    Path s;
    s.moveTo({0, 0.85f}).lineTo({0.72f, 0.58f}).cubicTo({0.72f, -0.1f}, {0.45f, -0.55f}, {0, -0.85f});
    s.cubicTo({-0.45f, -0.55f}, {-0.72f, -0.1f}, {-0.72f, 0.58f}).lineTo({0, 0.85f});
    p.fill(s, linear({-0.7f, 0}, {0.7f, 0}, hex(0x6fb6ff), hex(0x2a6fd6)));
    p.fill(Path::polygon({{0, 0.7f}, {0, -0.68f}, {-0.35f, -0.4f}, {-0.58f, 0.05f}, {-0.58f, 0.48f}}),
           withAlpha(kWhite, 0.3f));
}

void bolt(Painter& p) {
    p.fill(Path::polygon({{0.2f, 0.9f},
                          {-0.5f, -0.08f},
                          {-0.02f, -0.08f},
                          {-0.25f, -0.9f},
                          {0.55f, 0.18f},
                          {0.06f, 0.18f}}),
           linear({0, 0.9f}, {0, -0.9f}, hex(0xfff07a), hex(0xffa51c)));
}

// Also used by fireRate, which counts on the -35 degree turn here. Changing this angle means
// changing the one there too.
void bullet(Painter& p) {
    p.save();
    p.rotate(-35);
    p.fill(Path::roundedRect(-0.26f, -0.75f, 0.52f, 0.85f, 0.05f),
           linear({-0.26f, 0}, {0.26f, 0}, hex(0xffd86a), hex(0xc98a12)));
    // The tip starts at y = 0.1, where the case ends (-0.75 + 0.85), and has the same half width
    // of 0.26, so the two join without a step.
    Path tip;
    tip.moveTo({-0.26f, 0.1f}).quadTo({-0.26f, 0.75f}, {0, 0.9f}).quadTo({0.26f, 0.75f}, {0.26f, 0.1f});
    p.fill(tip, linear({-0.26f, 0}, {0.26f, 0}, hex(0xe6a06a), hex(0xa8552a)));
    p.fill(Path::rect(-0.3f, -0.75f, 0.6f, 0.12f), hex(0xa8731a));
    p.restore();
}

void crosshair(Painter& p) {
    const Color red = hex(0xff4a3d);
    p.fill(Path::ring({0, 0}, 0.7f, 0.54f), red);
    for (int i = 0; i < 4; ++i) {
        const Vec2 d = rotated({1, 0}, 90.0f * static_cast<float>(i));
        // Each tick runs from radius 0.3 to 0.92 and so crosses the ring, which lies between 0.54
        // and 0.7.
        p.fill(Path::capsule(d * 0.3f, d * 0.92f, 0.07f), red);
    }
    p.fill(Path::circle({0, 0}, 0.12f), red);
}

void fireRate(Painter& p) {
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(-0.45f + 0.45f * static_cast<float>(i), 0);
        p.scale(0.55f);
        // Cancels the -35 degree turn made inside bullet, so the three rounds stand upright.
        // Scaled by 0.55, the 0.6 wide rim becomes 0.33, and the 0.45 spacing leaves a gap of 0.12
        // between rounds.
        p.rotate(35);
        bullet(p);
        p.restore();
    }
}

void trophy(Painter& p) {
    // One paint is shared by cup, handles and stem, so the light runs across them as if they were
    // a single piece of metal.
    const Paint gold = linear({-0.6f, 0}, {0.6f, 0}, hex(0xffe16a), hex(0xe0950f));
    Path cup;
    cup.moveTo({-0.55f, 0.75f})
        .lineTo({0.55f, 0.75f})
        .cubicTo({0.55f, 0.1f}, {0.3f, -0.15f}, {0, -0.2f})
        .cubicTo({-0.3f, -0.15f}, {-0.55f, 0.1f}, {-0.55f, 0.75f});
    p.fill(cup, gold);
    // The handles are half rings centred on the rim's ends at x = -0.55 and 0.55, opening towards
    // the cup. This one spans 90 to 270 degrees, the left half.
    p.fill(Path::arcBand({-0.55f, 0.35f}, 0.32f, 0.2f, 90, 270), gold);
    p.fill(Path::arcBand({0.55f, 0.35f}, 0.32f, 0.2f, -90, 90), gold);
    p.fill(Path::rect(-0.1f, -0.55f, 0.2f, 0.4f), gold);
    p.fill(Path::roundedRect(-0.45f, -0.85f, 0.9f, 0.3f, 0.06f), hex(0x8a5a1a));
    p.fill(Path::star({0, 0.35f}, 0.22f, 0.1f, 5), withAlpha(kWhite, 0.7f));
}

void mail(Painter& p) {
    Path m = Path::roundedRect(-0.85f, -0.58f, 1.7f, 1.16f, 0.12f);
    white(p, m);
    p.fill(Path::stroke({{-0.72f, 0.45f}, {0, -0.1f}, {0.72f, 0.45f}}, 0.1f), hex(0x7f8ca3));
}

void document(Painter& p) {
    white(p, Path::roundedRect(-0.6f, -0.85f, 1.2f, 1.7f, 0.12f));
    for (int i = 0; i < 4; ++i)
        p.fill(
            Path::roundedRect(-0.4f, 0.45f - 0.3f * static_cast<float>(i), i == 3 ? 0.5f : 0.8f, 0.1f, 0.05f),
            hex(0x7f8ca3));
}

void grid(Painter& p) {
    Path g;
    // Cells are 0.7 wide and step by 0.9, which leaves a 0.2 gap and fills -0.8 to 0.8 evenly
    // around the centre.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            g.add(Path::roundedRect(-0.8f + 0.9f * static_cast<float>(x),
                                    -0.8f + 0.9f * static_cast<float>(y), 0.7f, 0.7f, 0.16f));
    white(p, g);
}

void fire(Painter& p) {
    Path f;
    f.moveTo({0, -0.9f})
        .cubicTo({-0.75f, -0.9f}, {-0.8f, -0.1f}, {-0.35f, 0.35f})
        .cubicTo({-0.3f, 0.0f}, {-0.1f, 0.0f}, {-0.05f, 0.1f});
    f.cubicTo({-0.15f, 0.5f}, {0.1f, 0.8f}, {0.2f, 0.95f})
        .cubicTo({0.3f, 0.5f}, {0.85f, 0.2f}, {0.65f, -0.4f})
        .cubicTo({0.55f, -0.75f}, {0.3f, -0.9f}, {0, -0.9f});
    p.fill(f, linear({0, 0.9f}, {0, -0.9f}, hex(0xffd23a), hex(0xff4a1c)));
    p.fill(Path::ellipse({0, -0.5f}, 0.3f, 0.35f), withAlpha(hex(0xfff2a0), 0.9f));
}

void noAds(Painter& p) {
    p.fill(Path::roundedRect(-0.72f, -0.45f, 1.44f, 0.9f, 0.15f), hex(0xf2f4f8));
    p.fill(Path::roundedRect(-0.52f, -0.22f, 0.32f, 0.44f, 0.05f), hex(0x4d5a70));
    p.fill(Path::roundedRect(-0.1f, -0.22f, 0.55f, 0.44f, 0.1f), hex(0x4d5a70));
    // The ring goes over the sign and covers its corners, which reach a radius of about 0.79,
    // between the ring's 0.74 and 0.92. The slash ends at a radius of about 0.85, also within the
    // ring.
    p.fill(Path::ring({0, 0}, 0.92f, 0.74f), hex(0xff3b30));
    p.fill(Path::capsule({-0.6f, 0.6f}, {0.6f, -0.6f}, 0.09f), hex(0xff3b30));
}

void plus(Painter& p) {
    Path c = Path::roundedRect(-0.2f, -0.75f, 0.4f, 1.5f, 0.12f);
    c.add(Path::roundedRect(-0.75f, -0.2f, 1.5f, 0.4f, 0.12f));
    p.fill(c, linear({0, 0.75f}, {0, -0.75f}, hex(0x8cff7a), hex(0x2fc24a)));
}

void coinIcon(Painter& p) {
    // The dark disc sits lower than the face and shows beneath it as the coin's edge. At the
    // bottom it reaches y = -0.92 against -0.82 for the face, while at the top the face hides it.
    p.fill(Path::circle({0, -0.06f}, 0.86f), hex(0xb8740f));
    p.fill(Path::circle({0, 0.02f}, 0.84f),
           radial({-0.3f, 0.35f}, 1.4f, {{0, hex(0xfff0a0)}, {0.45f, kGold}, {1, hex(0xe09511)}}));
    p.fill(Path::ring({0, 0.02f}, 0.66f, 0.56f), withAlpha(hex(0xc27d0c), 0.8f));
    p.fill(Path::star({0, 0.02f}, 0.42f, 0.19f, 5), hex(0xfff3b8));
}

void mineIcon(Painter& p) {
    // The spikes are drawn before the body so that it covers their bases, which lie about 0.71
    // from the centre, inside its radius of 0.75. Only the tips, out to 0.95, stay visible.
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.rotate(45.0f * static_cast<float>(i));
        p.fill(Path::polygon({{-0.12f, 0.7f}, {0, 0.95f}, {0.12f, 0.7f}}), hex(0xb5bcc6));
        p.restore();
    }
    p.fill(Path::circle({0, 0}, 0.75f),
           radial({-0.25f, 0.25f}, 1.0f, {{0, hex(0x76845a)}, {1, hex(0x3b4530)}}));
    p.fill(Path::ring({0, 0}, 0.62f, 0.48f), hex(0xf2b51b));
    p.fill(Path::circle({0, 0}, 0.2f), hex(0xff2b2b));
}

void info(Painter& p) {
    Path i = Path::circle({0, 0.55f}, 0.15f);
    i.add(Path::roundedRect(-0.14f, -0.75f, 0.28f, 1.0f, 0.1f));
    white(p, i);
}

}  // namespace

// Pairs each icon name with the purpose text used in its description. The name is also the key
// into the table in iconCanvas and the last part of the sprite path, so renaming one means
// changing the table and moves the output. The list is static, so the returned reference stays
// valid between calls.
const std::vector<std::pair<std::string, std::string>>& iconList() {
    static const std::vector<std::pair<std::string, std::string>> list{
        {"Coin", "coin"},
        {"Mine", "mine"},
        {"Gear", "settings"},
        {"Home", "home"},
        {"Pause", "pause"},
        {"Play", "play"},
        {"Sound", "sound effects on"},
        {"SoundOff", "sound effects off"},
        {"Music", "music on"},
        {"MusicOff", "music off"},
        {"Share", "share"},
        {"Star", "star (rating, score)"},
        {"StarEmpty", "empty rating star"},
        {"Lock", "locked item"},
        {"Check", "check mark (equipped, done)"},
        {"Close", "close"},
        {"Gift", "gift"},
        {"Cart", "shop"},
        {"Video", "watch an ad"},
        {"Heart", "health"},
        {"Retry", "retry"},
        {"Next", "next"},
        {"Back", "back"},
        {"Skull", "enemy counter"},
        {"Shield", "shield property"},
        {"Speed", "speed property"},
        {"Damage", "damage property"},
        {"Accuracy", "accuracy property"},
        {"FireRate", "fire-rate property"},
        {"Trophy", "score"},
        {"Mail", "contact"},
        {"Privacy", "privacy policy"},
        {"MoreGames", "more games"},
        {"Fire", "hot pack offer"},
        {"NoAds", "remove ads"},
        {"Plus", "add / buy more"},
        {"Info", "information"},
    };
    return list;
}

// Renders one icon at any pixel size, with outline and shadow scaled along so the proportions
// hold. The table is built once, on the first call. A name missing from it makes at() throw
// std::out_of_range, so each name in iconList needs an entry here.
Canvas iconCanvas(const std::string& name, int sizePx) {
    static const std::map<std::string, std::function<void(Painter&)>> draws{
        {"Coin", coinIcon},
        {"Mine", mineIcon},
        {"Gear", gear},
        {"Home", home},
        {"Pause", pause},
        {"Play", play},
        {"Sound", [](Painter& p) { speaker(p, true); }},
        {"SoundOff", [](Painter& p) { speaker(p, false); }},
        {"Music", [](Painter& p) { note(p, true); }},
        {"MusicOff", [](Painter& p) { note(p, false); }},
        {"Share", share},
        {"Star", [](Painter& p) { star(p, true); }},
        {"StarEmpty", [](Painter& p) { star(p, false); }},
        {"Lock", lock},
        {"Check", check},
        {"Close", closeX},
        {"Gift", gift},
        {"Cart", cart},
        {"Video", video},
        {"Heart", heart},
        {"Retry", retry},
        {"Next", [](Painter& p) { arrowIcon(p, 0); }},
        {"Back", [](Painter& p) { arrowIcon(p, 180); }},
        {"Skull", skull},
        {"Shield", shield},
        {"Speed", bolt},
        {"Damage", bullet},
        {"Accuracy", crosshair},
        {"FireRate", fireRate},
        {"Trophy", trophy},
        {"Mail", mail},
        {"Privacy", document},
        {"MoreGames", grid},
        {"Fire", fire},
        {"NoAds", noAds},
        {"Plus", plus},
        {"Info", info},
    };
    // At 44 percent of the size per unit, the 2 unit square fills 88 percent of the canvas. For
    // 128 px that is 56.32 px per unit and a margin of about 7.7 px on each side, which leaves
    // room for the 5.12 px outline and part of the shadow.
    const float ppu = static_cast<float>(sizePx) * 0.44f;
    Canvas c = drawInUnits(static_cast<float>(sizePx) / ppu, static_cast<float>(sizePx) / ppu, ppu,
                           {0.5f, 0.5f}, [&](Painter& p) { draws.at(name)(p); });
    // The outline comes first so that the shadow is cast by the outlined shape. In the other order
    // the outline would be drawn around the shadow as well.
    addOutline(c, static_cast<float>(sizePx) * 0.04f, kOutline);
    addShadow(c, {0, static_cast<float>(sizePx) * 0.035f}, static_cast<float>(sizePx) * 0.03f,
              withAlpha(kOutline, 0.45f));
    return c;
}

void generateIcons(SpriteWriter& writer) {
    // Sprites are written in list order. An entry in the draw table that iconList lacks can still
    // be drawn through iconCanvas but is not written here.
    for (const auto& [name, purpose] : iconList())
        writer.single("UI/Icon/" + name, {"", iconCanvas(name, kIconPx), {0.5f, 0.5f}, {}}, kUiPixelsPerUnit,
                      "icon: " + purpose + " (128 px)");
}

}  // namespace artgen
