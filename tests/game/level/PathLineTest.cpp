/*
 * Checks the line and arrow drawn along a hero's path, and the life of a smoke puff. The fixture
 * bakes a small nav mesh, puts an agent on it and ties a path line made from the registered
 * template to that agent. Tests then either call Generate_Points with corners of their own, or set
 * a destination and run frames so that the agent plans and the line follows. The scene must be
 * current and the templates registered before anything is created or loaded.
 */
#include <gtest/gtest.h>

// For its template unloader: the built templates go before the program's static teardown.
#include "LevelSceneFixture.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/CloudControll.h"
#include "game/level/CurvedLineRenderer.h"
#include "game/level/LevelEffectTemplates.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// Compares each axis by itself, so a failure names the coordinate that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A 40 × 40 floor with a wall down its middle from the south edge, open at the north: a walk
// from the south-west to the south-east goes round the wall's end.
class PathLineTest : public ::testing::Test {
  protected:
    PathLineTest() {
        engine::Resources::SetRoot(ZANDREL_TEST_ASSETS);
        scene.MakeCurrent();
        LevelEffectTemplates::RegisterAll();
        GameObject* level = GameObject::Create("Level");
        auto* surface = level->AddComponent<engine::NavMeshSurface>();
        GameObject* floor = GameObject::Create("Floor", level->transform());
        floor->transform()->SetPosition({20, 0, 20});
        auto* source = floor->AddComponent<engine::NavMeshSource>();
        source->kind = engine::NavMeshSource::Kind::Floor;
        source->size = {40, 0, 40};
        GameObject* wall = GameObject::Create("Wall", level->transform());
        // Centre and size together put the wall at x 19 to 21 and z 0 to 30, which leaves the gap
        // between z 30 and 40.
        wall->transform()->SetPosition({20, 2, 15});
        wall->AddComponent<engine::NavMeshSource>()->size = {2, 4, 30};
        // EXPECT is used because GoogleTest's fatal ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(surface->BuildNavMesh().Ok());

        GameObject* hero = GameObject::Create("Hero");
        hero->transform()->SetPosition({5, 0, 5});
        agent = hero->AddComponent<engine::NavMeshAgent>();
        agent->SetSpeed(12);
        agent->SetAcceleration(60);
        GameObject* line = engine::Instantiate(engine::Resources::Load(LevelEffectTemplates::kPathLinePath));
        curve = line->GetComponent<CurvedLineRenderer>();
        // The template knows no agent, so the link is made here, before the first frames run.
        curve->agent = agent;
        runner.Frames(2);
    }

    engine::LineRenderer* Line() const { return curve->GetComponent<engine::LineRenderer>(); }
    int Arrows() const { return curve->transform()->childCount(); }

    engine::Scene scene;
    // Declared after the scene because it is built from it; members are initialised in the order
    // of their declaration.
    engine::HeadlessRunner runner{scene};
    engine::NavMeshAgent* agent = nullptr;
    CurvedLineRenderer* curve = nullptr;
};

// With n corners, two or more, the count is 2 + smoothness * (n - 2): three corners at 20 give 22
// points and four corners at 5 give 12. A lone corner still gives 2.
TEST_F(PathLineTest, CornersBecomeTheHeroACurvePerInnerCornerAndTheDestination) {
    struct Case {
        const char* name;
        int smoothness;
        std::vector<Vector3> corners;
        std::size_t points;
    };
    const std::vector<Case> cases = {
        {"one corner", 20, {{5, 0, 5}}, 2},
        {"two corners", 20, {{5, 0, 5}, {15, 0, 5}}, 2},
        {"three corners", 20, {{5, 0, 5}, {15, 0, 5}, {15, 0, 25}}, 22},
        {"four corners, smoothness 5", 5, {{5, 0, 5}, {15, 0, 5}, {15, 0, 25}, {30, 0, 25}}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        curve->smoothness = c.smoothness;
        const std::vector<Vector3> points = curve->Generate_Points(c.corners);
        ASSERT_EQ(points.size(), c.points);
        // The two ends come from the agent, its position and its destination, and not from the
        // corners passed in.
        ExpectNear(points.front(), agent->transform()->position());
        ExpectNear(points.back(), agent->destination());
    }
    // The curve round the corner at (15, 0, 5) starts halfway along the stretch before it and
    // at t = 0.5 lies a quarter of the way from the corner towards the chord's middle.
    curve->smoothness = 20;
    // Index 0 is the hero, so the curve begins at index 1 with t = 0 and index 11 is t = 10 / 20.
    // That point works out as (13.75, 0, 7.5).
    const std::vector<Vector3> points = curve->Generate_Points({{5, 0, 5}, {15, 0, 5}, {15, 0, 25}});
    ExpectNear(points[1], {10, 0, 5});
    ExpectNear(points[11], 0.25f * Vector3(10, 0, 5) + 0.5f * Vector3(15, 0, 5) + 0.25f * Vector3(15, 0, 15));
}

TEST_F(PathLineTest, StraightWalkIsDrawnThroughItsMiddleWithTheArrowAlongIt) {
    ASSERT_FALSE(Line()->enabled());
    EXPECT_EQ(Arrows(), 0);
    ASSERT_TRUE(agent->SetDestination({5, 0, 25}));
    runner.Frames(2);
    ASSERT_TRUE(agent->hasPath());
    ASSERT_TRUE(Line()->enabled());
    const std::vector<Vector3>& drawn = Line()->positions();
    // Generate_Points gives two points for a straight stretch; the drawn line has a third in the
    // middle.
    ASSERT_EQ(drawn.size(), 3u);
    ExpectNear(drawn[1], 0.5f * (drawn[0] + drawn[2]));
    ASSERT_TRUE(curve->arrow);
    EXPECT_EQ(curve->arrow->transform()->parent(), curve->transform());
    ExpectNear(curve->arrow->transform()->position(), drawn.back());
    // Heading north: atan2(dz, dx) is 90 degrees.
    EXPECT_NEAR(curve->arrowAngle, 90.0f, 0.5f);
}

TEST_F(PathLineTest, ArrivingTakesLineAndArrowAwayAndTheNextWalkMakesANewArrow) {
    ASSERT_TRUE(agent->SetDestination({35, 0, 5}));
    runner.Frames(2);
    ASSERT_TRUE(agent->hasPath());
    // Round the wall's northern end: at least one inner corner, drawn as a curve.
    EXPECT_GE(agent->pathCorners().size(), 3u);
    // The 20 is the smoothness the template's line has, which this test leaves unchanged.
    EXPECT_EQ(Line()->positionCount(), static_cast<int>(2 + 20 * (agent->pathCorners().size() - 2)));
    // Keeps hold of this particular arrow, so that the checks after arrival can tell that the
    // object itself is gone and not merely that the curve has let go of it.
    const engine::Ref<GameObject> first = curve->arrow;
    ASSERT_TRUE(first);

    // The way round the wall is roughly 60 units, about 5 seconds at speed 12. The limit ends the
    // wait if the agent never arrives.
    ASSERT_TRUE(runner.RunUntil([this] { return !agent->hasPath(); }, 60 * 20));
    runner.Frames(2);
    EXPECT_FALSE(Line()->enabled());
    EXPECT_FALSE(first);
    EXPECT_FALSE(curve->arrow);
    EXPECT_EQ(Arrows(), 0);

    ASSERT_TRUE(agent->SetDestination({35, 0, 35}));
    runner.Frames(2);
    EXPECT_TRUE(Line()->enabled());
    ASSERT_TRUE(curve->arrow);
    EXPECT_EQ(Arrows(), 1);
}

TEST_F(PathLineTest, SmokePuffLiesFlatGrowsDriftsFadesAndGoesAfterTwoSeconds) {
    const Vector3 at(10, 6, 10);
    // Held in a Ref because the puff destroys itself; the Ref then tests false, where a plain
    // pointer would dangle.
    engine::Ref<GameObject> puff =
        engine::Instantiate(engine::Resources::Load(LevelEffectTemplates::kSmokePuffPath), at,
                            engine::math::Euler(90.0f, 0.0f, 0.0f));
    auto* cloud = puff->GetComponent<CloudControll>();
    ASSERT_NE(cloud, nullptr);
    const engine::Ref<engine::SpriteRenderer> picture = cloud->spriteRenderer;
    ASSERT_TRUE(picture);
    const float alphaBefore = picture->color.a;
    runner.Seconds(1.0f);
    ASSERT_TRUE(puff);
    const Vector3 angles = puff->transform()->eulerAngles();
    EXPECT_NEAR(angles.x, 90.0f, 0.01f);
    const float size = puff->transform()->localScale().x;
    EXPECT_GE(size, 0.8f - 1e-4f);
    EXPECT_LE(size, 1.0f + 1e-4f);
    // 2.5 over 25 seconds: a tenth of a unit north after a second.
    EXPECT_NEAR(puff->transform()->position().z - at.z, 0.1f, 0.01f);
    EXPECT_NEAR(puff->transform()->position().x, at.x, 1e-4f);
    // The drop is checked as well as the end value, since a picture that was nearly transparent
    // from the start would pass the second check alone.
    EXPECT_LT(picture->color.a, alphaBefore - 0.2f);
    // A step every 5 ms, many to a frame: within its first second it is all but invisible.
    EXPECT_LE(picture->color.a, 0.03f);
    // Brings the total to 2.05 seconds, just past the end of the puff's life.
    runner.Seconds(1.05f);
    EXPECT_FALSE(puff);
}

}  // namespace
}  // namespace game
