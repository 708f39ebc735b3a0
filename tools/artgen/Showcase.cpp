/*
 * Composes preview pictures in memory and saves them as PNG files. One is a grid with a row per
 * character and a column per gun; the other is a level scene, also saved in a reduced size. The
 * scene is painted back to front, so the order of the draw calls decides what covers what. It
 * reads sprite pictures and their JSON sidecars from disk, so those must be written before
 * writeShowcase runs.
 */
#include "Showcase.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "CharacterArt.h"
#include "GunArt.h"
#include "Png.h"

namespace artgen {
namespace {

// Quarter turns clockwise, as a yaw of 90 turns a piece seen from above.
Canvas turned(const Canvas& c, int quarters) {
    Canvas out = c;
    // Brings any turn count into 0..3, including negative ones: -1 becomes 3.
    for (int q = 0; q < ((quarters % 4) + 4) % 4; ++q) {
        // Width and height swap with each turn, and the top row becomes the right column.
        Canvas r(out.height(), out.width());
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x)
                r.at(out.height() - 1 - y, x) = out.at(x, y);
        out = std::move(r);
    }
    return out;
}

// Averages the block of source pixels under each target pixel. Meant for s up to 1: a larger s
// leaves some targets without a source pixel, and those keep the canvas default.
Canvas scaledDown(const Canvas& c, float s) {
    const int w = static_cast<int>(static_cast<float>(c.width()) * s),
              h = static_cast<int>(static_cast<float>(c.height()) * s);
    Canvas out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color sum{};
            int n = 0;
            // A block ends where the next one starts, so no source pixel is counted twice. At s =
            // 0.56, target column 0 takes source column 0 and target column 1 takes columns 1 and
            // 2.
            for (int sy = static_cast<int>(static_cast<float>(y) / s);
                 sy < static_cast<int>(static_cast<float>(y + 1) / s); ++sy)
                for (int sx = static_cast<int>(static_cast<float>(x) / s);
                     sx < static_cast<int>(static_cast<float>(x + 1) / s); ++sx) {
                    const Color& p = c.at(std::min(sx, c.width() - 1), std::min(sy, c.height() - 1));
                    // Colours are already multiplied by alpha, so plain averages do not let
                    // transparent pixels tint the result.
                    sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b, sum.a + p.a};
                    ++n;
                }
            if (n) out.at(x, y) = {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
        }
    return out;
}

void figuresSheet(const std::filesystem::path& folder) {
    // Holds pointers into the two look lists, which must stay unchanged while the sheet is drawn.
    std::vector<const CharacterLook*> all;
    for (const auto* list : {&heroLooks(), &enemyLooks()})
        for (const CharacterLook& l : *list)
            all.push_back(&l);
    const std::vector<std::string> guns{"P1", "SMG2", "SG1", "SN1", "Bow", "Laser"};
    const int cell = 200;
    Canvas sheet(cell * static_cast<int>(guns.size()), cell * static_cast<int>(all.size()));
    // An opaque grey goes down first, so the figures blend onto an even background.
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            sheet.blend(x, y, hex(0x9aa0a8), 1.0f);
    for (size_t r = 0; r < all.size(); ++r)
        for (size_t c = 0; c < guns.size(); ++c)
            sheet.draw(figure(*all[r], guns[c], 32.0f, cell, 0.0f), static_cast<int>(c) * cell,
                       static_cast<int>(r) * cell);
    savePng(sheet, (folder / "showcase-figures.png").string());
}

void levelCorner(const std::filesystem::path& sprites, const std::filesystem::path& folder) {
    const int cell = 160, cols = 8, rows = 7;
    Canvas scene(cell * cols, cell * rows);
    auto load = [&](const std::string& path) { return loadPng((sprites / (path + ".png")).string()); };
    // Draws a picture with its pivot at a pixel of the scene.
    auto put = [&](const Canvas& c, float px, float py, Vec2 pivot) {
        // Pivots count y upwards from the bottom, while canvas rows run downwards, hence 1 -
        // pivot.y. A 100 x 40 picture with pivot (0, 0.5) put at (240, 560) has its top left
        // corner at (240, 540).
        scene.draw(c, static_cast<int>(std::lround(px - pivot.x * static_cast<float>(c.width()))),
                   static_cast<int>(std::lround(py - (1.0f - pivot.y) * static_cast<float>(c.height()))));
    };
    // Cell (1, 3) has its centre at pixel (240, 560).
    auto centre = [&](int col, int row) { return Vec2{col * cell + cell * 0.5f, row * cell + cell * 0.5f}; };
    const char* floors[] = {"Concrete1", "Concrete2", "Concrete3"};
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // Metal fills the lower right block in a checker pattern (column 5, row 4 gives 9 % 2
            // = 1, so Metal1), tiles fill the lower left, and concrete covers the rest.
            const std::string name = (c >= 5 && r >= 4)  ? (c + r) % 2 ? "Metal1" : "Metal2"
                                     : (c < 3 && r >= 4) ? "Tiles1"
                                                         : floors[(c * 7 + r * 3) % 3];
            put(load("Level/Floor/" + name), centre(c, r).x, centre(c, r).y, {0.5f, 0.5f});
        }
    // A wall picture, the grid cell it is centred on, and its clockwise quarter turns.
    struct Piece {
        const char* name;
        int col, row, quarters;
    };
    const std::vector<Piece> pieces{
        {"OuterWall", 0, 0, 0},      {"OuterWall", 1, 0, 0},      {"OuterWall", 2, 0, 0},
        {"OuterWall", 3, 0, 0},      {"OuterWall", 4, 0, 0},      {"OuterWall", 5, 0, 0},
        {"OuterWall", 6, 0, 0},      {"OuterCorner", 7, 0, 0},    {"OuterWall", 7, 1, 1},
        {"OuterWall", 7, 2, 1},      {"OuterWall", 7, 3, 1},      {"OuterWall", 7, 4, 1},
        {"OuterWall", 7, 5, 1},      {"OuterWall", 7, 6, 1},      {"WALL_V1_END", 1, 2, 0},
        {"WALL_V1_MID", 2, 2, 0},    {"WALL_V1_CORNER", 3, 2, 2}, {"WALL_V1_END", 3, 3, 3},
        {"WALL_V1_SQUARE", 5, 4, 0}, {"WALL_V2_END1", 4, 5, 0},   {"WALL_V2_MID", 5, 5, 0},
        {"WALL_V2_CORNER", 6, 5, 1}, {"WALL_V2_MID", 6, 6, 1},
    };
    // All wall shadows go down before any wall, so a shadow never darkens a neighbouring piece.
    for (const Piece& p : pieces) {
        const std::string n = p.name;
        put(turned(load("Level/Wall/" + n + "_Shadow"), p.quarters), centre(p.col, p.row).x,
            centre(p.col, p.row).y, {0.5f, 0.5f});
    }
    // The offset of 80 is half a cell, which centres the box on the border between columns 1 and
    // 2.
    put(load("Level/Wall/2BOX_Shadow"), centre(1, 5).x + 80, centre(1, 5).y, {0.5f, 0.5f});
    for (const Piece& p : pieces) {
        const std::string n = p.name;
        put(turned(load("Level/Wall/" + n), p.quarters), centre(p.col, p.row).x, centre(p.col, p.row).y,
            {0.5f, 0.5f});
    }
    put(load("Level/Wall/2BOX"), centre(1, 5).x + 80, centre(1, 5).y, {0.5f, 0.5f});
    // The light is drawn before the kit so that it lies underneath.
    put(load("Pickup/HealthKitLight"), centre(6, 2).x, centre(6, 2).y, {0.5f, 0.5f});
    put(load("Pickup/HealthKit"), centre(6, 2).x, centre(6, 2).y, {0.5f, 0.5f});
    put(load("Pickup/Coin"), centre(4, 1).x, centre(4, 1).y, {0.5f, 0.5f});
    put(load("Pickup/MineArmed"), centre(2, 4).x, centre(2, 4).y, {0.5f, 0.5f});
    put(load("Effects/MineBlastMark"), centre(0, 6).x, centre(0, 6).y, {0.5f, 0.5f});
    put(load("Effects/Blood2"), centre(5, 1).x + 40, centre(5, 1).y, {0.5f, 0.5f});
    // The pivot is at the left end, so the line pieces start at x = 240, 304 and 368 and run on to
    // the right towards the arrow.
    for (int i = 0; i < 3; ++i)
        put(load("Effects/PathLine"), centre(1, 3).x + 64.0f * static_cast<float>(i), centre(1, 3).y,
            {0.0f, 0.5f});
    put(load("Effects/PathArrow"), centre(3, 3).x + 40, centre(1, 3).y, {0.5f, 0.5f});
    const Canvas shadow = load("Effects/CharacterShadow");
    // The shadow goes first, and the figure is centred on the same point.
    auto character = [&](const std::string& who, const std::string& gun, Vec2 at, float facing) {
        put(shadow, at.x, at.y, {0.5f, 0.5f});
        const Canvas f = figure(lookNamed(who), gun, 32.0f, 240, facing);
        put(f, at.x, at.y, {0.5f, 0.5f});
    };
    // Drawn before the character in the same cell, so the marker shows beneath it.
    put(load("Effects/TargetMarker"), centre(4, 3).x, centre(4, 3).y, {0.5f, 0.5f});
    character("Viktor", "SMG1", centre(1, 1), -90.0f);
    character("Guardian", "SG2", centre(4, 3), 120.0f);
    character("RE-Rizez", "P2", centre(2, 6), 30.0f);
    character("Hydra", "SN2", centre(5, 2), 180.0f);
    // A vehicle is its wheel picture with the turret on top, both cut from its sheet.
    auto vehicle = [&](const std::string& name, Vec2 at, int quarters) {
        const std::string path = "RobotVehicle/" + name;
        const Canvas sheet = load(path);
        std::ifstream in(sprites / (path + ".json"));
        // Parsing throws if the sidecar is missing or is not valid JSON.
        const nlohmann::json sidecar = nlohmann::json::parse(in);
        put(shadow, at.x, at.y, {0.5f, 0.5f});
        // Looping over the parts outside and the sidecar entries inside fixes the drawing order:
        // the wheels come before the body, wherever the sheet lists them.
        for (const char* part : {"Wheel2", "Body"})
            for (const auto& pic : sidecar["pictures"])
                if (pic["name"] == part) {
                    const auto& r = pic["rect"];
                    put(turned(sheet.crop(r[0], r[1], r[2], r[3]), quarters), at.x, at.y, {0.5f, 0.5f});
                }
    };
    vehicle("RobotVehicle1", {centre(0, 4).x + 60, centre(0, 4).y + 10}, 1);
    // Three clockwise turns equal one to the left.
    vehicle("RobotVehicle2", {centre(4, 6).x + 40, centre(4, 6).y}, 3);
    // Sits 90 pixels above the character in cell (5, 2).
    put(load("Effects/ExclamationMark"), centre(5, 2).x, centre(5, 2).y - 90, {0.5f, 0.5f});
    savePng(scene, (folder / "showcase-level.png").string());
    // The 1280 x 1120 scene shrinks to 716 x 627, as fractions are cut off.
    savePng(scaledDown(scene, 0.56f), (folder / "showcase-level-phone.png").string());
}

}  // namespace

void writeShowcase(const std::filesystem::path& sprites, const std::filesystem::path& folder) {
    figuresSheet(folder);
    levelCorner(sprites, folder);
}

}  // namespace artgen
