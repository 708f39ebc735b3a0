/*
 * Moves level records to and from encrypted text files. Writing goes from record to JSON to
 * encrypted text to disk, and reading runs the same steps backwards. Both take the path from
 * PathOf and need the same key.
 */
#include "LevelAssetFiles.h"

#include <fstream>
#include <sstream>

#include "game/level/EncrypterDecrypter.h"

namespace leveltool {

std::filesystem::path LevelAssetFiles::PathOf(const std::filesystem::path& assetsDir, int mapNumber,
                                              const std::string& orientation) {
    return assetsDir / "Data" / "Level" / ("Level_" + std::to_string(mapNumber) + "_" + orientation + ".txt");
}

bool LevelAssetFiles::Write(const std::filesystem::path& assetsDir, int mapNumber,
                            const std::string& orientation, const game::LevelData& level,
                            const std::string& key) {
    // The ordered JSON type keeps fields in the order they are added, where the plain one would
    // sort them by name.
    const nlohmann::ordered_json json = level;
    // Encryption comes before any file is touched, so when it fails an existing asset stays as it
    // was.
    const auto text = game::EncrypterDecrypter::Encrypt(json.dump(), key);
    if (!text) return false;
    const auto path = PathOf(assetsDir, mapNumber, orientation);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << *text;
    return static_cast<bool>(out);
}

std::optional<game::LevelData> LevelAssetFiles::Read(const std::filesystem::path& assetsDir, int mapNumber,
                                                     const std::string& orientation, const std::string& key,
                                                     std::string& failure) {
    std::ifstream in(PathOf(assetsDir, mapNumber, orientation), std::ios::binary);
    if (!in) {
        failure = "missing";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const auto json = game::EncrypterDecrypter::Decrypt(text.str(), key);
    if (!json) {
        failure = "does not decrypt with the level key";
        return std::nullopt;
    }
    // Parsing and conversion both sit inside the try, so broken JSON and a record whose fields
    // have the wrong type end in the same kind of failure text.
    try {
        return nlohmann::json::parse(*json).get<game::LevelData>();
    } catch (const nlohmann::json::exception& e) {
        failure = std::string("not a level record: ") + e.what();
        return std::nullopt;
    }
}

}  // namespace leveltool
