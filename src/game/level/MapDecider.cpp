/*
 * Works out a map choice from the level number and the asset count, then copies it into the loader
 * and its generator. Choose_Map tries the rules in order, each relying on the earlier ones having
 * returned, and passes even levels beyond the asset count to Choose_Mix. Apply is the one step
 * that touches the loader, so choosing can be done without a scene. Beyond that count some choices
 * are random, so the same level can come out differently on another call.
 */
#include "game/level/MapDecider.h"

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/Random.h"

namespace game {
namespace {

using Orientation = LevelDataManager::LevelOrientation;

// A uniformly drawn whole number from 1 to count.
int Draw(int count) {
    return engine::Random::Range(1, count + 1);
}

}  // namespace

int MapDecider::Total_Map_Count() {
    return static_cast<int>(engine::Resources::LoadAllText(kDataFolder).size());
}

// Draws run from 1 to 4, and 1 falls to the default along with numbers outside that range.
Orientation MapDecider::Get_Orientation(int numb) {
    switch (numb) {
        case 2:
            return Orientation::Reverse;
        case 3:
            return Orientation::DefaultMirror;
        case 4:
            return Orientation::ReverseMirror;
        default:
            return Orientation::Default;
    }
}

MixLevelDataGenerate::Axis MapDecider::Get_Axis(int numb) {
    return numb == 2 ? MixLevelDataGenerate::Axis::Vertical : MixLevelDataGenerate::Axis::Horizontal;
}

MapChoice MapDecider::Choose_Map(int levelNumber, int totalMapCount) {
    MapChoice choice;
    choice.totalMapCount = totalMapCount;
    choice.half = static_cast<float>(totalMapCount) / 2.0f;
    const int level = levelNumber;
    const int total = totalMapCount;
    // With T = 100, levels 1 to 50 play the map of their own number.
    if (choice.half >= static_cast<float>(level)) {
        choice.singleMapNumber = level;
        choice.singleOrientation = Orientation::Default;
        return choice;
    }
    // The numbers 50 here and in the mix below belong to the 50 maps the rules were made for.
    if (total >= level) {
        choice.singleMapNumber = level - 50;
        choice.singleOrientation = Orientation::Reverse;
        return choice;
    }
    // Guards the division below; with no assets the choice keeps its defaults, map 1 in the
    // default orientation.
    if (total <= 0) return choice;
    // Subtracting 1 keeps a round's last level inside it: with T = 100, levels 101 to 200 all give
    // round 1 and lower 100.
    const int round = (level - 1) / total;
    const int lower = round * total;
    if (level % 2 == 0) {
        Choose_Mix(lower, total, level, choice);
        return choice;
    }
    // Only odd levels get here, so halving uses each map once per round: with T = 100, level 101
    // gives map 1 and level 199 gives map 50.
    choice.singleMapNumber = (level - lower + 1) / 2;
    // With T = 100, round 1 plays DefaultMirror, round 2 ReverseMirror, and levels above 300 draw
    // one of the four orientations.
    if (level > 3 * total) {
        choice.singleOrientation = Get_Orientation(Draw(4));
    } else {
        choice.singleOrientation =
            (round + 1) % 2 == 0 ? Orientation::DefaultMirror : Orientation::ReverseMirror;
    }
    return choice;
}

void MapDecider::Choose_Mix(int lowerRound, int totalMapCount, int levelNumber, MapChoice& choice) {
    choice.type = LevelLoader::LevelType::Mix;
    // The axis is drawn first, then the orientation of each map; reordering the draws would change
    // the outcome for a given random sequence.
    choice.axis = Get_Axis(Draw(2));
    const float half = static_cast<float>(totalMapCount) / 2.0f;
    // The distance between the two maps grows by one every half T levels. With T = 100, level 102
    // gives ceil(0.04) + 1 = 2, so map 1 is joined with map 3.
    auto offset =
        static_cast<float>(std::ceil(static_cast<float>(levelNumber - totalMapCount) / half) + 1.0f);
    // Wraps the distance into 1 to half - 1, so that with T = 100 a map is not paired with itself:
    // level 2502 gives 50, which wraps to 1 and joins maps 1 and 2.
    if (offset > half - 1.0f) {
        const float wrapped = std::fmod(offset, half - 1.0f);
        offset = wrapped != 0.0f ? wrapped : half - 1.0f;
    }
    const int first = (levelNumber - lowerRound) / 2;
    int second = first + static_cast<int>(offset);
    // With T = 100, level 200 has first = 50 and distance 3, and 53 wraps to map 3.
    if (static_cast<float>(second) > half) {
        if (std::fmod(static_cast<float>(second), half) == 0.0f) {
            second = static_cast<int>(half);
        } else {
            second %= 50;
        }
    }
    choice.levels.clear();
    choice.levels.push_back({first, Get_Orientation(Draw(4))});
    choice.levels.push_back({second, Get_Orientation(Draw(4))});
}

void MapDecider::Apply(const MapChoice& choice) {
    LevelLoader* loader = LevelLoader::Inst();
    // Without a loader the decision is dropped silently.
    if (!loader) return;
    loader->CurrentLevelType = choice.type;
    if (choice.type == LevelLoader::LevelType::Single) {
        loader->SingleMapNumber = choice.singleMapNumber;
        loader->SingleMapOrientation = choice.singleOrientation;
        return;
    }
    if (MixLevelDataGenerate* generator = loader->mixLevelGenerater.Get()) {
        generator->LevelMixAxis = choice.axis;
        generator->LevelsToCombine = choice.levels;
    }
}

void MapDecider::Decide_Map(int levelNumber) {
    Apply(Choose_Map(levelNumber, Total_Map_Count()));
}

void MapDecider::Decide_Single_Map(int singleMapNumber, Orientation levelOrientation) {
    // The type is left at its default, Single, which is what makes Apply take the single map
    // branch.
    MapChoice choice;
    choice.singleMapNumber = singleMapNumber;
    choice.singleOrientation = levelOrientation;
    Apply(choice);
}

void MapDecider::Decide_Mix_Map(int lowerRound, int totalMapCount, int levelNumber) {
    MapChoice choice;
    Choose_Mix(lowerRound, totalMapCount, levelNumber, choice);
    Apply(choice);
}

}  // namespace game
