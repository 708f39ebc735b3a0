// The zandrel executable: parses flags, opens the saved game, builds the scene and runs it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "engine/assets/Resources.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/KeyValueStore.h"

namespace {

std::string AssetsDir(const app::Options& options) {
    if (options.assetsDir) return *options.assetsDir;
    if (const char* fromEnvironment = std::getenv("ZANDREL_ASSETS")) return fromEnvironment;
    return ZANDREL_DEFAULT_ASSETS;
}

int RunHeadless(engine::Scene& scene, const app::Options& options) {
    engine::HeadlessRunner runner(scene, engine::HeadlessRunner::kDefaultFrameTime, options.seed);
    const int frames = options.frames.value_or(600);
    runner.Frames(frames);
    engine::Log::Info("ran ", runner.FramesRun(), " frames (", scene.clock().time, " s of game time)");
    return 0;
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
    if (!options.headless) {
        std::fprintf(stderr, "zandrel: this build runs headless only; pass --headless\n");
        return 2;
    }

    engine::Resources::SetRoot(AssetsDir(options));
    auto store = engine::KeyValueStore::Open(engine::KeyValueStore::ResolveDataDir(options.dataDir));
    int status = 0;
    {
        engine::Scene scene;
        status = RunHeadless(scene, options);
        scene.SendApplicationQuit();
    }
    store->Save();
    return status;
}
