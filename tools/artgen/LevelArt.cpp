/*
 * Paints the level's floor tiles, wall pieces, crates and outer walls in code and hands the
 * finished canvases to the sprite writer. Each picture is built from the bottom layer up in pixel
 * coordinates, so later fills cover earlier ones. Walls and crates pass through writeWall, which
 * derives a blurred floor shadow from the finished picture, while floor tiles go to the writer
 * directly. Noise and random details start from fixed seeds, so repeated runs place them alike.
 * Patterns follow the cell's own pixel grid, which lets joined pieces continue one another.
 */
#include "LevelArt.h"

#include <array>
#include <cmath>

#include "ArtKit.h"

namespace artgen {
namespace {

// 160 px over 5 units is 32 px per unit, so the 3-unit brick band further down is 96 px.
constexpr int kCell = 160;         // pixels of one 5-unit grid cell
// Has to leave room for both blur passes in shadowOf; raise it if the blurs grow, or the soft edge
// is cut off at the picture's border.
constexpr int kShadowMargin = 24;  // pixels of soft shadow around a wall's footprint
// Two opposite bands take 40 px, which leaves 56 px of top face on the 96 px brick wall.
constexpr int kRim = 20;           // pixels of the darker side band along an exposed wall edge

// Pixel-space drawing (y down) of a canvas, for tiles whose detail is laid out in pixels.
Painter pixelPainter(Canvas& c) {
    Painter p(c);
    p.setTransform(Affine{});
    return p;
}

// Periodic noise over one cell, so floor tiles repeat without seams.
float tileNoise(float x, float y, uint32_t seed, float featurePx) {
    // The feature size must divide 160 evenly: 20 px gives a period of 8 lattice steps, exactly
    // one cell. A size of 30 would truncate to 5 steps, repeat after 150 px and leave a seam; one
    // above 160 gives 0, which turns wrapping off.
    const int period = static_cast<int>(static_cast<float>(kCell) / featurePx);
    return fractalNoise(x / featurePx, y / featurePx, 3, seed, period);
}

// Noise of 0..1 is recentred to -1..1 and scaled, so the shade moves by at most `amount` either
// way. It is sampled at cell pixels, not relative to the shape being filled, so separate shapes
// with the same seed share one continuous grain.
Paint noisyFlat(Color base, float amount, float featurePx, uint32_t seed) {
    return
        [=](Vec2 px) { return shade(base, (tileNoise(px.x, px.y, seed, featurePx) - 0.5f) * 2.0f * amount); };
}

// Half a joint line on every edge: two neighbouring tiles make one full groove.
void edgeJoints(Painter& p, Color c, float width) {
    // A width of 1.5 makes a 3 px groove between two tiles. Call it after the surface is painted,
    // since the strips lie on top.
    const float s = static_cast<float>(kCell);
    p.fill(Path::rect(0, 0, s, width), c);
    p.fill(Path::rect(0, s - width, s, width), c);
    p.fill(Path::rect(0, 0, width, s), c);
    p.fill(Path::rect(s - width, 0, width, s), c);
}

// Variant 1 is plain, 2 adds a crack and 3 adds two stains. The joints on the edges are the same
// for all of them, so variants can be laid side by side.
Canvas concreteFloor(int variant) {
    Canvas c(kCell, kCell);
    Painter p = pixelPainter(c);
    const Color base = hex(0x8e939b);
    p.fill(Path::rect(0, 0, kCell, kCell),
           noisyFlat(base, 0.07f, 20.0f, 31 + static_cast<uint32_t>(variant)));
    // Specks and crack draw from this one sequence, so changing the number of specks or the draws
    // per speck also changes the shape of the crack.
    Random rnd(100 + static_cast<uint32_t>(variant));
    for (int i = 0; i < 60; ++i) {
        // The 6 px inset exceeds the largest radius of 1.4, so no speck is cut in half at a tile
        // edge.
        const Vec2 at{rnd.uniform(6, kCell - 6), rnd.uniform(6, kCell - 6)};
        p.fill(Path::circle(at, rnd.uniform(0.6f, 1.4f)),
               withAlpha(i % 2 ? hex(0x6f747c) : hex(0xa9adb4), 0.6f));
    }
    if (variant == 2) {
        // Seven steps of 8 to 16 px right and 4 to 14 px down end between (84, 58) and (140, 128),
        // so the crack stays inside the cell and never has to match a neighbour.
        std::vector<Vec2> crack{{28, 30}};
        for (int i = 0; i < 7; ++i)
            crack.push_back(crack.back() + Vec2{rnd.uniform(8, 16), rnd.uniform(4, 14)});
        p.fill(Path::stroke(crack, 1.6f), withAlpha(hex(0x5c6068), 0.8f));
    }
    if (variant == 3) {
        // Both stops hold the same colour and differ in alpha alone, so the stain fades into the
        // concrete without a tint of its own at the rim.
        p.fill(
            Path::ellipse({100, 96}, 30, 22),
            radial({100, 96}, 32, {{0, withAlpha(hex(0x5d6167), 0.35f)}, {1, withAlpha(hex(0x5d6167), 0)}}));
        p.fill(Path::ellipse({52, 50}, 14, 10),
               radial({52, 50}, 15, {{0, withAlpha(hex(0x5d6167), 0.3f)}, {1, withAlpha(hex(0x5d6167), 0)}}));
    }
    edgeJoints(p, withAlpha(hex(0x6a6e76), 0.9f), 1.5f);
    // Starts at 1.5 px, just where the top joint ends, and reads as a lit edge below the groove.
    p.fill(Path::rect(1.5f, 1.5f, kCell - 3, 1.0f), withAlpha(hex(0xb3b7be), 0.5f));
    return c;
}

// The grout is the background showing between the faces, so no joints are drawn here. Each 40 px
// tile is inset by 1.5 px per side, giving 3 px gaps both inside a cell and across the border of
// two cells.
Canvas tileFloor(int variant) {
    Canvas c(kCell, kCell);
    Painter p = pixelPainter(c);
    const Color grout = hex(0x6f7268);
    const Color a = hex(0xa9ad9f), b = hex(0x969b8b);
    p.fill(Path::rect(0, 0, kCell, kCell), grout);
    const int tiles = 4;
    const float size = static_cast<float>(kCell) / tiles;
    for (int ty = 0; ty < tiles; ++ty)
        for (int tx = 0; tx < tiles; ++tx) {
            // With an even number of tiles per side the checkerboard carries on into the next
            // cell; an odd number would put two equal colours side by side at the seam.
            const Color face = (variant == 2 && (tx + ty) % 2 == 1) ? b : a;
            const float x = tx * size + 1.5f, y = ty * size + 1.5f;
            // Each face gets its own tint of up to 3% from the lattice hash, while the fine grain
            // uses one seed for the whole cell.
            p.fill(Path::roundedRect(x, y, size - 3, size - 3, 2.5f),
                   noisyFlat(
                       shade(face, (latticeValue(tx, ty, 7 + static_cast<uint32_t>(variant)) - 0.5f) * 0.06f),
                       0.035f, 10.0f, 40));
            p.fill(Path::rect(x + 2, y + 1, size - 7, 1.2f), withAlpha(kWhite, 0.18f));
        }
    return c;
}

Canvas metalFloor(int variant) {
    Canvas c(kCell, kCell);
    Painter p = pixelPainter(c);
    const Color steel = hex(0x6f7780);
    p.fill(Path::rect(0, 0, kCell, kCell),
           noisyFlat(steel, 0.05f, 32.0f, 55 + static_cast<uint32_t>(variant)));
    if (variant == 1) {
        // Diamond tread: short raised bars in alternating directions.
        const float step = 20.0f;
        // Eight steps of 20 px fill the cell exactly, and the even count keeps the bars
        // alternating across seams.
        for (int j = 0; j < 8; ++j)
            for (int i = 0; i < 8; ++i) {
                const Vec2 centre{i * step + step * 0.5f, j * step + step * 0.5f};
                const float angle = ((i + j) % 2 == 0) ? 45.0f : -45.0f;
                const Vec2 d = rotated({5.0f, 0}, angle);
                p.fill(Path::capsule(centre - d, centre + d, 2.2f), hex(0x59616a));
                // The same bar again, thinner, lighter and moved 0.6 px up and left, leaves a dark
                // edge at the lower right as if lit from the upper left.
                p.fill(Path::capsule(centre - d + Vec2{-0.6f, -0.6f}, centre + d + Vec2{-0.6f, -0.6f}, 1.3f),
                       hex(0x8d959f));
            }
    } else {
        // Grating panel: slots between bars.
        for (int i = 0; i < 10; ++i) {
            // Ten slots of 6 px at a 13.5 px pitch leave bars of 7.5 px; the last slot ends at
            // 141.5, clear of the bolts in the lower corners.
            const float y = 14.0f + i * 13.5f;
            p.fill(Path::roundedRect(14, y, kCell - 28, 6, 3), hex(0x3c4249));
            p.fill(Path::rect(16, y + 6, kCell - 32, 1.2f), withAlpha(hex(0x9ca4ad), 0.6f));
        }
    }
    // Bolts come after the pattern because in the tread variant they sit on top of bars.
    for (Vec2 r :
         {Vec2{7, 7}, Vec2{kCell - 7.0f, 7}, Vec2{7, kCell - 7.0f}, Vec2{kCell - 7.0f, kCell - 7.0f}}) {
        p.fill(Path::circle(r, 3.2f), hex(0x4a5158));
        p.fill(Path::circle(r + Vec2{-0.7f, -0.7f}, 2.0f), hex(0xa3abb4));
    }
    edgeJoints(p, hex(0x464c53), 1.5f);
    return c;
}

// ---- Walls ----

struct WallStyle {
    // `top` is the face and `topEdge` its light lip. `rim` colours the inner side of a band and
    // the seams; `rimDark` colours the band's outer side and the notches.
    Color top, topEdge, rim, rimDark;
    // Shared by all pieces of a style, so the grain runs on from one piece to the next when both
    // lie at the same yaw.
    uint32_t seed;
};

const WallStyle kStone{hex(0xc9ced8), hex(0xeef1f5), hex(0x646c7b), hex(0x363c48), 71};
const WallStyle kBrick{hex(0xc98a5e), hex(0xe7b48e), hex(0x7b4a33), hex(0x4a2a1e), 83};

// Indexes the `exposed` arrays, so their initialisers read north, east, south, west: {true, false,
// true, false} leaves a wall open to the north and south. Notches use a different order, starting
// at the north-east corner.
enum Side { kNorth = 0, kEast = 1, kSouth = 2, kWest = 3 };

// One wall block filling a pixel rectangle; `exposed` sides get the darker side band, and
// `notches` (NE, SE, SW, NW) put a small band in an inner corner where two joined sides meet.
// Brick courses run along x, or along y for the north-south arm of a corner, so that every
// arm's courses follow its length as a straight piece's do.
void wallBlock(Painter& p, float x0, float y0, float x1, float y1, std::array<bool, 4> exposed,
               std::array<bool, 4> notches, const WallStyle& style, bool bricks, bool coursesAlongY = false) {
    // Layers go on in a fixed order: face, joints, side bands, lip, notches, outline. Moving the
    // joints later would draw them across the side bands, and an earlier outline would be covered
    // by the bands.
    const float rim = kRim;
    p.fill(Path::rect(x0, y0, x1 - x0, y1 - y0), noisyFlat(style.top, 0.05f, 16.0f, style.seed));
    if (bricks) {
        // Courses on a grid fixed to the cell, so joined pieces continue each other's pattern.
        const float rowH = 20.0f;
        // `along` follows the course and `across` steps from row to row; swapping them into x and
        // y here lets one loop serve both directions.
        auto joint = [&](float along, float across, float length, float width) {
            p.fill(coursesAlongY ? Path::rect(across, along, width, length)
                                 : Path::rect(along, across, length, width),
                   withAlpha(style.rim, 0.45f));
        };
        // The joints below start at the cell's origin and run for two cell widths whatever the
        // block's size, so the clip is what confines them to the block.
        p.pushClip(Path::rect(x0, y0, x1 - x0, y1 - y0));
        for (int row = 0; row * rowH < static_cast<float>(kCell); ++row) {
            const float y = row * rowH;
            joint(0, y, kCell * 2.0f, 1.6f);
            // Odd rows move by half of the 40 px brick. Four bricks and eight rows fill a cell, so
            // the bond repeats at its edges.
            const float offset = (row % 2) ? 20.0f : 0.0f;
            for (float x = offset; x < kCell * 2.0f; x += 40.0f)
                joint(x, y, 1.6f, rowH);
        }
        p.popClip();
    } else {
        // Slab seams across the top face, aligned to the cell so joined blocks line up.
        for (float x = 40.0f; x < x1; x += 80.0f)
            if (x > x0) p.fill(Path::rect(x, y0, 1.5f, y1 - y0), withAlpha(style.rim, 0.22f));
    }
    // Shades from `rim` at the top face to `rimDark` at the outer edge. The gradient depends only
    // on distance along its axis, so the other coordinate of `from` and `to` can stay 0.
    auto band = [&](float bx0, float by0, float bx1, float by1, Vec2 from, Vec2 to) {
        p.fill(Path::rect(bx0, by0, bx1 - bx0, by1 - by0), linear(from, to, style.rim, style.rimDark));
    };
    // West and east follow north and south, so where two bands cross at an outer corner the west
    // or east one shows.
    if (exposed[kNorth]) band(x0, y0, x1, y0 + rim, {0, y0 + rim}, {0, y0});
    if (exposed[kSouth]) band(x0, y1 - rim, x1, y1, {0, y1 - rim}, {0, y1});
    if (exposed[kWest]) band(x0, y0, x0 + rim, y1, {x0 + rim, 0}, {x0, 0});
    if (exposed[kEast]) band(x1 - rim, y0, x1, y1, {x1 - rim, 0}, {x1, 0});
    // Light lip where the top face meets a side band.
    const Color lip = withAlpha(style.topEdge, 0.9f);
    // The lip is pulled in by the rim on exposed sides and reaches the block's edge on joined
    // ones, so it meets the neighbour's lip. For WALL_V1_MID it spans x 0 to 160 and y 20 to 140.
    const float lx0 = exposed[kWest] ? x0 + rim : x0, lx1 = exposed[kEast] ? x1 - rim : x1;
    const float ly0 = exposed[kNorth] ? y0 + rim : y0, ly1 = exposed[kSouth] ? y1 - rim : y1;
    if (exposed[kNorth]) p.fill(Path::rect(lx0, ly0, lx1 - lx0, 2.0f), lip);
    if (exposed[kSouth]) p.fill(Path::rect(lx0, ly1 - 2.0f, lx1 - lx0, 2.0f), lip);
    if (exposed[kWest]) p.fill(Path::rect(lx0, ly0, 2.0f, ly1 - ly0), lip);
    if (exposed[kEast]) p.fill(Path::rect(lx1 - 2.0f, ly0, 2.0f, ly1 - ly0), lip);
    // Must keep the order of `notches`: NE, SE, SW, NW.
    const std::array<Vec2, 4> corners{Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}, Vec2{x0, y0}};
    for (int i = 0; i < 4; ++i) {
        if (!notches[i]) continue;
        const Vec2 c = corners[static_cast<size_t>(i)];
        // Picks the rim-sized square that touches the corner from inside the block. The exact
        // float comparison works because the corners are copies of these same values. For the
        // south-east notch of the brick corner this gives 108 to 128 on both axes.
        const float nx = (c.x == x0) ? x0 : x1 - rim, ny = (c.y == y0) ? y0 : y1 - rim;
        p.fill(Path::rect(nx, ny, rim, rim), style.rimDark);
    }
    // Dark line around the whole footprint's exposed edges keeps walls crisp on any floor.
    const float e = 2.0f;
    // Drawn inside the footprint, so nothing spills out of the cell; joined sides get no line, or
    // a dark bar would cross the wall at each join.
    if (exposed[kNorth]) p.fill(Path::rect(x0, y0, x1 - x0, e), kOutline);
    if (exposed[kSouth]) p.fill(Path::rect(x0, y1 - e, x1 - x0, e), kOutline);
    if (exposed[kWest]) p.fill(Path::rect(x0, y0, e, y1 - y0), kOutline);
    if (exposed[kEast]) p.fill(Path::rect(x1 - e, y0, e, y1 - y0), kOutline);
}

Canvas cellCanvas(int cellsWide = 1) {
    return Canvas(kCell * cellsWide, kCell);
}

// The soft shadow a footprint casts on the floor around it, as a separate picture with a margin.
Canvas shadowOf(const Canvas& piece) {
    // A one-cell piece of 160 px becomes a 208 px picture. The piece is placed before blurring so
    // that its edge can spread into the margin.
    Canvas big(piece.width() + kShadowMargin * 2, piece.height() + kShadowMargin * 2);
    big.draw(piece.tinted(withAlpha(hex(0x0d0f14), 0.55f)), kShadowMargin, kShadowMargin);
    Canvas soft = blurred(blurred(big, 9.0f), 5.0f);
    return soft;
}

void crate(Painter& p, Vec2 centre, float size, float angle, uint32_t seed) {
    // Everything below is drawn around the origin; the transform moves and turns it into place,
    // and the restore at the end keeps it from affecting the next crate.
    p.save();
    p.translate(centre.x, centre.y);
    p.rotate(angle);
    const float h = size * 0.5f;
    // The seed affects nothing but the wood tint, by up to 6% lighter or darker.
    const Color wood = shade(hex(0xb98446), (latticeValue(static_cast<int>(seed), 3, 9) - 0.5f) * 0.12f);
    // The square is 5 px larger than the crate, so 2.5 px stay visible as an outline on each side.
    p.fill(Path::centeredRoundedRect({0, 0}, size + 5, size + 5, 6), kOutline);
    p.fill(Path::centeredRoundedRect({0, 0}, size, size, 4), wood);
    // Four lines divide the face into five planks, each 24 px high for a 120 px crate.
    for (int i = 1; i < 5; ++i) {
        const float y = -h + size * static_cast<float>(i) / 5.0f;
        p.fill(Path::rect(-h, y - 1, size, 2), withAlpha(hex(0x6b4520), 0.55f));
    }
    const float frame = size * 0.12f;
    Path border = Path::centeredRect({0, 0}, size, size);
    // Reversing the inner rectangle cancels the outer one's winding, so the fill leaves a hole and
    // paints just the frame.
    border.add(Path::centeredRect({0, 0}, size - frame * 2, size - frame * 2).reversed());
    p.fill(border, shade(wood, -0.28f));
    // The brace comes after the frame and joins two opposite inner corners of it.
    p.fill(Path::stroke({{-h + frame, -h + frame}, {h - frame, h - frame}}, frame * 0.9f),
           shade(wood, -0.2f));
    p.fill(Path::rect(-h, -h, size, 3), withAlpha(kWhite, 0.25f));
    for (Vec2 c : {Vec2{-h + frame * 0.5f, -h + frame * 0.5f}, Vec2{h - frame * 0.5f, -h + frame * 0.5f},
                   Vec2{-h + frame * 0.5f, h - frame * 0.5f}, Vec2{h - frame * 0.5f, h - frame * 0.5f}})
        p.fill(Path::circle(c, 2.4f), hex(0x3a2a1a));
    p.restore();
}

void writeWall(SpriteWriter& w, const std::string& name, const Canvas& piece, Vec2 pivot,
               const std::string& purpose) {
    // The writer gets two sprites per piece, and the shadow is computed from the picture itself,
    // so a change to the artwork reaches its shadow without further edits.
    w.single("Level/Wall/" + name, {"", piece, pivot, {}}, kWorldPixelsPerUnit, purpose);
    w.single("Level/Wall/" + name + "_Shadow", {"", shadowOf(piece), pivot, {}}, kWorldPixelsPerUnit,
             "soft floor shadow of " + name + "; same pivot point, drawn on the floor under the piece");
}

void hazardStripe(Painter& p, float x0, float y0, float x1, float y1) {
    // The slanted bars overhang the strip at its ends; the clip trims them.
    p.pushClip(Path::rect(x0, y0, x1 - x0, y1 - y0));
    p.fill(Path::rect(x0, y0, x1 - x0, y1 - y0), hex(0xf2b51b));
    // Bars of 14 px on a 28 px pitch give equal dark and yellow widths, and moving the upper edge
    // by the strip's height makes them lean at 45 degrees.
    for (float x = x0 - 40; x < x1 + 40; x += 28)
        p.fill(Path::polygon({{x, y1}, {x + 14, y1}, {x + 14 + (y1 - y0), y0}, {x + (y1 - y0), y0}}),
               hex(0x23252b));
    p.popClip();
}

Canvas outerWall(bool corner) {
    Canvas c = cellCanvas();
    Painter p = pixelPainter(c);
    const float s = kCell;
    const WallStyle dark{hex(0x4a5160), hex(0x6d7586), hex(0x2c313b), hex(0x171a20), 91};
    // Inner faces: the south edge (and the west edge for the corner) look into the level.
    wallBlock(p, 0, 0, s, s, {false, false, true, corner}, {false, false, false, false}, dark, false);
    // The strip covers y 126 to 138 and stops where the 2 px lip begins, above the side band at
    // 140.
    hazardStripe(p, corner ? kRim + 12.0f : 0, s - kRim - 14, s, s - kRim - 2);
    if (corner) hazardStripe(p, kRim + 2, 0, kRim + 14, s - kRim - 2);
    // Bolted panels on the top face.
    for (float x : {24.0f, 136.0f})
        for (float y : {24.0f, 96.0f}) {
            // On the corner piece the west hazard strip covers x 22 to 34, so bolts at x 24 would
            // land on it.
            if (corner && x < 40) continue;
            p.fill(Path::circle({x, y}, 3.5f), hex(0x2a2f38));
            p.fill(Path::circle({x - 0.8f, y - 0.8f}, 2.0f), hex(0x8a93a3));
        }
    return c;
}

}  // namespace

void generateLevelArt(SpriteWriter& writer) {
    for (int v = 1; v <= 3; ++v)
        writer.single("Level/Floor/Concrete" + std::to_string(v), {"", concreteFloor(v), {0.5f, 0.5f}, {}},
                      kWorldPixelsPerUnit,
                      "concrete slab floor, one 5 x 5 cell; tiles seamlessly with every Concrete variant");
    for (int v = 1; v <= 2; ++v)
        writer.single("Level/Floor/Tiles" + std::to_string(v), {"", tileFloor(v), {0.5f, 0.5f}, {}},
                      kWorldPixelsPerUnit,
                      "ceramic tile floor, one cell of 4 x 4 tiles; tiles seamlessly with Tiles1/Tiles2");
    for (int v = 1; v <= 2; ++v)
        writer.single("Level/Floor/Metal" + std::to_string(v), {"", metalFloor(v), {0.5f, 0.5f}, {}},
                      kWorldPixelsPerUnit,
                      v == 1 ? "steel tread-plate floor, one cell" : "steel grating floor, one cell");

    const float s = kCell;
    const std::array<bool, 4> none{false, false, false, false};
    // V1 blocks fill the whole cell, so a piece is defined by its exposed sides and notches alone.
    auto v1 = [&](std::array<bool, 4> exposed, std::array<bool, 4> notches) {
        Canvas c = cellCanvas();
        Painter p = pixelPainter(c);
        wallBlock(p, 0, 0, s, s, exposed, notches, kStone, false);
        return c;
    };
    writeWall(writer, "WALL_V1_MID", v1({true, false, true, false}, none), {0.5f, 0.5f},
              "stone wall block, style V1, straight: joins its west and east neighbours at yaw 0");
    writeWall(writer, "WALL_V1_END", v1({true, false, true, true}, none), {0.5f, 0.5f},
              "stone wall block, style V1, end: joins its east neighbour only at yaw 0 (capped on the west)");
    // The north-west notch links the side bands of the two neighbours, which would otherwise stop
    // at this block's inner corner.
    writeWall(writer, "WALL_V1_CORNER", v1({false, true, true, false}, {false, false, false, true}),
              {0.5f, 0.5f},
              "stone wall block, style V1, corner: joins its north and west neighbours at yaw 0");
    writeWall(writer, "WALL_V1_SQUARE", v1({true, true, true, true}, none), {0.5f, 0.5f},
              "stone wall block, style V1, free-standing pillar filling one cell");

    // Style V2: a brick band 3 units (96 px) wide centred on the wall's line through the cell
    // centre. Centred, every piece meets its neighbours whichever yaw (and mirror) the map
    // gives each of them; a band along one cell edge only met for some of them.
    const float band0 = (s - 96.0f) * 0.5f, band1 = s - band0;
    // The y range is fixed to the band; x0 and x1 decide which cell edges the wall reaches. The
    // west cap, for example, runs from 32 to 160.
    auto v2 = [&](float x0, float x1, std::array<bool, 4> exposed) {
        Canvas c = cellCanvas();
        Painter p = pixelPainter(c);
        wallBlock(p, x0, band0, x1, band1, exposed, none, kBrick, true);
        return c;
    };
    writeWall(
        writer, "WALL_V2_MID", v2(0, s, {true, false, true, false}), {0.5f, 0.5f},
        "brick wall, style V2, straight: a 3-unit band through the cell centre joining west and east at "
        "yaw 0");
    writeWall(writer, "WALL_V2_END1", v2(band0, s, {true, false, true, true}), {0.5f, 0.5f},
              "brick wall, style V2, end: the band capped on the west, joins east");
    writeWall(writer, "WALL_V2_END2", v2(0, band1, {true, true, true, false}), {0.5f, 0.5f},
              "brick wall, style V2, end: the band capped on the east, joins west");
    writeWall(writer, "WALL_V2_SQUARE", v2(band0, band1, {true, true, true, true}), {0.5f, 0.5f},
              "brick wall, style V2, free-standing pillar 3 units square on the cell centre");
    {
        Canvas c = cellCanvas();
        Painter p = pixelPainter(c);
        // The bend is three blocks that touch without overlapping: a centre square, then an arm to
        // the east and one to the south. Sides where they touch are left unexposed, and the
        // south-east notch joins the arms' side bands.
        wallBlock(p, band0, band0, band1, band1, {true, false, false, true}, {false, true, false, false},
                  kBrick, true);
        wallBlock(p, band1, band0, s, band1, {true, false, true, false}, none, kBrick, true);
        // Its courses run along y, following the arm's length.
        wallBlock(p, band0, band1, band1, s, {false, true, false, true}, none, kBrick, true, true);
        writeWall(
            writer, "WALL_V2_CORNER", c, {0.5f, 0.5f},
            "brick wall, style V2, corner: the band bends from east to south through the cell centre at "
            "yaw 0");
    }
    {
        Canvas c = cellCanvas(2);
        Painter p = pixelPainter(c);
        // Turning widens a crate: the second one, 117 px with its outline, spans about 130 px at 7
        // degrees, roughly x 171 to 301, and so fits the 320 px canvas.
        crate(p, {80, 82}, 124, -4, 1);
        crate(p, {236, 76}, 112, 7, 2);
        writeWall(writer, "2BOX", c, {0.25f, 0.5f},
                  "two wooden crates across two cells; pivot at the centre of the west cell, extends east at "
                  "yaw 0");
    }
    {
        Canvas c = cellCanvas();
        Painter p = pixelPainter(c);
        crate(p, {80, 80}, 120, 5, 3);
        writeWall(writer, "1BOX", c, {0.5f, 0.5f}, "one wooden crate in one cell");
    }
    writeWall(writer, "OuterWall", outerWall(false), {0.5f, 0.5f},
              "outer wall, straight; at yaw 0 it is the north ring with its inner face (hazard stripe) to "
              "the south");
    writeWall(writer, "OuterCorner", outerWall(true), {0.5f, 0.5f},
              "outer wall corner; at yaw 0 it is the north-east corner, inner faces to the south and west");

    // This description is written by hand and not derived from the calls above, so a new, renamed
    // or differently joined piece has to be entered here too.
    writer.note(
        "levelPieces",
        {{"about",
          "Pieces are drawn for yaw 0 and turned by the level's yaw (clockwise seen from above: 90 turns "
          "north to east). One cell = 5 units = 160 px. Each piece has a _Shadow picture (24 px margin) to "
          "draw on the floor under it."},
         {"floors",
          {"Level/Floor/Concrete1", "Level/Floor/Concrete2", "Level/Floor/Concrete3", "Level/Floor/Tiles1",
           "Level/Floor/Tiles2", "Level/Floor/Metal1", "Level/Floor/Metal2"}},
         {"styleV1", "full-cell stone blocks; the side band shows on edges that do not join a neighbour"},
         {"styleV2",
          "brick band 3 units wide centred on the wall line; END1/END2 are its west/east caps, swapped by "
          "mirroring"},
         {"pieces",
          {{"WALL_V1_MID", "joins W and E"},
           {"WALL_V1_END", "joins E"},
           {"WALL_V1_CORNER", "joins N and W"},
           {"WALL_V1_SQUARE", "joins nothing"},
           {"WALL_V2_MID", "centred band, joins W and E"},
           {"WALL_V2_END1", "centred band capped on the W side, joins E"},
           {"WALL_V2_END2", "centred band capped on the E side, joins W"},
           {"WALL_V2_CORNER", "centred band bending from E to S"},
           {"WALL_V2_SQUARE", "joins nothing"},
           {"2BOX", "two crates, pivot in the W cell, covers that cell and the one to its E"},
           {"1BOX", "one crate"},
           {"OuterWall", "inner face S"},
           {"OuterCorner", "inner faces S and W"}}}});
}

}  // namespace artgen
