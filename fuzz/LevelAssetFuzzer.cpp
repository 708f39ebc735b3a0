// Feeds arbitrary text to the level-asset reader as the game meets it: a file under
// Data/Level that is read, Base64-decoded, decrypted, parsed as a level record and mirrored.
// The first byte picks the wrapping: odd bytes send the rest as the asset text itself (mostly
// exercising Base64 and padding), even ones encrypt the rest first so the JSON reader and the
// mirror see it. Whatever comes in, Get_Level must return a record (the fallback when the
// input is unusable) and never crash.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "game/level/EncrypterDecrypter.h"
#include "game/level/LevelDataManager.h"

namespace {

constexpr const char* kKey = "Fuzz-Level-Key-012345678";

std::filesystem::path& Root() {
    static std::filesystem::path root;
    return root;
}

void WriteFile(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

void SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zandrel-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    Root() = pattern;
    setenv("ZANDREL_LEVEL_KEY", kKey, 1);
    setenv("ZANDREL_LOG_LEVEL", "off", 1);
    engine::Resources::SetRoot(Root());
    const std::string fallback =
        R"({"row":28,"column":12,"obstacle":[{"name":"WALL_V1_CORNER","position":{"x":-87.5,"y":0,"z":-87.5},)"
        R"("rotation":{"x":0,"y":90,"z":0}}],"floor":[],"stopPoints":[],"enemyPoints":[],"healthChestPoint":[],)"
        R"("playerPoint":{"x":-62.5,"y":0,"z":-87.5}})";
    const auto encrypted = game::EncrypterDecrypter::Encrypt(fallback, kKey);
    if (!encrypted) std::abort();
    WriteFile(Root() / "Data/Level/Level_1_Default.txt", *encrypted);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (SetUp(), true);
    (void)ready;
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string asset(input);
    if (data[0] % 2 == 0) {
        const auto encrypted = game::EncrypterDecrypter::Encrypt(input, kKey);
        if (!encrypted) return 0;
        asset = *encrypted;
    }
    WriteFile(Root() / "Data/Level/Level_7_Default.txt", asset);
    using Orientation = game::LevelDataManager::LevelOrientation;
    for (const auto orientation : {Orientation::Default, Orientation::DefaultMirror}) {
        const auto level = game::LevelDataManager::Get_Level(7, orientation);
        if (!level) std::abort();  // the fallback is always readable here
    }
    return 0;
}
