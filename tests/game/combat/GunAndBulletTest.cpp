/*
 * Checks gun cadence, bullet damage, bullet pooling and the directions in which shots leave. The
 * static formulas are tested without a scene, while the other tests build a shooter that carries
 * its own PoolManager. In the firing tests Arm sets up the gun and fills the pool, then each Shoot
 * draws bullets and hands them to FireGun, and their yaw is read back, for aimed shots after one
 * more frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CombatFixture.h"
#include "engine/core/Math.h"
#include "game/combat/FireGun.h"
#include "game/combat/GunController.h"
#include "game/combat/PlayerAttackAndDefence.h"
#include "game/combat/PoolManager.h"
#include "game/combat/PoolObject.h"

namespace game {
namespace {

using engine::GameObject;

// The expected values follow (100 - value) / 100 with the value held between 5 and 95: 30 gives
// 0.70, 4 counts as 5 and 140 counts as 95.
TEST(GunCadence, FireRateValueGivesSecondsBetweenShots) {
    const struct {
        float value;
        float seconds;
    } cases[] = {{0, 0.95f},  {4, 0.95f}, {4.99f, 0.95f}, {5, 0.95f},
                 {30, 0.70f}, {50, 0.5f}, {95, 0.05f},    {140, 0.05f}};
    for (const auto& c : cases)
        EXPECT_NEAR(GunController::Fire_Interval(c.value), c.seconds, 1e-5f) << c.value;
}

TEST(BulletDamage, HeroDamagePercentScalesTheGunAndPelletsTakeAThird) {
    EXPECT_FLOAT_EQ(PlayerAttackAndDefence::Bullet_Damage(12, 100, false), 12);
    EXPECT_FLOAT_EQ(PlayerAttackAndDefence::Bullet_Damage(12, 150, false), 18);
    EXPECT_FLOAT_EQ(PlayerAttackAndDefence::Bullet_Damage(12, 150, true), 6);
}

class PoolTest : public CombatFixture {};

TEST_F(PoolTest, The51stShotReusesTheFirstBulletEvenInFlight) {
    const GameObject* bullet = engine::Resources::Load("Prefab/Bullet/Player/PistolBullet");
    ASSERT_NE(bullet, nullptr);
    GameObject* shooter = GameObject::Create("Shooter");
    auto* pool = shooter->AddComponent<PoolManager>();
    pool->CreatePool(bullet, PlayerAttackAndDefence::kPoolSize, shooter->transform());
    pool->CreatePool(bullet, 10, shooter->transform());  // a second call keeps the first pool

    std::vector<GameObject*> shots;
    // No frame runs between the shots, so no bullet has ended its flight. Index 49 still differs
    // from the first bullet, and index 50 gets the first one again.
    for (int i = 0; i < 51; ++i)
        shots.push_back(pool->Get_Object(bullet, {0, 1.5f, 0}, engine::math::Identity()));
    ASSERT_NE(shots.front(), nullptr);
    EXPECT_TRUE(shots.front()->activeSelf());
    EXPECT_EQ(shots[50], shots[0]);
    EXPECT_NE(shots[49], shots[0]);
    EXPECT_EQ(shots[0]->GetComponent<PoolObject>()->owner.Get(), shooter);
}

TEST_F(PoolTest, BulletsGoWithTheirShooter) {
    const GameObject* bullet = engine::Resources::Load("Prefab/Bullet/Enemy/SMGBullet");
    GameObject* shooter = GameObject::Create("Shooter");
    auto* pool = shooter->AddComponent<PoolManager>();
    pool->CreatePool(bullet, 5, shooter->transform());
    // Held as a Ref, which turns false when its object is destroyed; a raw pointer could not be
    // tested afterwards.
    const engine::Ref<GameObject> shot = pool->Get_Object(bullet, {0, 1.5f, 0}, engine::math::Identity());
    ASSERT_TRUE(shot);
    engine::Destroy(shooter);
    runner.Frames(1);
    EXPECT_FALSE(shot);
}

// A shooter facing +z with a gun of the given catalogue entry and accuracy, firing at a target
// 30 units ahead and 10 to the side.
class FireTest : public CombatFixture {
  protected:
    void Arm(const char* gunName) {
        shooter = GameObject::Create("Shooter");
        shooter->transform()->SetPosition({0, 1.5f, 0});
        gun = shooter->AddComponent<GunController>();
        gun->is_PlayerGun = false;
        gun->gunInventoryItem = *data->FindGunItem(gunName);
        pool = shooter->AddComponent<PoolManager>();
        target = GameObject::Create("Target");
        target->transform()->SetPosition({10, 1.5f, 30});
        runner.Frames(1);
        // Filled with the same prefab that Shoot asks for, so the gun's item has to be set before
        // this.
        pool->CreatePool(gun->Get_Gun_Bullet(), 100, shooter->transform());
    }
    std::vector<GameObject*> Shoot(float accuracy) {
        auto bullets = FireGun::Select_Bullet(gun, pool, gun->Get_Gun_Bullet(), shooter->transform());
        FireGun::Fire(shooter->transform(), bullets, gun, target->transform(), accuracy);
        return bullets;
    }
    static float Yaw(const GameObject* bullet) { return bullet->transform()->eulerAngles().y; }
    // Maps 0..360 to -180..180, so a pellet 15 degrees to the left reads -15 instead of 345 and
    // ranges may cross zero.
    static float Signed(float yaw) { return yaw > 180.0f ? yaw - 360.0f : yaw; }

    GameObject* shooter = nullptr;
    GameObject* target = nullptr;
    GunController* gun = nullptr;
    PoolManager* pool = nullptr;
};

TEST_F(FireTest, ShotgunPelletsSpreadAroundTheShootersFacing) {
    Arm("SG1");
    // Repeated because only the first pellet has a fixed angle. The unrotated shooter faces yaw 0,
    // while the target lies at atan2(10, 30), about 18.4 degrees, outside all three ranges.
    for (int shot = 0; shot < 40; ++shot) {
        const auto pellets = Shoot(5.0f);
        ASSERT_EQ(pellets.size(), 3u);
        EXPECT_NEAR(Signed(Yaw(pellets[0])), -15.0f, 1e-3f);
        EXPECT_GE(Signed(Yaw(pellets[1])), -5.0f - 1e-3f);
        EXPECT_LE(Signed(Yaw(pellets[1])), 0.0f + 1e-3f);
        EXPECT_GE(Signed(Yaw(pellets[2])), 5.0f - 1e-3f);
        EXPECT_LE(Signed(Yaw(pellets[2])), 15.0f + 1e-3f);
    }
    // Not aimed: a frame later they still fly the way they left.
    const auto pellets = Shoot(5.0f);
    runner.Frames(1);
    EXPECT_NEAR(Signed(Yaw(pellets[0])), -15.0f, 1e-3f);
}

TEST_F(FireTest, AimedShotsStayWithinTheAccuracySpread) {
    Arm("P1");
    // Both cases fit 3 degrees of spread per point of accuracy below 5: (5 - 2) * 3 = 9.
    const struct {
        float accuracy;
        float spread;
    } cases[] = {{5.0f, 0.0f}, {2.0f, 9.0f}};
    for (const auto& c : cases) {
        float widest = 0.0f;
        for (int round = 0; round < 40; ++round) {
            const auto shot = Shoot(c.accuracy);
            ASSERT_EQ(shot.size(), 1u);
            GameObject* bullet = shot.front();
            runner.Frames(1);
            // Measured from the muzzle's line to the target, as the bullet turns from there.
            const engine::Vector3 from = bullet->transform()->position();
            // Yaw is measured from +z towards +x, so x goes first in atan2; the factor turns
            // radians into degrees.
            const float line = std::atan2(10.0f - from.x, 30.0f - from.z) * 57.29578f;
            const float off = Signed(Yaw(bullet)) - line;
            widest = std::max(widest, std::abs(off));
            EXPECT_LE(std::abs(off), c.spread + 0.05f) << c.accuracy;
        }
        // The upper bound alone would also pass if accuracy were ignored, so at least one of the
        // 40 shots must stray more than 4.5 degrees.
        if (c.spread > 0.0f) {
            EXPECT_GT(widest, 0.5f * c.spread) << "the spread is used";
        }
    }
}

}  // namespace
}  // namespace game
