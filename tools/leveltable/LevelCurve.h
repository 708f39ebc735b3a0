#pragma once
// The difficulty curve of levels 1 to 400: how many enemies of which types and how many health
// kits a level number gets, given what its map offers. The first ten levels teach with one or
// two of the weakest enemies; after them strength rises every few levels, never by more than
// one enemy or one type at a time, the enemy count and the strongest type taking turns and the
// weakest types dropping out as stronger ones join, until every type has been met (level 85);
// from there the strongest five share the levels up to 400. A mixed level has twice the floor
// of a single one and gets twice its enemies and kits, as the random levels above 400 do.
#include <string>
#include <vector>

namespace leveltable {

struct MapRoom {
    bool mixed = false;
    int enemyPoints = 0;
    int healthPoints = 0;
};

struct LevelRow {
    int enemyCount = 0;
    int healthKits = 0;
    int weakestType = 1;
    int strongestType = 1;

    std::vector<std::string> Types() const;
    bool operator==(const LevelRow&) const = default;
};

constexpr int kLastLevel = 400;
constexpr int kStrongestType = 10;

// Enemies on a single map at level L.
int Single_Enemy_Count(int level);
int Strongest_Type(int level);
int Weakest_Type(int level);
int Single_Health_Kits(int level);

// The row of level L on its map: a mixed level doubles the single counts, and no row asks for
// more enemies or kits than the map has points.
LevelRow Row_For(int level, const MapRoom& room);

}  // namespace leveltable
