// What a level pays and scores from the game manager's counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/core/GameManager.h"

namespace game {
namespace {

TEST(LevelBookkeepingTest, HealthCoinsFollowTheHealthLeft) {
    struct Case {
        float total;
        float current;
        int coins;
    };
    // Coins are the tenths of total health still left, cut to a whole number: 200 of 250 is 0.8
    // and pays 8, 35 of 100 is 3.5 tenths and pays 3. A total of zero must pay 0 instead of using
    // the result of 0 / 0.
    const Case cases[] = {{100.0f, 100.0f, 10}, {100.0f, 50.0f, 5},  {100.0f, 35.0f, 3},
                          {100.0f, 9.0f, 0},    {250.0f, 200.0f, 8}, {0.0f, 0.0f, 0}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.current << " of " << test.total);
        GameManager manager;
        manager._totalHealth = test.total;
        manager._currentHealth = test.current;
        EXPECT_EQ(manager.Calculate_Coin_From_Remaining_Health(), test.coins);
    }
}

TEST(LevelBookkeepingTest, ScoresCountHalfTheCoinsAndTheHealthLost) {
    struct Case {
        int collected;
        float healthLost;
        int won;
        int lost;
    };
    // A win scores half the coins plus a twentieth of the health lost, each cut to a whole number
    // before adding: 7 coins and 60 lost give 3 + 3 = 6. With 1 coin and 19.9 lost both parts are
    // 0, though their uncut sum would be 1.495. A defeat scores the coin half alone.
    const Case cases[] = {
        {7, 60.0f, 6, 3}, {7, 0.0f, 3, 3}, {8, 0.0f, 4, 4}, {1, 19.9f, 0, 0}, {0, 100.0f, 5, 0}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.collected << " coins, " << test.healthLost << " lost");
        GameManager manager;
        manager.CollectedCoinInLevel = test.collected;
        // This field takes the health lost, despite its name: a larger value raises the winning
        // score.
        manager.RemainingHealth = test.healthLost;
        EXPECT_EQ(manager.Level_Complete_Score(), test.won);
        EXPECT_EQ(manager.Game_Over_Score(), test.lost);
    }
}

// The level build shuffles its points with it: every number once, none outside the range.
TEST(LevelBookkeepingTest, RandomNumberListIsAPermutationOfTheRange) {
    // The upper bound is excluded, so -2 to 1 gives -2, -1 and 0. Equal or reversed bounds give an
    // empty list.
    const struct {
        int min;
        int max;
    } cases[] = {{0, 5}, {4, 11}, {-2, 1}, {3, 3}, {5, 2}};
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.min << " .. " << test.max);
        std::vector<int> numbers = GameManager::GenerateRandomNumberList(test.min, test.max);
        std::sort(numbers.begin(), numbers.end());
        std::vector<int> expected;
        for (int n = test.min; n < test.max; ++n)
            expected.push_back(n);
        EXPECT_EQ(numbers, expected);
    }
    // Shuffled, not handed out in order.
    bool shuffled = false;
    // A uniform shuffle of ten numbers comes out sorted once in 3,628,800 draws, so up to ten
    // attempts keep chance from failing the test.
    for (int draw = 0; draw < 10 && !shuffled; ++draw) {
        const std::vector<int> numbers = GameManager::GenerateRandomNumberList(0, 10);
        shuffled = !std::is_sorted(numbers.begin(), numbers.end());
    }
    EXPECT_TRUE(shuffled);
}

}  // namespace
}  // namespace game
