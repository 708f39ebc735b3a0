#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <unistd.h>

#include "CharacterArt.h"
#include "GunArt.h"
#include "LevelArt.h"
#include "Png.h"
#include "SpriteWriter.h"
#include "VehicleArt.h"

namespace artgen {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Characters, vehicles, guns and level pieces cover every kind of output: sheets, single pictures, text-free
// art, shadows and manifest notes.
fs::path generateInto(const fs::path& dir) {
    fs::remove_all(dir);
    SpriteWriter writer(dir);
    generateCharacters(writer);
    generateVehicles(writer);
    generateGuns(writer);
    generateLevelArt(writer);
    writer.writeManifest();
    EXPECT_TRUE(writer.ok());
    return dir;
}

class ArtOutput : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const fs::path base = fs::temp_directory_path() / ("artgen-test-" + std::to_string(::getpid()));
        first_ = generateInto(base / "a");
        second_ = generateInto(base / "b");
    }
    static void TearDownTestSuite() { fs::remove_all(first_.parent_path()); }

    static nlohmann::json manifest() { return nlohmann::json::parse(readAll(first_ / "manifest.json")); }

    static inline fs::path first_, second_;
};

TEST_F(ArtOutput, TwoRunsWriteTheSameBytes) {
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(first_)) {
        if (!entry.is_regular_file()) continue;
        const fs::path twin = second_ / fs::relative(entry.path(), first_);
        ASSERT_TRUE(fs::exists(twin)) << twin;
        EXPECT_EQ(readAll(entry.path()), readAll(twin)) << entry.path();
        ++files;
    }
    EXPECT_GT(files, 0u);
}

TEST_F(ArtOutput, EveryManifestEntryHasAPictureWhoseSidecarFitsIt) {
    // Held in a local: a range-for over a member of a temporary would walk freed memory.
    const auto described = manifest();
    for (const auto& res : described["resources"]) {
        const std::string path = res["path"].get<std::string>().substr(std::string("Sprites/").size());
        const Canvas png = loadPng((first_ / (path + ".png")).string());
        ASSERT_FALSE(png.empty()) << path;
        const auto sidecar = nlohmann::json::parse(readAll(first_ / (path + ".json")));
        EXPECT_EQ(sidecar["pixelsPerUnit"], res["pixelsPerUnit"]) << path;
        ASSERT_FALSE(sidecar["pictures"].empty()) << path;
        for (const auto& pic : sidecar["pictures"]) {
            const auto& r = pic["rect"];
            EXPECT_GE(r[0].get<int>(), 0);
            EXPECT_GE(r[1].get<int>(), 0);
            EXPECT_LE(r[0].get<int>() + r[2].get<int>(), png.width()) << path << " " << pic["name"];
            EXPECT_LE(r[1].get<int>() + r[3].get<int>(), png.height()) << path << " " << pic["name"];
            for (int k = 0; k < 2; ++k) {
                EXPECT_GE(pic["pivot"][k].get<double>(), 0.0);
                EXPECT_LE(pic["pivot"][k].get<double>(), 1.0);
            }
        }
        if (sidecar["pictures"].size() == 1) {
            EXPECT_EQ(sidecar["pictures"][0]["name"], fs::path(path).filename().string());
        }
    }
}

std::set<std::string> pictureNames(const fs::path& sidecarFile) {
    const nlohmann::json sidecar = nlohmann::json::parse(readAll(sidecarFile));
    std::set<std::string> names;
    for (const auto& pic : sidecar["pictures"])
        names.insert(pic["name"].get<std::string>());
    return names;
}

// The shared body animations swap pictures by name, so every character's sheet must hold the
// same names, and the grip table must cover each of them. The vehicles' wheel pictures are
// swapped the same way.
TEST_F(ArtOutput, BodySheetsShareOnePictureListWithGrips) {
    const nlohmann::json m = manifest();
    for (const std::string sheet : {"SG_Aim", "LG_Aim"}) {
        std::set<std::string> expected;
        for (const auto& n : m["characterBody"]["pictures"][sheet])
            expected.insert(n.get<std::string>());
        ASSERT_EQ(expected.size(), 9u) << sheet;
        for (const auto& [kind, names] : m["characterBody"]["characters"].items())
            for (const auto& who : names) {
                const fs::path file = first_ / kind / who.get<std::string>() / (sheet + ".json");
                EXPECT_EQ(pictureNames(file), expected) << file;
                EXPECT_TRUE(fs::exists(first_ / kind / who.get<std::string>() / "Head.png"));
                EXPECT_TRUE(fs::exists(first_ / kind / who.get<std::string>() / "Leg.png"));
            }
        for (const std::string& name : expected)
            EXPECT_TRUE(m["handOffset"]["pictures"][sheet].contains(name)) << name;
    }

    std::set<std::string> wheels;
    for (const auto& n : m["robotVehicle"]["wheelPictures"])
        wheels.insert(n.get<std::string>());
    EXPECT_GE(wheels.size(), 4u) << "a rolling cycle needs several wheel pictures";
    std::set<std::string> expected = wheels;
    expected.insert(m["robotVehicle"]["bodyPicture"].get<std::string>());
    ASSERT_EQ(m["robotVehicle"]["vehicles"].size(), 2u);
    for (const auto& vehicle : m["robotVehicle"]["vehicles"]) {
        const fs::path file = first_ / "RobotVehicle" / (vehicle["name"].get<std::string>() + ".json");
        EXPECT_EQ(pictureNames(file), expected) << file;
    }
}

// Bullets leave from the manifest's muzzle points, so each must sit at the very end of a barrel
// drawn in the Body picture: solid just behind it, empty a little ahead of it.
TEST_F(ArtOutput, VehicleMuzzlesSitAtTheBarrelTips) {
    const auto described = manifest();
    for (const auto& vehicle : described["robotVehicle"]["vehicles"]) {
        const fs::path base = first_ / "RobotVehicle" / vehicle["name"].get<std::string>();
        const Canvas sheet = loadPng(base.string() + ".png");
        ASSERT_FALSE(sheet.empty()) << base;
        const nlohmann::json sidecar = nlohmann::json::parse(readAll(base.string() + ".json"));
        const auto body = std::find_if(sidecar["pictures"].begin(), sidecar["pictures"].end(),
                                       [](const nlohmann::json& p) { return p["name"] == "Body"; });
        ASSERT_NE(body, sidecar["pictures"].end()) << base;
        const auto& r = (*body)["rect"];
        const float ppu = sidecar["pixelsPerUnit"].get<float>();
        auto alphaAt = [&](float ux, float uy) {
            const float px =
                r[0].get<float>() + (*body)["pivot"][0].get<float>() * r[2].get<float>() + ux * ppu;
            const float py =
                r[1].get<float>() + (1.0f - (*body)["pivot"][1].get<float>()) * r[3].get<float>() - uy * ppu;
            return sheet.at(static_cast<int>(px), static_cast<int>(py)).a;
        };
        ASSERT_FALSE(vehicle["muzzleFromPivot"].empty());
        for (const auto& muzzle : vehicle["muzzleFromPivot"]) {
            const float x = muzzle[0].get<float>(), y = muzzle[1].get<float>();
            EXPECT_GT(alphaAt(x, y - 0.15f), 0.99f) << base << " barrel behind the muzzle";
            EXPECT_LT(alphaAt(x, y + 0.35f), 0.01f) << base << " nothing ahead of the muzzle";
            EXPECT_GT(y, 2.0f) << base << " barrels point forward, along +y";
        }
    }
}

// Maps turn the second style's pieces by any multiple of 90 degrees and mirror them, so a
// joining edge only meets its neighbour's if the band crosses every edge at the same place:
// centred on the edge, as the straight piece's does. The pillar is a picture of its own.
TEST_F(ArtOutput, SecondStyleWallsMeetWhicheverWayTheyAreTurned) {
    struct Run {
        int first = -1, last = -1;
        bool operator==(const Run&) const = default;
    };
    // The opaque stretch along one edge of a cell picture: north, east, south, west.
    auto edgeRun = [](const Canvas& c, int side) {
        Run run;
        const int n = c.width();
        for (int i = 0; i < n; ++i) {
            const int x = side == 1 ? n - 1 : side == 3 ? 0 : i;
            const int y = side == 0 ? 0 : side == 2 ? n - 1 : i;
            if (c.at(x, y).a < 0.5f) continue;
            if (run.first < 0) run.first = i;
            run.last = i;
        }
        return run;
    };
    const fs::path walls = first_ / "Level" / "Wall";
    const Canvas mid = loadPng((walls / "WALL_V2_MID.png").string());
    ASSERT_FALSE(mid.empty());
    const Run band = edgeRun(mid, 3);
    ASSERT_GE(band.first, 0);
    EXPECT_EQ(band.first, mid.width() - 1 - band.last) << "the band is centred on the edge";
    // Which edges of each piece join a neighbour at yaw 0.
    const std::vector<std::pair<std::string, std::array<bool, 4>>> pieces = {
        {"WALL_V2_MID", {false, true, false, true}},      {"WALL_V2_END1", {false, true, false, false}},
        {"WALL_V2_END2", {false, false, false, true}},    {"WALL_V2_CORNER", {false, true, true, false}},
        {"WALL_V2_SQUARE", {false, false, false, false}},
    };
    for (const auto& [name, joins] : pieces) {
        const Canvas piece = loadPng((walls / (name + ".png")).string());
        ASSERT_FALSE(piece.empty()) << name;
        for (int side = 0; side < 4; ++side)
            EXPECT_EQ(edgeRun(piece, side), joins[static_cast<size_t>(side)] ? band : Run{})
                << name << " side " << side;
    }
}

}  // namespace
}  // namespace artgen
