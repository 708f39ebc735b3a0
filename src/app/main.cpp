// The zandrel executable: parses flags, opens the saved game, builds the scene and runs it in
// a window, or headless at a fixed frame time.
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Arena.h"
#include "Autoplay.h"
#include "CommandLine.h"
#include "DemoScene.h"
#include "LevelViewer.h"
#include "LocalServices.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/debug/NavDebugLines.h"
#include "engine/debug/PhysicsDebugLines.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/input/SdlEventSource.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataDirectoryLock.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/notifications/DesktopNotificationService.h"
#include "engine/platform/web/DownloadCache.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/SoftwareWindowDevice.h"
#include "engine/ui/UiAnimationBindings.h"
#include "game/ContentCheck.h"
#include "game/GameScene.h"
#include "game/core/EventLog.h"
#include "game/core/GameClock.h"
#include "game/core/GameStore.h"
#include "game/level/MapChoiceText.h"
#include "game/level/MapDecider.h"
#include "game/ui/Clipboard.h"

namespace {

volatile std::sig_atomic_t terminationSignal = 0;

void OnTerminationSignal(int signal) {
    terminationSignal = signal;
}

// The game's own quit (the exit popup) or SIGTERM/SIGINT: both end the loop so the quit
// handlers run and the save reaches the store.
bool QuitWanted() {
    return engine::Application::IsQuitRequested() || terminationSignal != 0;
}

void BuildScene(const app::Options& options) {
    if (options.viewLevel)
        app::LevelViewer::Build_Scene(*options.viewLevel);
    else if (options.arena)
        app::Arena::Build_Scene(*options.arena, options.arenaEnemies);
    else if (options.demo)
        app::BuildDemoScene();
    else
        game::GameScene::Build();
}

// Minimised or without focus (once it has had focus) the game is in the background, as a
// phone app whose player switched away.
class BackgroundWatch {
  public:
    void Check(SDL_Window* window, engine::Scene& scene) {
        const Uint32 flags = SDL_GetWindowFlags(window);
        const bool focused = (flags & SDL_WINDOW_INPUT_FOCUS) != 0;
        hadFocus_ = hadFocus_ || focused;
        const bool background = (flags & SDL_WINDOW_MINIMIZED) != 0 || (hadFocus_ && !focused);
        if (background == background_) return;
        background_ = background;
        scene.SendApplicationPause(background);
    }

  private:
    bool hadFocus_ = false;
    bool background_ = false;
};

std::string AssetsDir(const app::Options& options) {
    if (options.assetsDir) return *options.assetsDir;
    if (const char* fromEnvironment = std::getenv("ZANDREL_ASSETS")) return fromEnvironment;
    return ZANDREL_DEFAULT_ASSETS;
}

// The script named on the command line, fed into the scene's input; false when it is unreadable.
bool AttachScript(engine::Scene& scene, const app::Options& options,
                  std::shared_ptr<engine::InputScript>& script) {
    if (!options.scriptFile) return true;
    std::string error;
    auto loaded = engine::InputScript::Load(*options.scriptFile, error);
    if (!loaded) {
        std::fprintf(stderr, "zandrel: %s\n", error.c_str());
        return false;
    }
    script = std::make_shared<engine::InputScript>(std::move(*loaded));
    scene.GetOrAddSystem<engine::InputSystem>(scene).AddSource(script);
    return true;
}

// Takes the --screenshot picture once game time reaches --at; true once it is written.
class ScreenshotDue {
  public:
    explicit ScreenshotDue(const app::Options& options) : options_(options) {}
    bool wanted() const { return options_.screenshotFile.has_value(); }
    bool done() const { return done_; }
    void Check(const engine::Scene& scene, engine::RenderDevice& device) {
        if (!wanted() || done_ || scene.clock().time + engine::Clock::kDueTolerance < options_.screenshotAt)
            return;
        done_ = true;
        if (engine::Screenshot::Write(device, *options_.screenshotFile))
            engine::Log::Info("screenshot written to ", *options_.screenshotFile);
    }

  private:
    const app::Options& options_;
    bool done_ = false;
};

// Collider outlines, navmesh edges and agent paths on the render system's debug overlay
// (F1 toggles it; --debug-overlay starts with it shown).
void AttachDebugOverlay(engine::Scene& scene, const app::Options& options) {
    engine::DebugOverlay& overlay = scene.GetOrAddSystem<engine::RenderSystem>().debugOverlay();
    engine::PhysicsDebugLines::AddTo(overlay, scene);
    engine::NavDebugLines::AddTo(overlay, scene);
    overlay.SetVisible(options.debugOverlay);
}

// The bot of --autoplay, fed into the scene's input like any other source; null without the flag.
std::shared_ptr<app::Autoplay> AttachAutoplay(engine::Scene& scene, const app::Options& options) {
    if (!options.autoplay) return nullptr;
    const auto mode = options.arena ? app::Autoplay::Mode::Arena : app::Autoplay::Mode::Game;
    auto autoplay =
        std::make_shared<app::Autoplay>(mode, app::AutoplayGoal::From(options.levels, options.untilLevel));
    scene.GetOrAddSystem<engine::InputSystem>(scene).AddSource(autoplay);
    return autoplay;
}

int RunHeadless(engine::Scene& scene, const app::Options& options,
                const std::shared_ptr<app::Autoplay>& autoplay) {
    engine::Screen::SetSize(options.windowWidth, options.windowHeight);
    std::shared_ptr<engine::InputScript> script;
    scene.GetOrAddSystem<engine::InputSystem>(scene);
    if (!AttachScript(scene, options, script)) return 2;
    BuildScene(options);

    ScreenshotDue screenshot(options);
    std::unique_ptr<engine::SoftwareRenderDevice> device;
    if (screenshot.wanted()) {
        device = std::make_unique<engine::SoftwareRenderDevice>(options.windowWidth, options.windowHeight);
        scene.GetOrAddSystem<engine::RenderSystem>().SetDevice(device.get());
        AttachDebugOverlay(scene, options);
    }
    engine::HeadlessRunner runner(scene, engine::HeadlessRunner::kDefaultFrameTime, options.seed);
    if (device) runner.SetAfterFrame([&] { screenshot.Check(scene, *device); });
    if (autoplay) {
        // The bot calls a held-up level off by itself; --frames may end the run sooner.
        const int limit = options.frames.value_or(std::numeric_limits<int>::max());
        if (!runner.RunUntil([&] { return autoplay->finished() || QuitWanted(); }, limit))
            engine::Log::Warning("autoplay: the run ended before its levels did");
    } else if (options.frames) {
        runner.RunUntil(QuitWanted, *options.frames);
    } else if (screenshot.wanted()) {
        const int limit = static_cast<int>(options.screenshotAt / runner.FrameTime()) + 2;
        runner.RunUntil([&] { return screenshot.done() || QuitWanted(); }, limit);
    } else if (script) {
        const double seconds = script->endTime() + 0.5;
        runner.RunUntil(QuitWanted, static_cast<int>(std::ceil(seconds / runner.FrameTime())));
    } else {
        runner.RunUntil(QuitWanted, 600);
    }
    engine::Log::Info("ran ", runner.FramesRun(), " frames (", scene.clock().time, " s of game time)");
    if (screenshot.wanted() && !screenshot.done()) {
        engine::Log::Error("the run ended before the screenshot time");
        return 1;
    }
    return 0;
}

// Refresh rate of the window's display, for pacing when the renderer cannot wait for vsync.
int DisplayRefreshRate(SDL_Window* window) {
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

struct WindowDevice {
    std::unique_ptr<engine::RenderDevice> device;
    bool vsync = false;  // presenting waits for the display
};

// The GPU when the system has one; otherwise our own rasterizer onto the window's surface,
// which draws rotated sprites far faster than SDL's software renderer.
WindowDevice OpenWindowDevice(SDL_Window* window) {
    if (auto accelerated = engine::SdlRenderDevice::ForWindow(
            window, engine::SdlRenderDevice::Kind::Accelerated, true, /*softwareFallback=*/false)) {
        engine::Log::Info("drawing with the ", accelerated->rendererName(), " renderer");
        return {std::move(accelerated), true};
    }
    engine::Log::Info("no accelerated renderer: drawing in software onto the window");
    return {engine::SoftwareWindowDevice::ForWindow(window), false};
}

int RunWindowed(engine::Scene& scene, const app::Options& options,
                const std::shared_ptr<app::Autoplay>& autoplay) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "zandrel: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    SDL_Window* window =
        SDL_CreateWindow("Zandrel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.windowWidth,
                         options.windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "zandrel: cannot open a window: %s (try --headless)\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    int status = 0;
    {
        WindowDevice windowDevice = OpenWindowDevice(window);
        engine::RenderDevice* device = windowDevice.device.get();
        if (!device) {
            status = 1;
        } else {
            auto events = std::make_shared<engine::SdlEventSource>(window);
            scene.GetOrAddSystem<engine::InputSystem>(scene).AddSource(events);
            std::shared_ptr<engine::InputScript> script;
            if (!AttachScript(scene, options, script)) status = 2;
            BuildScene(options);
            scene.GetOrAddSystem<engine::RenderSystem>().SetDevice(device);
            AttachDebugOverlay(scene, options);

            ScreenshotDue screenshot(options);
            const auto framePeriod = std::chrono::duration<double>(1.0 / DisplayRefreshRate(window));
            auto last = std::chrono::steady_clock::now();
            int shots = 0;
            BackgroundWatch background;
            while (status == 0 && !events->quitRequested() && !QuitWanted()) {
                const auto now = std::chrono::steady_clock::now();
                scene.Tick(static_cast<float>(std::chrono::duration<double>(now - last).count()));
                last = now;
                background.Check(window, scene);
                screenshot.Check(scene, *device);
                if (engine::Input::GetKeyDown(engine::KeyCode::F12)) {
                    const std::string file = "zandrel-" + std::to_string(++shots) + ".png";
                    if (engine::Screenshot::Write(*device, file))
                        engine::Log::Info("screenshot written to ", file);
                }
                device->Present();
                if (screenshot.done() || (options.frames && scene.clock().frameCount >= *options.frames))
                    break;
                if (autoplay && autoplay->finished()) break;
                // Software rendering has no vsync to wait on: pace to the display instead.
                if (!windowDevice.vsync) {
                    const auto spent = std::chrono::steady_clock::now() - now;
                    if (spent < framePeriod)
                        SDL_Delay(static_cast<Uint32>(
                            std::chrono::duration<double, std::milli>(framePeriod - spent).count()));
                }
            }
            // The device goes before the window; the scene (and its renderers) stays until main ends it.
            scene.GetOrAddSystem<engine::RenderSystem>().SetDevice(nullptr);
        }
    }
    SDL_DestroyWindow(window);
    IMG_Quit();
    SDL_Quit();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "zandrel: %s\n%s", parsed.error.c_str(), app::Usage().c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.showHelp) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }
    if (const std::string problem = app::CheckPaths(options); !problem.empty()) {
        std::fprintf(stderr, "zandrel: %s\n", problem.c_str());
        return 2;
    }

    engine::Resources::SetRoot(AssetsDir(options));
    if (options.mapChoice) {
        engine::Random::InitState(options.seed);
        const int level = *options.mapChoice;
        const auto choice = game::MapDecider::Choose_Map(level, game::MapDecider::Total_Map_Count());
        std::puts(game::MapChoiceText::Describe(level, choice).c_str());
        return 0;
    }
    if (!options.demo) {
        const std::vector<game::ContentCheck::Problem> problems = game::ContentCheck::Run();
        for (const game::ContentCheck::Problem& problem : problems)
            if (problem.fatal)
                engine::Log::Error(problem.Line());
            else
                engine::Log::Warning(problem.Line());
        if (game::ContentCheck::AnyFatal(problems)) {
            std::fprintf(stderr,
                         "zandrel: the game's content under %s is damaged (see above); it cannot start\n",
                         engine::Resources::Root().c_str());
            return 1;
        }
    }
    // A headless run has no one listening: the silent driver keeps sounds timed without a device.
    if (options.headless) setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::UiAnimationBindings::RegisterPresentationBindings();
    // Sharing on the desktop puts the text on the clipboard.
    game::Clipboard::SetWriter(
        [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
    const auto dataDir = engine::KeyValueStore::ResolveDataDir(options.dataDir);
    // Held until main returns: a second copy on the same folder would write over this one's save.
    const engine::DataDirectoryLock dataLock = engine::DataDirectoryLock::Acquire(dataDir);
    if (dataLock.outcome() == engine::DataDirectoryLock::Outcome::HeldElsewhere) {
        std::fprintf(stderr, "zandrel: %s; close it first\n", dataLock.problem().c_str());
        return 1;
    }
    if (dataLock.outcome() == engine::DataDirectoryLock::Outcome::Unavailable)
        engine::Log::Warning("data folder not locked: ", dataLock.problem());
    auto store = engine::KeyValueStore::Open(dataDir);
    // Downloaded files (the more-games icons) live next to the save.
    engine::DownloadCache::SetDataDirectory(dataDir);
    game::GameStore::Attach(store.get());
    if (options.now) {
        const auto start = game::GameClock::ParseIso(*options.now);
        if (!start) {
            std::fprintf(stderr, "zandrel: --now names no such moment: '%s'\n", options.now->c_str());
            return 2;
        }
        game::GameClock::SetNow(*start);
    }
    if (options.offline)
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    engine::DesktopNotificationService notifications(*store, [] { return game::GameClock::Now(); });
    notifications.SetBlocked(options.blockNotifications);
    if (options.listNotifications) {
        for (const std::string& line : notifications.DescribeEntries())
            std::puts(line.c_str());
        return 0;
    }
    engine::NotificationService::Install(&notifications);
    // The bot's run reads as the event log on standard output unless it is sent elsewhere.
    const std::optional<std::string> eventsTarget = options.eventsFile ? options.eventsFile
                                                    : options.autoplay ? std::optional<std::string>("-")
                                                                       : std::nullopt;
    if (eventsTarget && !game::EventLog::Open(*eventsTarget)) return 2;
    std::signal(SIGTERM, OnTerminationSignal);
    std::signal(SIGINT, OnTerminationSignal);
    int status = 0;
    std::string autoplaySummary;
    {
        engine::Scene scene;
        app::InstallLocalAdNetworks(scene, options);
        app::InstallLocalStore(scene, options, *store);
        const std::shared_ptr<app::Autoplay> autoplay = AttachAutoplay(scene, options);
        status =
            options.headless ? RunHeadless(scene, options, autoplay) : RunWindowed(scene, options, autoplay);
        if (autoplay) autoplaySummary = autoplay->report().Summary_Line(scene.clock().time);
        // Closing the window quits the way the platform's quit does.
        scene.SendApplicationQuit();
    }
    // After the quit handlers and the scene's sources are gone, so nothing plays into a closed mixer.
    engine::AudioSystem::Close();
    engine::NotificationService::Install(nullptr);
    store->Save();
    // Built templates go before the statics do: the template store cannot tear them down at exit.
    engine::Resources::Unload();
    game::GameStore::Attach(nullptr);
    if (game::EventLog::WriteFailed()) status = 2;
    game::EventLog::Close();
    // The summary comes last, after the quit's own events.
    if (!autoplaySummary.empty()) std::puts(autoplaySummary.c_str());
    return status;
}
