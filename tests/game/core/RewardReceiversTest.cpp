/*
 * Registers two live popups under one reward key and checks that only the later one is paid, then
 * that its destruction ends payment for the key.
 */
#include "game/core/RewardReceivers.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"

namespace game {
namespace {

class Popup final : public engine::ComponentOf<Popup> {};

TEST(RewardReceivers, PaysTheLatestLiveReceiverAndNothingOnceItsPopupIsGone) {
    engine::Scene scene;
    scene.MakeCurrent();
    engine::HeadlessRunner runner{scene};
    // The receivers are reached through static calls and outlive a scene, so the test begins by
    // emptying them.
    RewardReceivers::Clear();

    int first = 0, second = 0;
    auto* older = engine::GameObject::Create("Older")->AddComponent<Popup>();
    auto* newer = engine::GameObject::Create("Newer")->AddComponent<Popup>();
    RewardReceivers::Register("FreeRewardCoin", older, [&] { ++first; });
    RewardReceivers::Register("FreeRewardCoin", newer, [&] { ++second; });
    EXPECT_TRUE(RewardReceivers::Give("FreeRewardCoin"));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(RewardReceivers::Give("BuyMine"));

    // The older popup is still alive, yet Give reports false: payment does not fall back to it.
    engine::Destroy(newer->gameObject());
    runner.Frames(1);
    EXPECT_FALSE(RewardReceivers::Give("FreeRewardCoin"));
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace game
