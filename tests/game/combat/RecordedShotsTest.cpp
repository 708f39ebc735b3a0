// Shots fired in a small walled yard with enemies, a crate and the hero standing in it. Each is
// checked twice: against the plan of the yard (a disc of the bullet's size slid along the shot's
// straight line, in small steps, meets the walls' rectangles and the bodies' circles), and against
// a recording taken when bullets were bodies in the physics solver: what each touched first, in
// which frame and where. The solver pushed a bullet that only glanced something aside without
// reporting a contact, so there the recording shows a bent path; everywhere the recorded bullet
// flew straight, and nothing was within a hair of its path, the shot lands exactly as it did.
//
// ZANDREL_RECORD_SHOTS=FILE writes the table anew to FILE instead of comparing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/BulletController.h"
#include "game/combat/CombatTemplates.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyInfo.h"
#include "game/combat/EnemyTemplates.h"
#include "game/combat/PlayerController.h"
#include "game/level/LevelLayers.h"
#include "game/combat/LevelLoaderSetup.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// Notes the first bullet contact on the object it sits on.
class HitLog : public engine::ComponentOf<HitLog> {
  public:
    static inline std::vector<std::string>* hits = nullptr;

    void OnCollisionEnter(const engine::Collision& collision) override {
        if (hits && collision.gameObject && collision.gameObject->CompareTag("Bullet"))
            hits->push_back(gameObject()->name + " " + collision.gameObject->name);
    }

  protected:
    bool WantsFrameCalls() const override { return false; }
};

struct Shot {
    Vector3 from;
    float yaw;
};

// The yard seen from above at bullet height: rectangles (walls, the crate) and circles (bodies).
struct PlanShape {
    std::string name;
    float x, z;
    float halfX, halfZ;  // a rectangle's; both 0 for a circle
    float radius;        // a circle's
    float Distance(float px, float pz) const {
        if (radius > 0.0f) return std::hypot(px - x, pz - z) - radius;
        const float dx = std::max(std::abs(px - x) - halfX, 0.0f);
        const float dz = std::max(std::abs(pz - z) - halfZ, 0.0f);
        return std::hypot(dx, dz);
    }
};

struct PlanHit {
    std::string hit = "none";
    float distance = 0.0f;  // how far the bullet got
    // How close the path came to anything it did not touch, and to touching what it touched
    // sooner: a shot within a hair of either could go both ways.
    float nearMiss = 1e9f;
};

PlanHit Plan_First_Touch(const std::vector<PlanShape>& shapes, const Shot& shot) {
    constexpr float kStep = 0.01f, kReach = BulletController::kSpeed * BulletController::kLifetime;
    const float yaw = glm::radians(shot.yaw);
    const float dx = std::sin(yaw), dz = std::cos(yaw);
    PlanHit plan;
    std::vector<float> closest(shapes.size(), 1e9f);
    for (float t = 0.0f; t <= kReach && plan.hit == "none"; t += kStep) {
        const float px = shot.from.x + dx * t, pz = shot.from.z + dz * t;
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            closest[i] = std::min(closest[i], shapes[i].Distance(px, pz) - BulletController::kRadius);
            if (closest[i] <= 0.0f && plan.hit == "none") {
                plan.hit = shapes[i].name;
                plan.distance = t;
            }
        }
    }
    for (std::size_t i = 0; i < shapes.size(); ++i)
        if (shapes[i].name != plan.hit) plan.nearMiss = std::min(plan.nearMiss, std::abs(closest[i]));
    return plan;
}

struct Outcome {
    std::string hit = "none";  // the first object it touched
    int frame = -1;            // frame of that contact, counted from the shot
    float x = 0, z = 0;        // where the bullet was in that frame
    int flewOn = 0;            // frames it flew on after that contact
    float endX = 0, endZ = 0;  // where it went out

    std::string Line(const Shot& shot) const {
        std::ostringstream line;
        line.setf(std::ios::fixed);
        line.precision(1);
        line << shot.from.x << ' ' << shot.from.z << ' ' << shot.yaw << " -> " << hit << ' ' << frame << ' ' << x
             << ' ' << z << ' ' << flewOn << ' ' << endX << ' ' << endZ;
        return line.str();
    }
};

class RecordedShotsTest : public CombatFixture {
  protected:
    RecordedShotsTest() {
        EnemyTemplates::RegisterAll();
        LevelLoaderSetup::Create_Level_Loader();
        HitLog::hits = &hits;
        GameObject* floor = GameObject::Create("Floor");
        floor->tag = "Floor";
        floor->layer = LevelLayers::kFloor;
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->size = {200, 1, 200};
        // The yard: 60 x 60 with a gap in the north wall that lets shots fly out.
        Block("WallWest", {-30, 2, 0}, {2, 4, 62}, LevelLayers::kWall);
        Block("WallEast", {30, 2, 0}, {2, 4, 62}, LevelLayers::kWall);
        Block("WallSouth", {0, 2, -30}, {62, 4, 2}, LevelLayers::kWall);
        Block("WallNorthWest", {-19, 2, 30}, {24, 4, 2}, LevelLayers::kWall);
        Block("WallNorthEast", {19, 2, 30}, {24, 4, 2}, LevelLayers::kWall);
        Block("Pillar", {8, 2, -8}, {4, 4, 4}, LevelLayers::kWall);
        Block("Crate", {-10, 1, 6}, {3, 2, 3}, LevelLayers::kCover);
        // Real enemies, their rings and bump volumes included, held still.
        const Vector3 enemyAt[] = {{0, 0, 12}, {14, 0, 4}, {-16, 0, -12}, {4, 0, -20}};
        for (int i = 0; i < 4; ++i) {
            GameObject* copy = engine::Instantiate(engine::Resources::Load(EnemyTemplates::kGuardianPath),
                                                   enemyAt[i], engine::math::Identity());
            copy->name = "Enemy" + std::to_string(i);
            auto* enemy = copy->GetComponent<Enemy>();
            enemy->enemyInfo = EnemyInfo::Load(1);
            copy->AddComponent<HitLog>();
            targets.push_back({copy, enemyAt[i]});
            plan.push_back({copy->name, enemyAt[i].x, enemyAt[i].z, 0.0f, 0.0f, kBodyRadius});
        }
        GameObject* hero = engine::Instantiate(engine::Resources::Load(CombatTemplates::kPlayerPath),
                                               Vector3(-6, 0, 20), engine::math::Identity());
        hero->name = "Hero";
        hero->AddComponent<HitLog>();
        targets.push_back({hero, {-6, 0, 20}});
        plan.push_back({"Hero", -6, 20, 0.0f, 0.0f, kBodyRadius});
        runner.Frames(2);
        for (const Target& t : targets) {
            if (auto* enemy = t.object->GetComponent<Enemy>()) {
                enemy->Pause();
                enemy->health = enemy->totalHealth = 1e9f;
            }
            if (auto* player = t.object->GetComponent<PlayerController>()) {
                player->health = 1e9f;
                player->SetEnabled(false);
            }
        }
        runner.Frames(1);
    }
    ~RecordedShotsTest() override { HitLog::hits = nullptr; }

    void Block(const char* name, const Vector3& centre, const Vector3& size, int layer) {
        GameObject* block = GameObject::Create(name);
        block->tag = "Wall";
        block->layer = layer;
        block->transform()->SetPosition(centre);
        block->AddComponent<engine::BoxCollider>()->size = size;
        block->AddComponent<HitLog>();
        plan.push_back({name, centre.x, centre.z, 0.5f * size.x, 0.5f * size.z, 0.0f});
    }

    // A hit enemy may have been nudged; every shot meets the yard as it was set up.
    void Reset_Targets() {
        for (const Target& t : targets) {
            t.object->transform()->SetPosition(t.at);
            t.object->transform()->SetRotation(engine::math::Identity());
            if (auto* body = t.object->GetComponent<engine::Rigidbody>(); body && !body->isKinematic())
                body->SetVelocity(Vector3(0.0f));
        }
        runner.Frames(1);
    }

    GameObject* Fire(const Shot& shot, int index) {
        const std::string path = std::string(CombatTemplates::kEnemyBulletFolder) + "PistolBullet";
        GameObject* bullet = engine::Instantiate(engine::Resources::Load(path), shot.from + Vector3(0, 1.5f, 0),
                                                 engine::math::Euler(0.0f, shot.yaw, 0.0f));
        bullet->name = "b" + std::to_string(index);
        return bullet;
    }

    Outcome Play(const Shot& shot) {
        Reset_Targets();
        hits.clear();
        GameObject* bullet = Fire(shot, 0);
        Outcome outcome;
        for (int frame = 0; frame < kFrames && bullet->activeSelf(); ++frame) {
            runner.Frames(1);
            if (outcome.frame < 0 && !hits.empty()) {
                outcome.hit = hits.front().substr(0, hits.front().find(' '));
                outcome.frame = frame;
                outcome.x = bullet->transform()->position().x;
                outcome.z = bullet->transform()->position().z;
            } else if (outcome.frame >= 0 && bullet->activeSelf()) {
                ++outcome.flewOn;
            }
        }
        outcome.endX = bullet->transform()->position().x;
        outcome.endZ = bullet->transform()->position().z;
        engine::Destroy(bullet);
        return outcome;
    }

    // A bullet lives two seconds: 120 frames, and a few to spare.
    static constexpr int kFrames = 130;

    static std::vector<Shot> Shots() {
        std::vector<Shot> shots;
        // From the middle, the hero's corner and behind the crate, all round in steps of 7.5 degrees.
        for (const Vector3& from : {Vector3(-2, 0, 0), Vector3(-20, 0, 20), Vector3(-14, 0, 2)})
            for (int i = 0; i < 48; ++i)
                shots.push_back({from, 7.5f * static_cast<float>(i)});
        // Grazing an enemy: through the ring just outside the body, and just inside it.
        for (float side : {-1.9f, -1.6f, -1.2f, -0.6f, 0.0f, 0.6f, 1.2f, 1.6f, 1.9f})
            shots.push_back({Vector3(side, 0, -2), 0.0f});
        return shots;
    }

    struct Target {
        GameObject* object;
        Vector3 at;
    };
    // The enemies' and the hero's body capsules are this wide where bullets fly.
    static constexpr float kBodyRadius = 1.3f;

    std::vector<Target> targets;
    std::vector<PlanShape> plan;
    std::vector<std::string> hits;
};

std::vector<std::string> Read_Lines(const std::string& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    return lines;
}

Outcome Parse(const std::string& line, std::string& shot) {
    Outcome o;
    const auto arrow = line.find(" -> ");
    shot = line.substr(0, arrow);
    std::istringstream rest(line.substr(arrow + 4));
    rest >> o.hit >> o.frame >> o.x >> o.z >> o.flewOn >> o.endX >> o.endZ;
    return o;
}

constexpr const char* kTable = ZANDREL_COMBAT_TEST_DATA "/recorded_shots.txt";

TEST_F(RecordedShotsTest, EveryShotTouchesWhatItTouchedWhenBulletsWereSolverBodies) {
    const std::vector<Shot> shots = Shots();
    std::vector<Outcome> outcomes;
    for (const Shot& shot : shots)
        outcomes.push_back(Play(shot));
    // A volley: twelve bullets in the air at once, in the order they first touch something.
    Reset_Targets();
    hits.clear();
    for (int i = 0; i < 12; ++i)
        Fire({Vector3(-2, 0, 0), 30.0f * static_cast<float>(i)}, i);
    runner.Frames(kFrames);
    std::string order = "volley ->";
    std::vector<std::string> landed;
    for (const std::string& hit : hits) {
        const std::string bullet = hit.substr(hit.find(' ') + 1);
        if (std::find(landed.begin(), landed.end(), bullet) != landed.end()) continue;
        landed.push_back(bullet);
        order += " " + bullet + ":" + hit.substr(0, hit.find(' '));
    }

    if (const char* record = std::getenv("ZANDREL_RECORD_SHOTS")) {
        std::ofstream out(record);
        out << "# from.x from.z yaw -> first object touched, frame of that contact, x z of the bullet then,"
               " frames it flew on after it, x z where it went out\n";
        for (std::size_t i = 0; i < shots.size(); ++i)
            out << outcomes[i].Line(shots[i]) << '\n';
        out << order << '\n';
        GTEST_SKIP() << "recorded " << shots.size() << " shots to " << record;
    }

    const std::vector<std::string> recorded = Read_Lines(kTable);
    ASSERT_EQ(recorded.size(), shots.size() + 1) << kTable;
    int comparedWithRecording = 0;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        std::string shot;
        const Outcome was = Parse(recorded[i], shot);
        const Outcome& now = outcomes[i];
        std::string nowShot;
        Parse(now.Line(shots[i]), nowShot);
        ASSERT_EQ(nowShot, shot);
        const PlanHit planned = Plan_First_Touch(plan, shots[i]);
        const bool knifeEdge = planned.nearMiss < 0.1f;
        if (!knifeEdge) {
            EXPECT_EQ(now.hit, planned.hit) << "shot " << shot << " on the plan";
        }
        // Whatever it touches stops it at once: a wall hides it, a character takes it. (A bullet
        // that only grazed a wall corner for one step used to be pushed off and fly on.)
        EXPECT_EQ(now.flewOn, 0) << "shot " << shot;
        // Where the recorded bullet touched something else than its straight path does, the
        // solver had pushed it aside first; elsewhere it lands as it did.
        if (knifeEdge || was.hit != planned.hit) continue;
        ++comparedWithRecording;
        EXPECT_EQ(now.hit, was.hit) << "shot " << shot << " as recorded";
        if (was.hit == "none") continue;
        // The solver reported a contact a step after the bodies met, and slid an oblique bullet
        // along the face in the step it arrived; a cast finds the contact in the step it happens,
        // where it happens: up to two frames' flight (8.3 units) earlier.
        EXPECT_LE(now.frame, was.frame) << "shot " << shot;
        EXPECT_GE(now.frame, was.frame - 2) << "shot " << shot;
        EXPECT_LT(std::hypot(now.x - was.x, now.z - was.z), 8.3f) << "shot " << shot;
    }
    // Most recorded shots flew straight; the comparison must not have emptied itself.
    EXPECT_GT(comparedWithRecording, static_cast<int>(shots.size()) / 2);
    // Bullets fired together land step by step in the order of the distances they fly on the
    // plan (within one step, in the order they were fired), and each lands where it did in the
    // recording unless the solver had pushed it aside there.
    std::vector<std::pair<int, std::string>> bySteps;
    std::vector<std::string> planned;
    const float stepLength = BulletController::kSpeed * engine::Time::fixedDeltaTime();
    for (int i = 0; i < 12; ++i) {
        const PlanHit p = Plan_First_Touch(plan, {Vector3(-2, 0, 0), 30.0f * static_cast<float>(i)});
        planned.push_back("b" + std::to_string(i) + ":" + p.hit);
        if (p.hit != "none") bySteps.push_back({static_cast<int>(std::ceil(p.distance / stepLength)), planned.back()});
    }
    std::stable_sort(bySteps.begin(), bySteps.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    std::string plannedOrder = "volley ->";
    for (const auto& [step, landing] : bySteps)
        plannedOrder += " " + landing;
    EXPECT_EQ(order, plannedOrder);
    std::istringstream was(recorded.back().substr(recorded.back().find("->") + 2));
    for (std::string landing; was >> landing;)
        if (std::find(planned.begin(), planned.end(), landing) != planned.end()) {
            EXPECT_NE(order.find(" " + landing), std::string::npos) << landing << " as recorded";
        }
}

}  // namespace
}  // namespace game
