/*
 * Holds the fixed table of promoted games and turns it into list answers and icons. Both list
 * builders pass games through Entry, so ordinary and hostile lists have the same JSON shape.
 * IconPng is independent of them: it paints a tile and an emblem on a canvas, then goes through a
 * temporary file to get the PNG bytes.
 */
#include "PromoCatalogue.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "ArtKit.h"
#include "Painter.h"
#include "Png.h"

namespace promo {
namespace {

using nlohmann::ordered_json;

// ordered_json writes keys in the order given here, where the library's default json type would
// sort them.
ordered_json Entry(const PromoGame& game) {
    return {
        {"Nm", game.name}, {"Ds", game.description}, {"Ic", game.icon}, {"Id", game.id}, {"Iid", game.iosId}};
}

artgen::Path Emblem(int emblem) {
    using artgen::Path;
    // The remainder maps larger numbers back onto the six shapes, so 7 draws the same as 1. Shapes
    // stay within about -1 to 1 on both axes, and IconPng scales them to fit the tile.
    switch (emblem % 6) {
        case 0:
            return Path::star({0.0f, 0.0f}, 0.95f, 0.45f, 5);
        case 1: {
            // The four battlements start at x = -0.8, -0.35, 0.1 and 0.55; the last ends at 0.8,
            // flush with the body's right edge. They stand at y = 0.3, where the body ends (-0.8 +
            // 1.1).
            Path keep = Path::rect(-0.8f, -0.8f, 1.6f, 1.1f);
            for (int i = 0; i < 4; ++i)
                keep.add(Path::rect(-0.8f + 0.45f * static_cast<float>(i), 0.3f, 0.25f, 0.35f));
            return keep;
        }
        case 2:
            return Path::polygon({{-0.9f, -0.2f}, {0.9f, 0.6f}, {-0.1f, -0.8f}});
        case 3:
            return Path::ring({0.0f, 0.0f}, 0.9f, 0.55f);
        case 4:
            return Path::circle({0.0f, 0.0f}, 0.85f);
        default:
            return Path::centeredRoundedRect({0.0f, 0.0f}, 1.5f, 1.5f, 0.35f);
    }
}

}  // namespace

// Built once on first use and constant afterwards, so references into it stay valid. Order
// matters: ListAnswer takes games from the front, and HostileListAnswer picks entries 0, 1 and 2
// by index.
const std::vector<PromoGame>& Catalogue() {
    static const std::vector<PromoGame> games{
        {"Ember Drift", "Race glowing boats down a river of lava.", "EmberDrift.png", "com.velmor.emberdrift",
         "1600000001", 0xe8572a, 0},
        {"Hollow Keep", "Hold the castle gate against the night raiders.", "HollowKeep.png",
         "com.velmor.hollowkeep", "1600000002", 0x5b6bd6, 1},
        {"Paper Pilots", "Fold a plane, ride the wind, catch the stars.", "PaperPilots.png",
         "com.velmor.paperpilots", "1600000003", 0x2aa6c9, 2},
        {"Tidewatch", "Guide the ships home through a stormy harbour.", "Tidewatch.png",
         "com.velmor.tidewatch", "1600000004", 0x1f8a6a, 3},
        {"Moss & Gear", "Grow a garden on the back of a walking robot.", "MossGear.png",
         "com.velmor.mossgear", "1600000005", 0x7aa83a, 4},
        {"Quintap", "Tap in fives to crack bright little puzzles.", "Quintap.png", "com.velmor.quintap",
         "1600000006", 0xc23d8e, 5},
    };
    return games;
}

std::string ListAnswer(const std::string& iconBase, std::size_t count) {
    ordered_json list = ordered_json::array();
    // A count of 2 lists the first two games, 0 gives an empty list, and 100 stops at the table's
    // end.
    for (std::size_t i = 0; i < std::min(count, Catalogue().size()); ++i)
        list.push_back(Entry(Catalogue()[i]));
    return ordered_json{{"URL", iconBase}, {"List", list}}.dump();
}

// Yields twelve entries: the ordinary one, ten with odd icon names, and the twin.
std::string HostileListAnswer(const std::string& iconBase) {
    const PromoGame& good = Catalogue()[0];
    ordered_json list = ordered_json::array();
    list.push_back(Entry(good));
    for (const char* icon : {"../../escape.png", "/tmp/absolute.png", "sub/dir.png", "..", ".", "",
                             "back\\slash.png", "spaced name.png", "%2e%2e%2fencoded.png", "ok..png"}) {
        PromoGame hostile = Catalogue()[1];
        hostile.icon = icon;
        // The name repeats the icon text so that each odd entry can be told apart on screen; the
        // id stays that of game 1 in all ten.
        hostile.name = std::string("Icon ") + (*icon ? icon : "(empty)");
        list.push_back(Entry(hostile));
    }
    PromoGame twin = Catalogue()[2];
    // The twin keeps its own name and id, so two different games point at one icon file.
    twin.icon = good.icon;
    list.push_back(Entry(twin));
    return ordered_json{{"URL", iconBase}, {"List", list}}.dump();
}

std::string IconPng(const PromoGame& game, int sizePx) {
    artgen::Canvas canvas(sizePx, sizePx);
    artgen::Painter painter(canvas);
    const float half = static_cast<float>(sizePx) / 2.0f;
    // Half the side is both the unit and the centre, so the drawing is independent of sizePx: at
    // 192 a unit is 96 pixels and the 1.96 tile is about 188 wide.
    painter.useUnits(half, {half, half});
    const artgen::Color base = artgen::hex(game.colour);
    painter.fill(
        artgen::Path::centeredRoundedRect({0.0f, 0.0f}, 1.96f, 1.96f, 0.38f),
        artgen::linear({0.0f, 1.0f}, {0.0f, -1.0f}, artgen::shade(base, 0.25f), artgen::shade(base, -0.3f)));
    // Shapes only: the text renderer keeps fonts open past the end of a process that also
    // draws the game's own text, and tests run both in one.
    painter.save();
    // This first, translucent emblem is the shadow, shifted by about 4 and 6 pixels at size 192.
    // The restore drops the shift before the bright emblem is painted over it.
    painter.translate(0.04f, -0.06f);
    painter.scale(0.62f);
    painter.fill(Emblem(game.emblem), artgen::withAlpha(artgen::kOutline, 0.4f));
    painter.restore();
    painter.save();
    painter.scale(0.62f);
    painter.fill(Emblem(game.emblem),
                 artgen::linear({0.0f, 1.0f}, {0.0f, -1.0f}, artgen::kWhite, artgen::hex(0xdfe7f2)));
    painter.restore();

    // The PNG writer works on files: draw into a private temporary one and read it back.
    std::string folder = (std::filesystem::temp_directory_path() / "zandrel-promo-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, so folder holds the real, unique name
    // from here on.
    if (!::mkdtemp(folder.data())) return {};
    const std::filesystem::path file = std::filesystem::path(folder) / "icon.png";
    std::string bytes;
    // If saving fails, bytes stays empty, which callers see as failure, and the folder is still
    // removed below.
    if (artgen::savePng(canvas, file.string())) {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // With an error_code, remove_all reports a failed cleanup instead of throwing, so the finished
    // icon is still returned.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return bytes;
}

}  // namespace promo
