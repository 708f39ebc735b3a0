// Writes assets/Content/LevelWiseData.json, the enemy and health-kit table for levels 1 to 400:
//
//   zandrel_leveltable <assets-dir>
//
// The curve: the first levels meet two or three of the weakest enemies; from level 11 on each
// band of ten levels holds one more enemy every sixty levels, up to ten, the stronger types
// join and the weakest drop out as the levels rise. Every row fits the smallest map a level may
// get: the first hundred levels are single maps and above them every odd level still is, so
// each range holds single maps, whose fewest enemy and health points are 10 and 3.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

constexpr int kLastLevel = 400;
constexpr int kMostEnemies = 10;
constexpr int kMostKits = 3;
// Enemies only carry guns the player owns, and a new player owns only the pistol: the types
// above 4 carry no pistol, so a player who buys nothing could never meet them armed.
constexpr int kStrongestType = 4;

struct Band {
    int first;
    int last;
};

int EnemyCount(const Band& band) {
    if (band.last <= 2) return 2;
    if (band.last <= 10) return 3;
    return std::min(kMostEnemies, 4 + (band.first - 11) / 60);
}

int HealthKits(const Band& band) {
    if (band.first < 50) return 1;
    if (band.first < 200) return 2;
    return kMostKits;
}

nlohmann::ordered_json Types(const Band& band) {
    nlohmann::ordered_json types = nlohmann::ordered_json::array();
    if (band.last <= 2) {
        types.push_back("Enemy1");
        return types;
    }
    const int strongest = std::min(kStrongestType, 2 + band.first / 40);
    // The weakest types drop out as the levels rise.
    const int weakest = std::min(strongest - 1, 1 + band.first / 150);
    for (int type = weakest; type <= strongest; ++type)
        types.push_back("Enemy" + std::to_string(type));
    return types;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zandrel_leveltable <assets-dir>\n";
        return 2;
    }
    std::vector<Band> bands{{1, 2}, {3, 5}, {6, 10}};
    for (int first = 11; first <= kLastLevel; first += 10)
        bands.push_back({first, first + 9});

    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const Band& band : bands) {
        nlohmann::ordered_json row;
        row["Level"] = std::to_string(band.first) + " - " + std::to_string(band.last);
        row["healthKit"] = HealthKits(band);
        row["enemies"] = Types(band);
        row["enemyCount"] = EnemyCount(band);
        row["enemyWithShield"] = 0;
        rows.push_back(row);
    }
    const std::filesystem::path path = std::filesystem::path(argv[1]) / "Content" / "LevelWiseData.json";
    std::ofstream out(path);
    if (!out) {
        std::cerr << "cannot write " << path << "\n";
        return 1;
    }
    out << rows.dump(2) << "\n";
    std::cout << "wrote " << rows.size() << " rows to " << path << "\n";
    return out ? 0 : 1;
}
