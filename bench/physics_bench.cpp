// Figures for the physics world on a level-sized maze: ray casts and sphere overlaps per second, and
// the cost of one fixed step with a level's worth of characters and bullets in flight.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/physics/PhysicsWorld.h"

namespace {

using engine::BodyDef;
using engine::BodyId;
using engine::ColliderDef;
using engine::ColliderId;
using engine::LayerBit;
using engine::PhysicsWorld;
using Clock = std::chrono::steady_clock;

// Fills physics worlds with a random maze of static boxes and measures two things: the throughput
// of ray casts and sphere overlaps, with and without floor tiles, and the time of single fixed
// steps. The step bench drives walking capsules and fast bullets by setting their velocities
// before each step, then reads the contact events after it to fire again the bullets that hit
// something. Only the queries or the step itself lie between the clock readings; random draws,
// steering and event handling stay outside.
constexpr int kColumns = 25;
constexpr int kRows = 28;
constexpr float kCell = 5.0f;
constexpr float kStep = 0.02f;
// Layers are plain indices here; a query mask is made from one with LayerBit.
constexpr int kWallLayer = 0;
constexpr int kFloorLayer = 1;
constexpr int kCharacterLayer = 2;
constexpr int kBulletLayer = 3;

// Indices 0, kColumns + 1 and kRows + 1 belong to the outer ring. Cell (1, 1) has its centre at
// (-87.5, 0, -87.5).
glm::vec3 CellCentre(int column, int row) {
    return {kCell * static_cast<float>(column) - 92.5f, 0.0f, kCell * static_cast<float>(row) - 92.5f};
}

struct Maze {
    std::vector<glm::vec3> freeCells;
    // Counts walls and floor tiles together, so with tiles it is always 27 * 30 = 810.
    int boxes = 0;
};

// The outer wall ring, about a third of the inner cells walled, and optionally a floor tile under every
// free cell.
Maze BuildMaze(PhysicsWorld& world, bool floorTiles, std::mt19937& random) {
    Maze maze;
    std::bernoulli_distribution walled(0.35);
    for (int column = 0; column <= kColumns + 1; ++column) {
        for (int row = 0; row <= kRows + 1; ++row) {
            const bool outer = column == 0 || row == 0 || column == kColumns + 1 || row == kRows + 1;
            ColliderDef def;
            def.position = CellCentre(column, row);
            // The short circuit means only inner cells draw a random number, and floorTiles never
            // affects the draws. The same generator state therefore gives the same walls with and
            // without tiles.
            if (outer || walled(random)) {
                def.size = {kCell, kCell, kCell};
                // The cube stands on the ground, from y = 0 to 5.
                def.position.y = kCell / 2.0f;
                def.layer = kWallLayer;
            } else {
                maze.freeCells.push_back(CellCentre(column, row));
                // The cell is recorded as free before this, so freeCells is the same in both
                // variants.
                if (!floorTiles) continue;
                def.size = {kCell, 1.0f, kCell};
                // A tile one unit thick centred here has its top at y = 0, level with the foot of
                // the walls.
                def.position.y = -0.5f;
                def.layer = kFloorLayer;
            }
            world.CreateCollider(def);
            ++maze.boxes;
        }
    }
    return maze;
}

// Reads the clock itself, so it has to be called straight after the measured work and before any
// printing.
double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// A unit vector in the horizontal plane.
glm::vec3 RandomHeading(std::mt19937& random) {
    const float angle = std::uniform_real_distribution<float>(0.0f, glm::two_pi<float>())(random);
    return {std::cos(angle), 0.0f, std::sin(angle)};
}

void BenchQueries(bool floorTiles) {
    PhysicsWorld world;
    // Reseeded on each call, so the runs with and without tiles use the same maze, origins and
    // headings, and differ only in the tiles.
    std::mt19937 random(7);
    const Maze maze = BuildMaze(world, floorTiles, random);
    std::uniform_int_distribution<std::size_t> pickCell(0, maze.freeCells.size() - 1);
    std::printf("maze %dx%d, %d static boxes%s\n", kColumns, kRows, maze.boxes,
                floorTiles ? " (with floor tiles)" : "");

    // Rays are prepared up front, which keeps random number generation out of the timings and lets
    // each length be measured on identical rays.
    constexpr int kRays = 400000;
    std::vector<glm::vec3> origins(kRays);
    std::vector<glm::vec3> headings(kRays);
    for (int i = 0; i < kRays; ++i) {
        // One unit above the ground, a level ray passes over the tiles and meets walls, which
        // reach up to 5.
        origins[i] = maze.freeCells[pickCell(random)] + glm::vec3(0.0f, 1.0f, 0.0f);
        headings[i] = RandomHeading(random);
    }

    auto measureRays = [&](const char* label, float length) {
        int hits = 0;
        const auto start = Clock::now();
        for (int i = 0; i < kRays; ++i) {
            // Adding up the hits gives the hit rate and also keeps the results in use.
            hits += world.Raycast(origins[i], headings[i], length, LayerBit(kWallLayer)).has_value();
        }
        const double seconds = Seconds(start);
        std::printf("  %-44s %8.2f M rays/s  (%.0f ns each, %.0f%% hit)\n", label, kRays / seconds / 1e6,
                    seconds / kRays * 1e9, 100.0 * hits / kRays);
    };
    measureRays("closest hit, sight ray 30 long", 30.0f);
    measureRays("closest hit, vision cone ray 5 long", 5.0f);
    measureRays("closest hit, unlimited", PhysicsWorld::kUnlimited);

    {
        int hits = 0;
        const auto start = Clock::now();
        for (int i = 0; i < kRays; ++i) {
            // Starts at y = 10 and ends at y = -15. A vertical line through the centre of a free
            // cell is 2.5 units from the nearest wall, so it can meet only that cell's floor tile,
            // if there is one.
            hits += static_cast<int>(
                world.RaycastAll(origins[i] + glm::vec3(0.0f, 9.0f, 0.0f), {0.0f, -1.0f, 0.0f}, 25.0f)
                    .size());
        }
        const double seconds = Seconds(start);
        std::printf("  %-44s %8.2f M rays/s  (%.2f hits each)\n", "all hits, straight down 25 long",
                    kRays / seconds / 1e6, static_cast<double>(hits) / kRays);
    }
    {
        constexpr int kQueries = 100000;
        std::size_t found = 0;
        const auto start = Clock::now();
        // Reuses the first of the ray origins, so kQueries must not exceed kRays.
        for (int i = 0; i < kQueries; ++i)
            found += world.OverlapSphere(origins[i], 10.0f).size();
        const double seconds = Seconds(start);
        std::printf("  %-44s %8.2f M queries/s  (%.1f colliders each)\n", "overlap sphere, radius 10",
                    kQueries / seconds / 1e6, static_cast<double>(found) / kQueries);
    }
}

struct Character {
    BodyId body;
    // Only x and z matter; the height difference is dropped when steering.
    glm::vec3 target{0.0f};
};

struct Bullet {
    BodyId body;
    ColliderId collider;
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
};

void BenchStep() {
    PhysicsWorld world;
    std::mt19937 random(11);
    const Maze maze = BuildMaze(world, true, random);
    std::uniform_int_distribution<std::size_t> pickCell(0, maze.freeCells.size() - 1);
    // Bullets pass through each other and the floor, and characters do not touch the floor, which
    // leaves contacts with walls, between characters, and between bullets and characters.
    world.SetLayerCollision(kBulletLayer, kBulletLayer, false);
    world.SetLayerCollision(kBulletLayer, kFloorLayer, false);
    world.SetLayerCollision(kCharacterLayer, kFloorLayer, false);

    std::vector<Character> characters;
    for (int i = 0; i < 30; ++i) {
        BodyDef def;
        def.position = maze.freeCells[pickCell(random)] + glm::vec3(0.0f, 2.0f, 0.0f);
        def.freezeRotation = true;
        // The target starts at the character's own position, so the first step finds it reached
        // and picks a real one.
        Character character{world.CreateBody(def), def.position};
        ColliderDef capsule;
        capsule.shape = engine::ShapeType::Capsule;
        capsule.radius = 1.0f;
        capsule.height = 4.0f;
        capsule.layer = kCharacterLayer;
        capsule.body = character.body;
        world.CreateCollider(capsule);
        characters.push_back(character);
    }

    std::vector<Bullet> bullets;
    std::uniform_int_distribution<std::size_t> pickShooter(0, characters.size() - 1);
    // Places the bullet by a random character and resets its age. The 1.5 offset exceeds the
    // capsule radius of 1 plus the bullet radius of 0.25, so it starts clear of its shooter. The
    // velocity is only stored here; the body receives it in the loop before the next step.
    auto fire = [&](Bullet& bullet) {
        const glm::vec3 heading = RandomHeading(random);
        const glm::vec3 from = world.GetBodyPose(characters[pickShooter(random)].body).position;
        world.SetBodyPose(bullet.body, from + heading * 1.5f, glm::quat(1, 0, 0, 0));
        bullet.velocity = heading * 250.0f;
        bullet.age = 0.0f;
    };
    for (int i = 0; i < 100; ++i) {
        BodyDef def;
        def.freezeRotation = true;
        // At 250 units per second a bullet moves 5 units in one step, ten times its own diameter,
        // and could jump over a capsule 2 units wide without a swept test.
        def.continuousCollision = true;
        Bullet bullet{world.CreateBody(def), {}, {}, 0.0f};
        ColliderDef sphere;
        sphere.shape = engine::ShapeType::Sphere;
        sphere.radius = 0.25f;
        sphere.layer = kBulletLayer;
        sphere.body = bullet.body;
        // The index this bullet will have once pushed below, so it must be read before the push.
        // Bullets are never removed, so it stays valid for finding the bullet from a contact
        // event.
        sphere.userData = bullets.size();
        bullet.collider = world.CreateCollider(sphere);
        fire(bullet);
        bullets.push_back(bullet);
    }

    constexpr int kWarmUp = 100;
    constexpr int kSteps = 3000;
    std::vector<double> micros;
    std::size_t events = 0;
    int bulletHits = 0;
    for (int step = 0; step < kWarmUp + kSteps; ++step) {
        for (Character& character : characters) {
            const glm::vec3 position = world.GetBodyPose(character.body).position;
            glm::vec3 toTarget = character.target - position;
            toTarget.y = 0.0f;
            // toTarget is not recomputed, so the new target takes effect on the next step.
            if (glm::length(toTarget) < 1.0f) character.target = maze.freeCells[pickCell(random)];
            // The length test keeps a zero vector from being normalized, which would give NaN
            // velocities.
            world.SetLinearVelocity(character.body, glm::length(toTarget) > 0.0f
                                                        ? glm::normalize(toTarget) * 10.0f
                                                        : glm::vec3(0));
        }
        for (Bullet& bullet : bullets) {
            bullet.age += kStep;
            // In two seconds a bullet covers 500 units, far more than the maze measures, so one
            // still flying has left or missed everything and is fired again.
            if (bullet.age > 2.0f) fire(bullet);
            world.SetLinearVelocity(bullet.body, bullet.velocity);
        }
        const auto start = Clock::now();
        world.Step(kStep);
        const double elapsed = Seconds(start) * 1e6;
        for (const engine::PhysicsEvent& event : world.Events()) {
            if (event.kind != engine::PhysicsEventKind::ContactEnter) continue;
            // Either side of the pair may be the bullet, so both are checked.
            for (ColliderId side : {event.a, event.b}) {
                if (world.GetColliderLayer(side) != kBulletLayer) continue;
                fire(bullets[world.GetColliderUserData(side)]);
                ++bulletHits;
            }
        }
        // The first 100 steps run in full but are left out of the times and the event count, so
        // the figures describe 3000 steps, or 60 simulated seconds.
        if (step < kWarmUp) continue;
        micros.push_back(elapsed);
        events += world.Events().size();
    }
    // The percentiles below index into the sorted list: 1500 for p50 and 2970 for p99 of 3000
    // samples, with the last one as the maximum.
    std::sort(micros.begin(), micros.end());
    double total = 0.0;
    for (double m : micros)
        total += m;
    std::printf(
        "step: %d static boxes, 30 dynamic capsules walking, 100 bullets with swept tests at 250 units/s\n",
        maze.boxes);
    std::printf(
        "  mean %.1f us, p50 %.1f us, p99 %.1f us, max %.1f us per step; %.1f events per step, "
        "%d bullet hits\n",
        total / static_cast<double>(micros.size()), micros[micros.size() / 2],
        micros[micros.size() * 99 / 100], micros.back(), static_cast<double>(events) / kSteps, bulletHits);
}

}  // namespace

int main() {
    BenchQueries(false);
    BenchQueries(true);
    BenchStep();
    return 0;
}
