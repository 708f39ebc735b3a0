// How much of the fight a player sees: the autoplay bot plays the first levels from a fresh
// in-memory save on a 540 x 960 portrait window, once with the camera as the game frames it and
// once with the old close framing (a view 20 units high, no minimum width), over a few seeds.
// For every enemy shot it notes whether the shooter stood in the part of the screen the overlay
// leaves uncovered, and whether an edge marker showed it otherwise. Prints one row per framing.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "Autoplay.h"
#include "HeadlessGame.h"
#include "engine/assets/Resources.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "game/GameScene.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyAttackAndDefence.h"
#include "game/core/GameStore.h"
#include "game/level/CameraRoomController.h"
#include "game/ui/GamePlayScreen.h"
#include "game/ui/PlayAreaBands.h"
#include "game/ui/ThreatMarkers.h"

namespace {

struct Tally {
    long shots = 0;
    long inView = 0;
    long marked = 0;
    double seconds = 0.0;
    std::string summary;
};

// The uncovered band as the overlay reports it; the whole output before a level is up.
engine::Rect Visible_Band() {
    if (game::GamePlayScreen* screen = game::GamePlayScreen::Inst())
        if (const auto* bands = screen->GetComponent<game::PlayAreaBands>()) return bands->Visible();
    return {0.0f, 0.0f, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

bool Marked(const game::Enemy& enemy) {
    const game::GamePlayScreen* screen = game::GamePlayScreen::Inst();
    const auto* markers = screen ? screen->GetComponent<game::ThreatMarkers>() : nullptr;
    return markers && markers->Is_Marked(&enemy);
}

void Play(bool closeFraming, int levels, std::uint32_t seed, Tally& tally) {
    auto store = engine::KeyValueStore::OpenInMemory();
    game::GameStore::Attach(store.get());
    {
        engine::Scene scene;
        auto bot = std::make_shared<app::Autoplay>(app::Autoplay::Mode::Game, levels);
        scene.GetOrAddSystem<engine::InputSystem>(scene).AddSource(bot);
        game::GameScene::Build();
        if (closeFraming)
            if (game::CameraRoomController* room = game::CameraRoomController::inst.Get())
                if (engine::CameraFollow* follow = room->cameraFollow.Get()) follow->minViewWidth = 0.0f;
        engine::HeadlessRunner runner(scene, engine::HeadlessRunner::kDefaultFrameTime, seed);
        // An enemy's fire timer drops back to zero in the step it fires. Only enemies of the
        // frame before are compared: a later enemy may live at a gone one's address.
        std::unordered_map<const game::EnemyAttackAndDefence*, float> timers;
        while (!bot->finished()) {
            runner.Frames(1);
            const engine::Camera* camera = engine::Camera::main();
            const engine::Rect band = Visible_Band();
            std::unordered_map<const game::EnemyAttackAndDefence*, float> now;
            for (const auto& entry : game::Enemy::enemy_list) {
                const game::Enemy* enemy = entry.Get();
                const game::EnemyAttackAndDefence* attack = enemy ? enemy->enemyAttack.Get() : nullptr;
                if (!attack) continue;
                now[attack] = attack->tempTime;
                const auto before = timers.find(attack);
                const bool fired = before != timers.end() && attack->tempTime < before->second;
                if (!fired || !camera) continue;
                ++tally.shots;
                const engine::Vector3 p = camera->WorldToScreenPoint(enemy->transform()->position());
                if (band.Contains({p.x, p.y}))
                    ++tally.inView;
                else if (Marked(*enemy))
                    ++tally.marked;
            }
            timers = std::move(now);
        }
        tally.seconds += scene.clock().time;
        tally.summary = bot->report().Summary_Line(scene.clock().time);
        scene.SendApplicationQuit();
    }
    engine::Resources::Unload();
    game::GameStore::Attach(nullptr);
}

}  // namespace

// Arguments: levels per run (default 10), seeds (default 5). The assets folder: $ZANDREL_ASSETS,
// else ./assets (scripts/bench runs from the source tree).
int main(int argc, char** argv) {
    const int levels = argc > 1 ? std::atoi(argv[1]) : 10;
    const int seeds = argc > 2 ? std::atoi(argv[2]) : 5;
    if (levels < 1 || seeds < 1) {
        std::fprintf(stderr, "usage: readability_bench [LEVELS [SEEDS]]\n");
        return 2;
    }
    bench::Set_Up_Headless_Game(540, 960);

    std::printf("enemy shots on a 540 x 960 window, %d levels from a fresh save, seeds 1..%d\n", levels, seeds);
    std::printf("%-26s %8s %10s %12s %10s\n", "framing", "shots", "in view", "off, marked", "off, none");
    for (const bool close : {true, false}) {
        Tally tally;
        for (int seed = 1; seed <= seeds; ++seed) {
            Play(close, levels, static_cast<std::uint32_t>(seed), tally);
            std::printf("  %s seed %d: %s\n", close ? "close" : "game", seed, tally.summary.c_str());
        }
        const double n = tally.shots > 0 ? static_cast<double>(tally.shots) : 1.0;
        const long unmarked = tally.shots - tally.inView - tally.marked;
        std::printf("%-26s %8ld %9.1f%% %11.1f%% %9.1f%%\n", close ? "close (20 units high)" : "game (47.5 units wide)",
                    tally.shots, 100.0 * tally.inView / n, 100.0 * tally.marked / n, 100.0 * unmarked / n);
    }
    return 0;
}
