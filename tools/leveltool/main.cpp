// zandrel_leveltool write <assets-dir>                      generate and encrypt every map
// zandrel_leveltool check <assets-dir>                      check every stored map
// zandrel_leveltool show <assets-dir> <n> <Default|Reverse> draw one map as text
// zandrel_leveltool dump <assets-dir> <n> <Default|Reverse> print one map's decrypted JSON
// zandrel_leveltool png <assets-dir> <n> <orientation> <file> picture of the built map
// The key is the game's level asset key setting, read from <assets-dir>.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "BuiltLevel.h"
#include "BuiltLevelChecker.h"
#include "LevelAssetFiles.h"
#include "MapChecker.h"
#include "MapGenerator.h"
#include "MapPicture.h"
#include "MapRenderer.h"
#include "engine/assets/Resources.h"
#include "game/level/EncrypterDecrypter.h"
#include "game/level/LevelAssetKey.h"
#include "game/level/LevelDataManager.h"

namespace {

using leveltool::LevelAssetFiles;
using leveltool::LevelForm;
using leveltool::MapGenerator;
using Orientation = game::LevelDataManager::LevelOrientation;

// The two orientations Write produces for each map. Their text is also passed on to form the
// asset's path, so it must match the stored names.
const char* const kStoredOrientations[] = {"Default", "Reverse"};

// Status 2 tells wrong arguments apart from 1, which the commands return when their work fails.
int Usage() {
    std::cerr << "usage: zandrel_leveltool write <assets-dir>\n"
                 "       zandrel_leveltool check <assets-dir>\n"
                 "       zandrel_leveltool show <assets-dir> <map-number> <Default|Reverse>\n"
                 "       zandrel_leveltool dump <assets-dir> <map-number> <Default|Reverse>\n"
                 "       zandrel_leveltool png <assets-dir> <map-number> "
                 "<Default|Reverse|DefaultMirror|ReverseMirror> <file.png>\n";
    return 2;
}

// Stops at the first file that cannot be written; maps written before it stay on disk, so a failed
// run can leave a mix of new and old ones.
int Write(const std::filesystem::path& assetsDir, const std::string& key) {
    for (int number = 1; number <= MapGenerator::kMapCount; ++number) {
        for (const char* orientation : kStoredOrientations) {
            const auto level = MapGenerator::Generate(number, std::string(orientation) == "Reverse");
            if (!LevelAssetFiles::Write(assetsDir, number, orientation, level, key)) {
                std::cerr << "cannot write " << LevelAssetFiles::PathOf(assetsDir, number, orientation)
                          << "\n";
                return 1;
            }
        }
    }
    std::cout << "wrote " << 2 * MapGenerator::kMapCount << " level assets to "
              << (assetsDir / "Data" / "Level") << "\n";
    return 0;
}

// Every map as the game builds it: stored, mirrored, and joined with the next map on each axis.
std::vector<LevelForm> FormsOf(int number) {
    using Axis = game::MixLevelDataGenerate::Axis;
    // The last map is joined with the first: 49 gives 50, and 50 gives 50 % 50 + 1 = 1.
    const int next = number % MapGenerator::kMapCount + 1;
    return {
        {{{number, Orientation::Default}}},
        {{{number, Orientation::Reverse}}},
        {{{number, Orientation::DefaultMirror}}},
        {{{number, Orientation::ReverseMirror}}},
        {{{number, Orientation::Default}, {next, Orientation::Reverse}}, Axis::Horizontal},
        {{{number, Orientation::DefaultMirror}, {next, Orientation::ReverseMirror}}, Axis::Vertical},
    };
}

// Builds six forms of each of the 50 maps, 300 levels in all, and prints the problems of those
// that fail. The result is 0 or 1, like an exit status, and Check folds it into its own.
int CheckBuilt() {
    int failed = 0, total = 0;
    for (int number = 1; number <= MapGenerator::kMapCount; ++number) {
        for (const LevelForm& form : FormsOf(number)) {
            ++total;
            // A fresh scene for each form keeps the objects of one level out of the checks on the
            // next.
            engine::Scene scene;
            std::vector<std::string> problems;
            if (const game::LevelLoader* loader = leveltool::BuiltLevel::Build(scene, form)) {
                problems = leveltool::BuiltLevelChecker::Check(scene, *loader);
            } else {
                // A null loader becomes a problem like any other, so one level that fails to build
                // is counted and the run goes on.
                problems.push_back("the level loader did not finish building it");
            }
            if (problems.empty()) continue;
            ++failed;
            for (const auto& problem : problems)
                std::cout << form.Label() << " (built): " << problem << "\n";
        }
    }
    std::cout << total - failed << " of " << total << " built levels reachable throughout\n";
    return failed == 0 ? 0 : 1;
}

// Checks the stored maps one by one, then the built levels. Problems are collected and printed
// rather than ending the run, so one call reports everything that is wrong.
int Check(const std::filesystem::path& assetsDir, const std::string& key) {
    int failedMaps = 0;
    // SIZE_MAX means that no map has been read yet; the first readable one replaces it through
    // std::min.
    std::size_t fewestEnemies = SIZE_MAX, fewestHealth = SIZE_MAX, obstacles = 0;
    for (int number = 1; number <= MapGenerator::kMapCount; ++number) {
        for (const char* orientation : kStoredOrientations) {
            const std::string label = "Level_" + std::to_string(number) + "_" + orientation;
            std::string failure;
            const auto level = LevelAssetFiles::Read(assetsDir, number, orientation, key, failure);
            std::vector<std::string> problems;
            // A map that cannot be read gets the read failure as its one problem and stays out of
            // the totals.
            if (!level) {
                problems.push_back(failure);
            } else {
                problems = leveltool::MapChecker::Check(*level);
                const auto mirrorOrientation = std::string(orientation) == "Default"
                                                   ? Orientation::DefaultMirror
                                                   : Orientation::ReverseMirror;
                // This goes through the game's own loading, with no folder or key passed in, so it
                // depends on the resource root set in main. The mirrored level is then compared
                // with the stored one read above.
                if (const auto mirrored = game::LevelDataManager::Get_Level(number, mirrorOrientation)) {
                    const auto mirrorProblems = leveltool::MapChecker::CheckMirror(*level, *mirrored);
                    problems.insert(problems.end(), mirrorProblems.begin(), mirrorProblems.end());
                } else {
                    problems.push_back("the loader cannot read it");
                }
                fewestEnemies = std::min(fewestEnemies, level->enemyPoints.size());
                fewestHealth = std::min(fewestHealth, level->healthChestPoint.size());
                obstacles += level->obstacle.size();
            }
            if (problems.empty()) continue;
            // Counts maps, not problems: a map with three problems prints three lines and adds one
            // here.
            ++failedMaps;
            for (const auto& problem : problems)
                std::cout << label << ": " << problem << "\n";
        }
    }
    const int total = 2 * MapGenerator::kMapCount;
    std::cout << total - failedMaps << " of " << total << " maps pass";
    // If no map could be read the minimums are still SIZE_MAX and would print as huge numbers, so
    // the figures are left out.
    if (fewestEnemies != SIZE_MAX)
        std::cout << " (at least " << fewestEnemies << " enemy and " << fewestHealth
                  << " health points each, " << obstacles << " obstacle pieces in all)";
    std::cout << "\n";
    // Runs even when stored maps have failed, so that both reports appear; the final status is 0
    // only if both parts pass.
    const int built = CheckBuilt();
    return failedMaps == 0 && built == 0 ? 0 : 1;
}

// Reads the stored file directly, so just the two stored orientations are accepted. The header
// line gives the counts of what the drawing shows, plus obstacles and floors.
int Show(const std::filesystem::path& assetsDir, const std::string& key, const std::string& numberText,
         const std::string& orientation) {
    if (orientation != "Default" && orientation != "Reverse") return Usage();
    int number = 0;
    try {
        number = std::stoi(numberText);
    } catch (const std::exception&) {
        return Usage();
    }
    std::string failure;
    const auto level = LevelAssetFiles::Read(assetsDir, number, orientation, key, failure);
    if (!level) {
        std::cerr << LevelAssetFiles::PathOf(assetsDir, number, orientation) << ": " << failure << "\n";
        return 1;
    }
    std::cout << "Level_" << number << "_" << orientation << "  " << level->column << " x " << level->row
              << ", " << level->obstacle.size() << " obstacles, " << level->floor.size() << " floors, "
              << level->enemyPoints.size() << " E, " << level->healthChestPoint.size() << " H, "
              << level->stopPoints.size() << " s\n"
              << leveltool::MapPicture::Draw(*level);
    return 0;
}

// Accepts the text only if the number uses all of it: for "12x" std::stoi stops after 2 of 3
// characters, so the result is empty. Exceptions from std::stoi end in the same empty result.
std::optional<int> MapNumber(const std::string& text) {
    try {
        std::size_t used = 0;
        const int number = std::stoi(text, &used);
        if (used == text.size()) return number;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// Prints the decrypted text as it is, without parsing it into a level, so it can be looked at even
// when its content does not make a valid map.
int Dump(const std::filesystem::path& assetsDir, const std::string& key, const std::string& numberText,
         const std::string& orientation) {
    const auto number = MapNumber(numberText);
    if (!number || (orientation != "Default" && orientation != "Reverse")) return Usage();
    const auto file = LevelAssetFiles::PathOf(assetsDir, *number, orientation);
    // Binary mode keeps the encrypted bytes unchanged on platforms that translate line endings.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that did not open leaves the stream in a failed state, so decryption is skipped. The
    // same test below tells a missing file from one the key does not fit.
    const auto json = in ? game::EncrypterDecrypter::Decrypt(text.str(), key) : std::nullopt;
    if (!json) {
        std::cerr << file << ": " << (in ? "does not decrypt with the level key" : "missing") << "\n";
        return 1;
    }
    std::cout << *json << "\n";
    return 0;
}

// Takes no folder, because the level is built through the game's resources, whose root main has
// set. Unlike Show and Dump it also takes the mirrored orientations.
int Png(const std::string& numberText, const std::string& orientationText, const std::string& file) {
    const auto number = MapNumber(numberText);
    std::optional<Orientation> orientation;
    // The names come from the game itself, so the accepted words follow its spelling. Text that
    // matches none leaves the orientation empty and ends in the usage text.
    for (const auto candidate :
         {Orientation::Default, Orientation::Reverse, Orientation::DefaultMirror, Orientation::ReverseMirror})
        if (game::LevelDataManager::OrientationName(candidate) == orientationText) orientation = candidate;
    if (!number || !orientation) return Usage();
    // Declared here because the scene has to last through both building and drawing.
    engine::Scene scene;
    const game::LevelLoader* loader = leveltool::BuiltLevel::Build(scene, {{{*number, *orientation}}});
    // The null test comes first, so WritePng is never handed a missing loader.
    if (!loader || !leveltool::MapRenderer::WritePng(scene, *loader, file)) {
        std::cerr << "cannot draw Level_" << *number << "_" << orientationText << " to " << file << "\n";
        return 1;
    }
    std::cout << "wrote " << file << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string command = argv[1];
    const std::filesystem::path assetsDir = argv[2];
    // The root has to be set before the key is loaded, since Load is given no path of its own.
    engine::Resources::SetRoot(assetsDir);
    const auto key = game::LevelAssetKey::Load();
    // The key is required for every command, including png, which does not take it as an argument.
    if (!key) {
        std::cerr << "no valid level asset key in " << (assetsDir / "Config" / "settings.json") << "\n";
        return 1;
    }
    // Each command needs its exact number of arguments, counting the program name; anything else
    // falls through to the usage text.
    if (command == "write" && argc == 3) return Write(assetsDir, *key);
    if (command == "show" && argc == 5) return Show(assetsDir, *key, argv[3], argv[4]);
    if (command == "dump" && argc == 5) return Dump(assetsDir, *key, argv[3], argv[4]);
    // Commands that build scenes store their status instead of returning at once, so that the
    // unloading below is reached. The commands return 0 or more, which leaves -1 to mean that none
    // matched.
    int status = -1;
    if (command == "check" && argc == 3) status = Check(assetsDir, *key);
    if (command == "png" && argc == 6) status = Png(argv[3], argv[4], argv[5]);
    if (status < 0) return Usage();
    // The piece templates go while the scenes they were copied into are known to be gone.
    engine::Resources::Unload();
    return status;
}
