// A fight's CPU cost: the largest mixed level (25 x 28) with enemies patrolling, looking (their
// cones rebuilt every frame) and fighting, the hero walking from one end of the level to the
// other and firing at what it sees, enemies dying and others taking their place, and bullets in
// flight topped up to a number by random shots. Prints the CPU time of one 60 Hz frame without
// drawing (median and p95 over 400 frames) and how much of it the vision rays take (the cone
// fans and each enemy's sight test, cast again outside the frame on the same state).
//
//   combat_bench ENEMIES BULLETS [ASSETS]   one fight
//   combat_bench [ASSETS]                   the curve: 12, 24 and 48 enemies x 100 and 400 bullets,
//                                           each fight in a process of its own
// Targets: a full tick under 2 ms with 12 enemies and 400 bullets, and with 48 enemies and 100.
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/assets/Resources.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/UiAnimationBindings.h"
#include "game/combat/BulletController.h"
#include "game/combat/CombatTemplates.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyInfo.h"
#include "game/combat/EnemyTemplates.h"
#include "game/combat/EnemyVision.h"
#include "game/combat/GunController.h"
#include "game/combat/LevelLoaderSetup.h"
#include "game/combat/PickupTemplates.h"
#include "game/combat/PlayerController.h"
#include "game/combat/PoolManager.h"
#include "game/combat/PoolObject.h"
#include "game/combat/TuningRecords.h"
#include "game/combat/VisionCone.h"
#include "game/combat/VisionTarget.h"
#include "game/core/GameContent.h"
#include "game/core/GameManager.h"
#include "game/core/GameStore.h"
#include "game/core/GeneralDataManager.h"
#include "game/core/SoundManager.h"
#include "game/level/LevelLoader.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Orientation = game::LevelDataManager::LevelOrientation;

constexpr int kWarmUpFrames = 120;
constexpr int kTimedFrames = 400;
// The hero never dies in the measurement: every hit lands, none ends the fight.
constexpr float kEndlessHealth = 1e9f;

// CPU time of this thread: the figure does not grow when the machine is busy with others.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

void Set_Up_Game_Data() {
    game::GeneralDataManager::ResetStaticState();
    game::CombatTemplates::RegisterAll();
    game::EnemyTemplates::RegisterAll();
    // Killed enemies drop their coins as in play.
    game::PickupTemplates::RegisterAll();
    const game::GameContent content = game::GameContent::Load();
    game::GeneralDataManager::Create(content);
    GameObject::Create("GameManager")->AddComponent<game::GameManager>();
    auto* sounds = GameObject::Create("SoundManager")->AddComponent<game::SoundManager>();
    sounds->soundInfos = game::SoundManager::LoadSoundTable(game::CombatTemplates::kSoundTablePath);
}

bool Build_Mixed_Level(engine::HeadlessRunner& runner, game::LevelLoader& loader) {
    loader.CurrentLevelType = game::LevelLoader::LevelType::Mix;
    loader.mixLevelGenerater->LevelMixAxis = game::MixLevelDataGenerate::Axis::Horizontal;
    loader.mixLevelGenerater->LevelsToCombine = {{1, Orientation::Default}, {2, Orientation::ReverseMirror}};
    loader.StartCoroutine(loader.Build_Chosen_Level(1));
    return runner.RunUntil([&loader] { return loader.Is_Level_Ready(); }, 600);
}

// Enemies of every type on free cells spread over the level, each with the first gun of its type.
// A killed enemy is replaced by a fresh one on another cell, so the fight keeps its size.
class Enemies {
  public:
    Enemies(const std::vector<Vector3>& cells, int count) : cells_(cells), count_(count) {
        for (int i = 0; i < count; ++i)
            live_.emplace_back(Spawn(i));
    }

    // Replaces the dead; returns how many died since the last call.
    int Replace_Dead() {
        int dead = 0;
        for (auto& enemy : live_) {
            if (enemy) continue;
            ++dead;
            enemy = Spawn(next_++);
        }
        return dead;
    }

    std::vector<game::Enemy*> Live() const {
        std::vector<game::Enemy*> enemies;
        for (const auto& enemy : live_)
            if (enemy) enemies.push_back(enemy.Get());
        return enemies;
    }

  private:
    game::Enemy* Spawn(int i) {
        const auto info = game::EnemyInfo::Load(i % 10 + 1);
        if (!info) return nullptr;
        const char* path = info->enemyName == "Guardian" ? game::EnemyTemplates::kGuardianPath
                           : info->enemyName == "Hydra"  ? game::EnemyTemplates::kHydraPath
                                                         : game::EnemyTemplates::kReRizezPath;
        const std::size_t spread = cells_.size() * static_cast<std::size_t>(i % count_) / count_;
        const Vector3 at = cells_[(spread + static_cast<std::size_t>(i / count_) * 7) % cells_.size()];
        GameObject* copy = engine::Instantiate(engine::Resources::Load(path), at, engine::math::Identity());
        auto* enemy = copy->GetComponent<game::Enemy>();
        enemy->enemyInfo = info;
        if (auto* gun = copy->GetComponent<game::GunController>(); gun && !info->guns.empty())
            if (auto record = game::TuningRecords::Gun(info->guns.front()))
                gun->gunInventoryItem = record->item;
        return enemy;
    }

    const std::vector<Vector3>& cells_;
    int count_;
    int next_ = 0;
    std::vector<engine::Ref<game::Enemy>> live_;
};

// Keeps the hero on the move: a new far destination whenever it is close to the last one.
class Walker {
  public:
    Walker(game::PlayerController& hero, const std::vector<Vector3>& cells) : hero_(hero), cells_(cells) {}

    void Step() {
        engine::NavMeshAgent* agent = hero_.agent.Get();
        // A player lets the hero stand and fire at what it sees, as the hero does by itself.
        if (!agent || hero_.IsAttack) return;
        agent->SetEnabled(true);
        if (agent->hasPath() && agent->remainingDistance() > 2.0f) return;
        next_ = (next_ + cells_.size() / 2 + 7) % cells_.size();
        agent->SetDestination(cells_[next_]);
    }

  private:
    game::PlayerController& hero_;
    const std::vector<Vector3>& cells_;
    std::size_t next_ = 0;
};

// Tops the bullets in flight up to the wanted number: shots from random free cells in random
// directions, at muzzle height. They come out of a pool of the hero's, as if the hero had fired
// them: an enemy they hit turns on the hero and fights. They do no damage, so that enemies die of
// the hero's own gun at its own cadence, as in play, however many extra bullets fly.
class Gunfire {
  public:
    Gunfire(const std::vector<Vector3>& cells, int inFlight, GameObject& hero) : cells_(cells), inFlight_(inFlight) {
        pool_ = GameObject::Create("Turret")->AddComponent<game::PoolManager>();
        // The hero's own bullet, once its damage is written into the template.
        prototype_ = hero.GetComponent<game::GunController>()->Get_Gun_Bullet();
        pool_->CreatePool(prototype_, 2 * inFlight, hero.transform());
        for (const auto& copy : pool_->poolDictionary[game::PoolManager::KeyOf(prototype_)])
            if (copy.gameObject) copy.gameObject->GetComponent<game::BulletController>()->damage = 0.0f;
    }

    // Bullets in flight fired by the given character.
    static int FiredBy(const GameObject* shooter) {
        int count = 0;
        for (const game::PoolObject* bullet : engine::FindObjectsOfType<game::PoolObject>())
            if (bullet->owner.Get() == shooter) ++count;
        return count;
    }

    // This pool's own bullets in flight.
    int Extra_In_Flight() {
        int count = 0;
        for (const auto& copy : pool_->poolDictionary[game::PoolManager::KeyOf(prototype_)])
            if (copy.gameObject && copy.gameObject->activeSelf()) ++count;
        return count;
    }

    static int InFlight() {
        return static_cast<int>(engine::FindObjectsOfType<game::BulletController>().size());
    }

    void Top_Up() {
        std::uniform_int_distribution<std::size_t> cell(0, cells_.size() - 1);
        std::uniform_real_distribution<float> yaw(0.0f, 360.0f);
        for (int missing = inFlight_ - InFlight(); missing > 0; --missing) {
            const Vector3 at = cells_[cell(random_)] + Vector3(0.0f, 1.5f, 0.0f);
            pool_->Get_Object(prototype_, at, engine::math::Euler(0.0f, yaw(random_), 0.0f));
        }
    }

  private:
    const std::vector<Vector3>& cells_;
    int inFlight_;
    game::PoolManager* pool_ = nullptr;
    const GameObject* prototype_ = nullptr;
    std::mt19937 random_{7};
};

volatile bool seenSink = false;

// The vision rays of one frame, cast again on the frame's state: every cone's fan and every
// enemy's look at the hero.
double Vision_Ray_Milliseconds(const game::VisionTarget& hero) {
    const auto cones = engine::FindObjectsOfType<game::VisionCone>();
    const auto visions = engine::FindObjectsOfType<game::EnemyVision>();
    const double start = CpuMilliseconds();
    for (game::VisionCone* cone : cones)
        cone->Rebuild();
    for (const game::EnemyVision* vision : visions)
        seenSink = vision->CanSeeVisionTarget(&hero);
    return CpuMilliseconds() - start;
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

struct Fight {
    int enemies = 12;
    int bullets = 100;
};

const char* Assets(const char* given) {
    const char* fromEnvironment = std::getenv("ZANDREL_ASSETS");
    return given ? given : fromEnvironment ? fromEnvironment : "assets";
}

int Measure(const Fight& fight, const char* assets) {
    // Nothing is heard here: the sounds keep their timing on the silent driver.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Resources::SetRoot(assets);
    // The characters' picture swaps run as in the game, so their cost is in the figure.
    engine::UiAnimationBindings::RegisterPresentationBindings();
    const std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
    game::GameStore::Attach(store.get());
    engine::Scene scene;
    scene.MakeCurrent();
    engine::HeadlessRunner runner(scene, engine::HeadlessRunner::kDefaultFrameTime, 7);
    Set_Up_Game_Data();
    game::LevelLoader* loader = game::LevelLoaderSetup::Create_Level_Loader();
    runner.Frames(1);
    if (!Build_Mixed_Level(runner, *loader) || loader->BlankSpacePoint.empty()) {
        std::fprintf(stderr, "the mixed level did not build\n");
        return 1;
    }

    Enemies enemies(loader->BlankSpacePoint, fight.enemies);
    GameObject* heroObject = engine::Instantiate(engine::Resources::Load(game::CombatTemplates::kPlayerPath),
                                                 loader->_levelData.playerPoint, engine::math::Identity());
    auto* hero = heroObject->GetComponent<game::PlayerController>();
    if (auto* agent = hero->agent.Get()) agent->Warp(loader->_levelData.playerPoint);
    // Past the attack drivers' set-up, which writes the bullets' damage.
    runner.Seconds(0.25f);

    Walker walker(*hero, loader->BlankSpacePoint);
    Gunfire gunfire(loader->BlankSpacePoint, fight.bullets, *heroObject);
    int killed = 0;
    auto prepare = [&] {
        hero->health = kEndlessHealth;
        killed += enemies.Replace_Dead();
        walker.Step();
        gunfire.Top_Up();
    };
    for (int i = 0; i < kWarmUpFrames; ++i) {
        prepare();
        runner.Frames(1);
    }

    std::vector<double> frames, vision;
    double bullets = 0.0, heroBullets = 0.0, walked = 0.0;
    int fighting = 0, enemyFrames = 0;
    killed = 0;
    for (int i = 0; i < kTimedFrames; ++i) {
        prepare();
        bullets += Gunfire::InFlight();
        heroBullets += Gunfire::FiredBy(heroObject) - gunfire.Extra_In_Flight();
        const Vector3 before = heroObject->transform()->position();
        const double start = CpuMilliseconds();
        runner.Frames(1);
        frames.push_back(CpuMilliseconds() - start);
        walked += engine::math::Distance(before, heroObject->transform()->position());
        vision.push_back(Vision_Ray_Milliseconds(*heroObject->GetComponent<game::VisionTarget>()));
        for (const game::Enemy* enemy : enemies.Live()) {
            fighting += enemy->state == game::EnemyState::Patrol ? 0 : 1;
            ++enemyFrames;
        }
    }
    double frameSum = 0.0, visionSum = 0.0;
    for (double t : frames)
        frameSum += t;
    for (double t : vision)
        visionSum += t;

    const bool targeted = (fight.enemies == 12 && fight.bullets == 400) || (fight.enemies == 48 && fight.bullets == 100);
    std::printf(
        "combat on the mixed level 25 x 28: %d enemies, %d bullets wanted, %.0f in flight on average, "
        "%.1f fired by the hero's gun, %d enemies killed, hero walked %.0f units\n",
        fight.enemies, fight.bullets, bullets / kTimedFrames, heroBullets / kTimedFrames, killed, walked);
    std::printf("  enemies not patrolling (seeing, chasing, alerted): %.0f%% of enemy frames\n",
                enemyFrames > 0 ? 100.0 * fighting / enemyFrames : 0.0);
    std::printf("  CPU per 60 Hz frame, no drawing: median %.3f ms, p95 %.3f ms%s\n", Percentile(frames, 0.5),
                Percentile(frames, 0.95), targeted ? " (target <= 2 ms)" : "");
    std::printf("  vision rays (cone fans and sight tests): median %.3f ms, %.0f%% of the frame\n",
                Percentile(vision, 0.5), 100.0 * visionSum / frameSum);
    std::fflush(stdout);
    engine::Resources::Unload();
    game::GameStore::Attach(nullptr);
    return 0;
}

// Each fight of the curve runs in a process of its own, so that no fight inherits another's
// scene statics or warmed caches.
int Curve(const char* self, const char* assets) {
    int failures = 0;
    for (int enemies : {12, 24, 48}) {
        for (int bullets : {100, 400}) {
            std::fflush(stdout);
            const pid_t child = fork();
            if (child == 0) {
                const std::string e = std::to_string(enemies), b = std::to_string(bullets);
                execl(self, self, e.c_str(), b.c_str(), assets, static_cast<char*>(nullptr));
                _exit(127);
            }
            int status = 0;
            if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
                ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3) {
        const Fight fight{std::atoi(argv[1]), std::atoi(argv[2])};
        if (fight.enemies < 1 || fight.bullets < 0) {
            std::fprintf(stderr, "usage: combat_bench [ENEMIES BULLETS] [ASSETS]\n");
            return 2;
        }
        return Measure(fight, Assets(argc > 3 ? argv[3] : nullptr));
    }
    return Curve(argv[0], Assets(argc > 1 ? argv[1] : nullptr));
}
