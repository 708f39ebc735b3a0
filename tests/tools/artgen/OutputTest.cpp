#include <gtest/gtest.h>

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

namespace artgen {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Characters, guns and level pieces cover every kind of output: sheets, single pictures, text-free
// art, shadows and manifest notes.
fs::path generateInto(const fs::path& dir) {
    fs::remove_all(dir);
    SpriteWriter writer(dir);
    generateCharacters(writer);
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
    for (const auto& res : manifest()["resources"]) {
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

// The shared body animations swap pictures by name, so every character's sheet must hold the
// same names, and the grip table must cover each of them.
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
                const nlohmann::json sidecar = nlohmann::json::parse(readAll(file));
                std::set<std::string> found;
                for (const auto& pic : sidecar["pictures"])
                    found.insert(pic["name"].get<std::string>());
                EXPECT_EQ(found, expected) << file;
                EXPECT_TRUE(fs::exists(first_ / kind / who.get<std::string>() / "Head.png"));
                EXPECT_TRUE(fs::exists(first_ / kind / who.get<std::string>() / "Leg.png"));
            }
        for (const std::string& name : expected)
            EXPECT_TRUE(m["handOffset"]["pictures"][sheet].contains(name)) << name;
    }
}

}  // namespace
}  // namespace artgen
