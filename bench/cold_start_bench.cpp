// Cold start: the whole game process from exec to the end of its first frame headless
// (`zandrel --headless --frames 1`, a fresh save folder each run), beside a trivial SDL program
// that opens video and audio on the same dummy drivers, draws one frame in software and quits.
// The two run in turn, pair by pair, so a machine that speeds up or slows down during the
// measurement moves both; the ratio of each pair says how much the game adds on top of SDL.
// Prints the medians of wall time and the median ratio.
// Target: the game's first frame under 0.2 s.
//
//   cold_start_bench [ZANDREL [RUNS]]   (default build/release/src/app/zandrel, 11 runs)
#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kTrivialFlag = "--trivial-sdl-program";

// What every SDL game pays before its own work: both subsystems and one drawn frame.
int Trivial_Sdl_Program() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return 1;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer) {
        SDL_SetRenderDrawColor(renderer, 30, 30, 40, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        SDL_DestroyRenderer(renderer);
    }
    if (surface) SDL_FreeSurface(surface);
    SDL_Quit();
    return 0;
}

// Wall seconds of one run of argv, its output thrown away; negative when it failed.
double Run(const std::vector<std::string>& args) {
    const auto begin = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        std::vector<char*> argv;
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1.0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (argc > 1 && std::string(argv[1]) == kTrivialFlag) return Trivial_Sdl_Program();
    const std::string game = argc > 1 ? argv[1] : "build/release/src/app/zandrel";
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 11;
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");
    const std::filesystem::path saves = std::filesystem::temp_directory_path() / "zandrel-cold-start";

    std::vector<double> gameTimes, trivialTimes, ratios;
    for (int i = -1; i < runs; ++i) {  // the first pair warms the file cache and is not counted
        std::filesystem::remove_all(saves);
        const double g = Run({game, "--headless", "--frames", "1", "--data-dir", saves.string()});
        const double t = Run({self.string(), kTrivialFlag});
        if (g < 0.0 || t < 0.0) {
            std::fprintf(stderr, "cold_start_bench: a run of %s failed\n", g < 0.0 ? game.c_str() : "the SDL program");
            return 1;
        }
        if (i < 0) continue;
        gameTimes.push_back(g);
        trivialTimes.push_back(t);
        ratios.push_back(g / t);
    }
    std::filesystem::remove_all(saves);
    std::printf("cold start to the first frame headless, %d paired runs\n", runs);
    std::printf("  game: median %.3f s (target < 0.2 s)\n", Median(gameTimes));
    std::printf("  trivial SDL program: median %.3f s\n", Median(trivialTimes));
    std::printf("  game / trivial program: median ratio %.1f\n", Median(ratios));
    return 0;
}
