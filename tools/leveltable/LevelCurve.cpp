#include "LevelCurve.h"

#include <algorithm>
#include <array>
#include <utility>

namespace leveltable {
namespace {

// (first level, value): the value holds from that level until the next entry's.
template <std::size_t N>
int Step_Up(const std::array<std::pair<int, int>, N>& steps, int level) {
    int value = steps.front().second;
    for (const auto& [from, v] : steps)
        if (level >= from) value = v;
    return value;
}

// One more enemy at each of these levels.
constexpr std::array<std::pair<int, int>, 8> kEnemies{{{1, 1}, {3, 2}, {15, 3}, {21, 4}, {27, 5}, {31, 6}, {37, 7}, {55, 8}}};
// A stronger type joins at each of these levels.
constexpr std::array<std::pair<int, int>, 10> kStrongest{
    {{1, 1}, {11, 2}, {17, 3}, {23, 4}, {29, 5}, {33, 6}, {44, 7}, {52, 8}, {65, 9}, {85, 10}}};
// At most this many types share a level: the weakest drop out as stronger ones join.
constexpr int kTypesAtOnce = 5;
constexpr std::array<std::pair<int, int>, 3> kKits{{{1, 1}, {20, 2}, {120, 3}}};

}  // namespace

std::vector<std::string> LevelRow::Types() const {
    std::vector<std::string> types;
    for (int type = weakestType; type <= strongestType; ++type)
        types.push_back("Enemy" + std::to_string(type));
    return types;
}

int Single_Enemy_Count(int level) {
    return Step_Up(kEnemies, level);
}

int Strongest_Type(int level) {
    return Step_Up(kStrongest, level);
}

int Weakest_Type(int level) {
    return std::max(1, Strongest_Type(level) - kTypesAtOnce + 1);
}

int Single_Health_Kits(int level) {
    return Step_Up(kKits, level);
}

LevelRow Row_For(int level, const MapRoom& room) {
    const int maps = room.mixed ? 2 : 1;
    LevelRow row;
    row.enemyCount = std::min(maps * Single_Enemy_Count(level), room.enemyPoints);
    row.healthKits = std::min(maps * Single_Health_Kits(level), room.healthPoints);
    row.weakestType = Weakest_Type(level);
    row.strongestType = Strongest_Type(level);
    return row;
}

}  // namespace leveltable
