/*
 * Checks how a level number and a count of text assets turn into a map choice: one map with an
 * orientation, or two maps joined along an axis. Tables of worked levels go through ExpectChoices,
 * which calls Choose_Map for each entry and compares the parts that matter for its type. The count
 * is passed in by hand there, so those tables do not depend on the assets on disk; the last test
 * alone counts files, in a scratch folder. Tests that call Choose_Map seed the random generator
 * first, which keeps their draws repeatable.
 */
#include <gtest/gtest.h>

#include <set>

#include "LevelTestSupport.h"
#include "engine/core/Random.h"
#include "game/level/MapDecider.h"

namespace game {
namespace {

using Orientation = LevelDataManager::LevelOrientation;
using Type = LevelLoader::LevelType;

// The type decides which fields are compared: second is ignored for a single map, and orientation
// is ignored for a mix.
struct Expected {
    int level;
    Type type;
    int first;                               // single map, or the first map of a mix
    int second;                              // 0 for a single map
    std::optional<Orientation> orientation;  // empty where it is drawn at random
};

// A failed ASSERT leaves this helper only: the rest of the table is skipped, but the calling test
// goes on. The trace names the count and level that failed.
void ExpectChoices(int totalMapCount, const std::vector<Expected>& table) {
    for (const Expected& e : table) {
        SCOPED_TRACE("T = " + std::to_string(totalMapCount) + ", level " + std::to_string(e.level));
        const MapChoice choice = MapDecider::Choose_Map(e.level, totalMapCount);
        ASSERT_EQ(choice.type, e.type);
        if (e.type == Type::Single) {
            EXPECT_EQ(choice.singleMapNumber, e.first);
            if (e.orientation) {
                EXPECT_EQ(choice.singleOrientation, *e.orientation);
            }
        } else {
            // Must hold before the two entries are indexed.
            ASSERT_EQ(choice.levels.size(), 2u);
            EXPECT_EQ(choice.levels[0].levelNumber, e.first);
            EXPECT_EQ(choice.levels[1].levelNumber, e.second);
        }
    }
}

// With 100 assets there are 50 maps. Levels 1 to 50 play them in order and 51 to 100 play them
// reversed; after that single and mixed levels alternate, so 103 plays map 2 and 104 joins 2 with
// 4. The second map lies 2 ahead at first, 4 ahead at level 250 and 6 ahead at 302, and returns to
// low numbers past map 50: level 200 joins 50 with 3.
TEST(MapDecider, WorkedExamplesForOneHundredTextAssets) {
    engine::Random::InitState(5);
    ExpectChoices(100, {
                           {1, Type::Single, 1, 0, Orientation::Default},
                           {50, Type::Single, 50, 0, Orientation::Default},
                           {51, Type::Single, 1, 0, Orientation::Reverse},
                           {100, Type::Single, 50, 0, Orientation::Reverse},
                           {101, Type::Single, 1, 0, Orientation::DefaultMirror},
                           {102, Type::Mix, 1, 3, {}},
                           {103, Type::Single, 2, 0, Orientation::DefaultMirror},
                           {104, Type::Mix, 2, 4, {}},
                           {199, Type::Single, 50, 0, Orientation::DefaultMirror},
                           {200, Type::Mix, 50, 3, {}},
                           {201, Type::Single, 1, 0, Orientation::ReverseMirror},
                           {250, Type::Mix, 25, 29, {}},
                           {300, Type::Mix, 50, 5, {}},
                           {301, Type::Single, 1, 0, {}},
                           {302, Type::Mix, 1, 7, {}},
                           {2600, Type::Mix, 50, 2, {}},
                       });
}

// With the shop catalogue beside the 100 level assets: map 51 does not exist and map 0 is asked
// for; both play the first level asset.
TEST(MapDecider, WorkedExamplesForOneHundredAndOneTextAssets) {
    engine::Random::InitState(6);
    ExpectChoices(101, {
                           {50, Type::Single, 50, 0, Orientation::Default},
                           {51, Type::Single, 1, 0, Orientation::Reverse},
                           {101, Type::Single, 51, 0, Orientation::Reverse},
                           {102, Type::Mix, 0, 2, {}},
                           {103, Type::Single, 1, 0, Orientation::DefaultMirror},
                       });
    // Half of an odd count keeps its fraction, and 50.5 is exact as a float, so plain equality
    // works.
    EXPECT_EQ(MapDecider::Choose_Map(102, 101).half, 50.5f);
}

// Level 301 is a single map with a drawn orientation and 302 a mix with a drawn axis. The
// orientations of both go into one set, so the four may come from either source.
TEST(MapDecider, RandomDrawsCoverEveryOrientationAndAxis) {
    engine::Random::InitState(7);
    std::set<Orientation> orientations;
    std::set<MixLevelDataGenerate::Axis> axes;
    for (int i = 0; i < 200; ++i) {
        orientations.insert(MapDecider::Choose_Map(301, 100).singleOrientation);
        const MapChoice mix = MapDecider::Choose_Map(302, 100);
        axes.insert(mix.axis);
        orientations.insert(mix.levels[1].levelOrientation);
    }
    EXPECT_EQ(orientations.size(), 4u);
    EXPECT_EQ(axes.size(), 2u);
    // Fixed inputs pin the mapping without a draw: 0 gives Default and 7 gives Horizontal.
    EXPECT_EQ(MapDecider::Get_Orientation(0), Orientation::Default);
    EXPECT_EQ(MapDecider::Get_Axis(7), MixLevelDataGenerate::Axis::Horizontal);
}

// The two level texts and the JSON file under Data make 3; subfolders count, and the file under
// Config does not. ScratchAssets moves the resource root to an empty folder and puts it back when
// the test ends.
TEST(MapDecider, CountsEveryTextAssetUnderData) {
    testing::ScratchAssets assets;
    assets.Write("Data/Level/Level_1_Default.txt", "x");
    assets.Write("Data/Level/Level_1_Reverse.txt", "x");
    assets.Write("Data/IAP_Details.json", "{}");
    assets.Write("Config/settings.json", "{}");
    EXPECT_EQ(MapDecider::Total_Map_Count(), 3);
}

}  // namespace
}  // namespace game
