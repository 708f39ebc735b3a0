// Markers for enemies that have the hero in sight: where one goes for a point outside the play
// area, and over a real level, that only a seeing enemy out of view gets one, for a moment after
// it stops seeing the hero and not once it is dead.
#include <cmath>

#include "GamePlayFixture.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/combat/EnemyVision.h"
#include "game/ui/ThreatMarkers.h"

namespace game {
namespace {

using engine::Vector2;

TEST(ThreatMarkerPlace, PointsOutsideTheAreaGetAMarkerOnItsShrunkEdgeTowardsThem) {
    // A 540 x 800 area lifted 80 above the bottom (a banner under it); markers 50 inside it.
    const engine::Rect area{0.0f, 80.0f, 540.0f, 800.0f};
    struct Case {
        Vector2 point;
        bool marked;
        Vector2 at;
        float degrees;
    };
    const Case cases[] = {
        {{270.0f, 480.0f}, false, {}, 0.0f},         // the middle
        {{530.0f, 870.0f}, false, {}, 0.0f},         // just inside a corner: on screen
        {{270.0f, 40.0f}, true, {270.0f, 130.0f}, -90.0f},  // under the banner: below the area
        {{-500.0f, 480.0f}, true, {50.0f, 480.0f}, 180.0f},  // far left
        {{1270.0f, 480.0f}, true, {490.0f, 480.0f}, 0.0f},   // far right
        {{270.0f, 5000.0f}, true, {270.0f, 830.0f}, 90.0f},  // far above
        // Up and right at 45 degrees: the shrunk area's side (220 from the middle) comes before its top.
        {{770.0f, 980.0f}, true, {490.0f, 700.0f}, 45.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.point.x << ", " << c.point.y);
        const auto placed = ThreatMarkers::Place(c.point, area, 50.0f);
        ASSERT_EQ(placed.has_value(), c.marked);
        if (!placed) continue;
        EXPECT_NEAR(placed->at.x, c.at.x, 1e-3f);
        EXPECT_NEAR(placed->at.y, c.at.y, 1e-3f);
        EXPECT_NEAR(placed->degrees, c.degrees, 1e-3f);
    }
}

class ThreatMarkersTest : public GamePlayFixture {
  protected:
    std::vector<engine::GameObject*> Shown_Markers() const {
        std::vector<engine::GameObject*> shown;
        const ThreatMarkers* markers = screen->GetComponent<ThreatMarkers>();
        for (engine::Transform* child : markers->layer->transform()->children())
            if (child->gameObject()->activeSelf()) shown.push_back(child->gameObject());
        return shown;
    }
    // Holds an enemy where it is, seeing the hero: its own logic no longer changes its state.
    static void Freeze_Seeing(Enemy* enemy, const engine::Vector3& at) {
        enemy->GetComponent<EnemyVision>()->SetEnabled(false);
        enemy->SetEnabled(false);
        if (engine::NavMeshAgent* agent = enemy->nav_agent.Get()) agent->SetEnabled(false);
        if (engine::Rigidbody* body = enemy->rigid.Get()) body->SetEnabled(false);
        enemy->transform()->SetPosition(at);
        enemy->state = EnemyState::Attack;
    }
};

TEST_F(ThreatMarkersTest, OnlyASeeingEnemyOutOfViewIsMarkedOnTheSideItIs) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(3));
    const std::vector<Enemy*> enemies = Enemies();
    ASSERT_GE(enemies.size(), 2u);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 eye = camera->transform()->position();
    const float halfH = camera->orthographicSize;
    // One in the middle of the view, one far below it; both see the hero.
    Freeze_Seeing(enemies[0], {eye.x, 0.0f, eye.z});
    Freeze_Seeing(enemies[1], {eye.x, 0.0f, eye.z - 3.0f * halfH});
    for (std::size_t i = 2; i < enemies.size(); ++i) {
        Freeze_Seeing(enemies[i], enemies[i]->transform()->position());
        enemies[i]->state = EnemyState::Patrol;
    }
    runner.Frames(2);
    std::vector<engine::GameObject*> shown = Shown_Markers();
    ASSERT_EQ(shown.size(), 1u);
    const engine::Rect marker = shown[0]->GetComponent<engine::RectTransform>()->canvasRect();
    const engine::Vector2 canvas = screen->GetComponent<engine::RectTransform>()->rect().size();
    // Low on the screen, above the banner band, across from the enemy.
    EXPECT_LT(marker.center().y, 0.25f * canvas.y);
    EXPECT_GT(marker.yMin(), 0.0f);
    EXPECT_NEAR(marker.center().x, 0.5f * canvas.x, 0.1f * canvas.x);

    // It stops seeing the hero: the marker lingers a moment, then goes.
    enemies[1]->state = EnemyState::Patrol;
    Seconds(0.5f * ThreatMarkers::kLingerSeconds);
    EXPECT_EQ(Shown_Markers().size(), 1u);
    Seconds(0.6f * ThreatMarkers::kLingerSeconds);
    EXPECT_TRUE(Shown_Markers().empty());
    // One that dies goes at once.
    enemies[1]->state = EnemyState::Attack;
    runner.Frames(1);
    ASSERT_EQ(Shown_Markers().size(), 1u);
    enemies[1]->is_Killed = true;
    runner.Frames(1);
    EXPECT_TRUE(Shown_Markers().empty());
}

}  // namespace
}  // namespace game
