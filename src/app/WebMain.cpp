// The browser's zandrel: the same game as the desktop's, run one frame per animation frame of
// the page (the browser calls us; nothing may block). The saved game waits for IndexedDB to
// hand back the folder it lives in, so the first frames only wait for that.
#include <SDL.h>
#include <SDL_image.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Arena.h"
#include "CommandLine.h"
#include "LocalServices.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlEventSource.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/browser/BrowserCanvasOutput.h"
#include "engine/platform/browser/BrowserNotificationService.h"
#include "engine/platform/browser/BrowserPage.h"
#include "engine/platform/browser/BrowserStorage.h"
#include "engine/platform/browser/DynamicResolution.h"
#include "engine/platform/web/DownloadCache.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SoftwareWindowDevice.h"
#include "engine/ui/UiAnimationBindings.h"
#include "game/GameScene.h"
#include "game/core/EventLog.h"
#include "game/core/GameClock.h"
#include "game/core/GameStore.h"
#include "game/ui/Clipboard.h"

namespace {

constexpr const char* kSaveFolder = "/save";
constexpr const char* kAssetsFolder = "/assets";
// A frame after the page was hidden (or the tab throttled) must not jump the game ahead.
constexpr double kLongestFrameSeconds = 0.1;

// Everything the running game holds, alive from the first ready frame until the game quits.
struct Game {
    app::Options options;
    std::unique_ptr<engine::KeyValueStore> store;
    std::unique_ptr<engine::BrowserNotificationService> notifications;
    std::unique_ptr<engine::Scene> scene;
    SDL_Window* window = nullptr;
    std::unique_ptr<engine::RenderDevice> device;
    std::shared_ptr<engine::SdlEventSource> events;
    std::unique_ptr<engine::DynamicResolution> resolution;
    double lastFrameMs = 0.0;
    double lastWorkMs = 0.0;
    // The canvas's backing store (the pixels drawn) and the screen it was sized for.
    double deviceRatio = 0.0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    bool background = false;
    bool firstFrameShown = false;
    bool pinnedSharp = engine::BrowserPage::PinnedSharp();
    int pendingBackRelease = 0;
};

Game* running = nullptr;
bool finished = false;

void PushKey(SDL_Keycode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&event);
}

// The history back is the phone's back key: pressed now, released a frame later so the game
// sees it held for a frame like any key.
void FeedBackPresses(Game& game) {
    if (game.pendingBackRelease > 0 && --game.pendingBackRelease == 0) PushKey(SDLK_AC_BACK, false);
    if (game.pendingBackRelease == 0 && engine::BrowserPage::TakeBackPress()) {
        PushKey(SDLK_AC_BACK, true);
        game.pendingBackRelease = 1;
    }
}

// The canvas follows the page's layout; its backing store is the layout's size times the pixel
// ratio the frame time allows (the screen's own while frames keep up), and the page scales it
// onto the same place, so the game's layout never changes, only its sharpness.
void FollowLayout(Game& game) {
    int width = 0;
    int height = 0;
    engine::BrowserPage::CanvasSize(width, height);
    if (width <= 0 || height <= 0) return;
    const double deviceRatio = engine::BrowserPage::PixelRatio();
    // A new screen (the page moved to another display, or was zoomed) starts sharp again.
    if (!game.resolution || deviceRatio != game.deviceRatio) {
        game.deviceRatio = deviceRatio;
        game.resolution = std::make_unique<engine::DynamicResolution>(deviceRatio);
    }
    const double ratio = game.resolution->pixelRatio();
    const int pixelWidth = std::max(1, static_cast<int>(std::lround(width * ratio)));
    const int pixelHeight = std::max(1, static_cast<int>(std::lround(height * ratio)));
    if (pixelWidth == game.pixelWidth && pixelHeight == game.pixelHeight) return;
    game.pixelWidth = pixelWidth;
    game.pixelHeight = pixelHeight;
    engine::Log::Info("drawing the canvas at ", pixelWidth, "x", pixelHeight, " (", ratio,
                      " pixels per CSS pixel, the screen has ", deviceRatio, ")");
    if (game.window) SDL_SetWindowSize(game.window, pixelWidth, pixelHeight);
}

void FollowNetwork() {
    engine::Application::SetInternetReachability(
        engine::BrowserPage::IsOnline() ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                        : engine::NetworkReachability::NotReachable);
}

std::unique_ptr<engine::RenderDevice> OpenDevice(SDL_Window* window) {
    // On a GPU emulated on the CPU our own software drawing keeps its frame time more steadily
    // than WebGL, whose frames the browser reads back for its compositor.
    if (engine::BrowserPage::DrawsInSoftware()) {
        engine::Log::Info("no GPU behind WebGL: drawing in software onto the canvas");
        return engine::SoftwareWindowDevice::ForOutput(std::make_unique<engine::BrowserCanvasOutput>());
    }
    if (auto accelerated = engine::SdlRenderDevice::ForWindow(
            window, engine::SdlRenderDevice::Kind::Accelerated, true, /*softwareFallback=*/false)) {
        engine::Log::Info("drawing with the ", accelerated->rendererName(), " renderer");
        return accelerated;
    }
    engine::Log::Info("no WebGL: drawing in software onto the canvas");
    return engine::SoftwareWindowDevice::ForOutput(std::make_unique<engine::BrowserCanvasOutput>());
}

// The page going hidden is the phone's app going to the background: the game saves, the
// music stops and the save reaches IndexedDB before the browser may end the page.
void SetBackground(Game& game, bool background) {
    if (background == game.background) return;
    game.background = background;
    game.scene->SendApplicationPause(background);
    SDL_PauseAudio(background ? 1 : 0);
    if (background) {
        game.store->Save();
        engine::BrowserStorage::SyncNow();
    } else {
        game.lastFrameMs = emscripten_get_now();
    }
}

bool Start(Game& game) {
    const app::ParseResult parsed = app::ParseCommandLine(engine::BrowserPage::QueryArguments());
    if (!parsed.error.empty())
        std::fprintf(stderr, "zandrel: %s (the address's options are ignored)\n", parsed.error.c_str());
    if (parsed.error.empty()) game.options = parsed.options;
    const app::Options& options = game.options;

    engine::Resources::SetRoot(kAssetsFolder);
    engine::UiAnimationBindings::RegisterPresentationBindings();
    game::Clipboard::SetWriter([](const std::string& text) { return engine::BrowserPage::CopyText(text); });
    engine::Application::SetUrlOpener(
        [](const std::string& url) { return engine::BrowserPage::OpenUrl(url); });
    game.store = engine::KeyValueStore::Open(kSaveFolder);
    engine::DownloadCache::SetDataDirectory(kSaveFolder);
    game::GameStore::Attach(game.store.get());
    FollowNetwork();
    if (options.offline)
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // The reminders are kept as on the desktop and shown by the browser while the page is
    // open; a browser that refuses the site's notifications is the player who blocked them.
    game.notifications = std::make_unique<engine::BrowserNotificationService>(
        *game.store, [] { return game::GameClock::Now(); });
    game.notifications->SetBlocked(options.blockNotifications);
    engine::NotificationService::Install(game.notifications.get());
    // The event log goes to the console, one JSON line per event, as --events - does.
    game::EventLog::Open(options.eventsFile.value_or("-"));

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "zandrel: cannot start SDL: %s\n", SDL_GetError());
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    // The window is the canvas's backing store in pixels; the page sizes the canvas on screen.
    FollowLayout(game);
    game.window = SDL_CreateWindow("Zandrel", 0, 0, game.pixelWidth, game.pixelHeight, 0);
    if (!game.window) {
        std::fprintf(stderr, "zandrel: no canvas to draw on: %s\n", SDL_GetError());
        return false;
    }
    game.device = OpenDevice(game.window);
    if (!game.device) return false;

    game.scene = std::make_unique<engine::Scene>();
    engine::Scene& scene = *game.scene;
    app::InstallLocalAdNetworks(scene, options);
    app::InstallLocalStore(scene, options, *game.store);
    game.events = std::make_shared<engine::SdlEventSource>(game.window);
    scene.GetOrAddSystem<engine::InputSystem>(scene).AddSource(game.events);
    // An arena (?arena=L&enemies=N) is the fight alone, for measuring the frame rate.
    if (options.arena)
        app::Arena::Build_Scene(*options.arena, options.arenaEnemies);
    else
        game::GameScene::Build();
    scene.GetOrAddSystem<engine::RenderSystem>().SetDevice(game.device.get());
    game.lastFrameMs = emscripten_get_now();
    return true;
}

// The exit popup's YES: the quit handlers run and the save reaches IndexedDB before the page
// is left.
void Finish(Game& game) {
    game.scene->SendApplicationQuit();
    game.scene->GetOrAddSystem<engine::RenderSystem>().SetDevice(nullptr);
    game.scene.reset();
    engine::AudioSystem::Close();
    engine::NotificationService::Install(nullptr);
    game.store->Save();
    engine::Resources::Unload();
    game::GameStore::Attach(nullptr);
    game::EventLog::Close();
    game.device.reset();
    SDL_DestroyWindow(game.window);
    engine::BrowserStorage::SyncNow();
    emscripten_cancel_main_loop();
    engine::BrowserPage::Leave();
}

void Frame() {
    if (finished) return;
    if (!running) {
        if (!engine::BrowserStorage::Ready()) return;
        running = new Game();
        if (!Start(*running)) {
            finished = true;
            emscripten_cancel_main_loop();
            return;
        }
    }
    Game& game = *running;
    SetBackground(game, engine::BrowserPage::IsHidden());
    // In the background the game stands still, as a phone app's does.
    if (game.background) return;
    FollowLayout(game);
    FeedBackPresses(game);
    if (game.scene->clock().frameCount % 30 == 0) FollowNetwork();
    const double now = emscripten_get_now();
    if (!game.pinnedSharp && game.resolution->NoteFrame(now - game.lastFrameMs, game.lastWorkMs))
        FollowLayout(game);
    const double dt = std::min(kLongestFrameSeconds, (now - game.lastFrameMs) / 1000.0);
    game.lastFrameMs = now;
    game.scene->Tick(static_cast<float>(dt));
    game.device->Present();
    if (!game.firstFrameShown) {
        game.firstFrameShown = true;
        engine::BrowserPage::FirstFrameShown();
    }
    game.lastWorkMs = emscripten_get_now() - now;
    engine::BrowserPage::NoteFrameCost(game.lastWorkMs);
    engine::BrowserStorage::SyncIfChanged();
    if (engine::Application::IsQuitRequested() || game.events->quitRequested()) {
        finished = true;
        Finish(game);
    }
}

}  // namespace

// The page calls this when it goes hidden or shows again; hidden pages get no frames, so the
// background cannot wait for the next one.
extern "C" EMSCRIPTEN_KEEPALIVE void zandrel_page_visibility(int hidden) {
    if (running && !finished && running->scene) SetBackground(*running, hidden != 0);
}

int main() {
    engine::BrowserPage::Install();
    engine::BrowserStorage::Mount(kSaveFolder);
    // 0: at the browser's animation-frame pace; the loop never returns into main.
    emscripten_set_main_loop(Frame, 0, 0);
    return 0;
}
