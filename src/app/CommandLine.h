#pragma once
// The game's command-line flags. Unknown flags and bad values are errors with a message,
// never silently ignored: a typo in a test script should fail loudly.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Past these the run cannot work: a window side the renderer cannot allocate, game time that
// takes hours of headless frames, a bot run whose frame budget no longer fits a count.
inline constexpr int kMaxWindowSide = 8192;
inline constexpr double kMaxGameSeconds = 3600.0;  // an hour; input scripts keep the same bound
inline constexpr int kMaxAutoplayLevels = 1000;

// How the desktop's simulated ad networks answer: never fill, always fill, or unreliably.
enum class AdsMode { None, Always, Flaky };
// How the desktop's local purchase store answers: as the player chooses on its payment sheet,
// every payment declined, every sheet cancelled, or slowly (time to quit mid-payment).
enum class StoreMode { Normal, Fail, Cancel, Slow };

struct Options {
    bool headless = false;
    std::optional<int> frames;
    std::uint32_t seed = 1;
    std::optional<std::string> dataDir;
    std::optional<std::string> assetsDir;
    std::optional<std::string> screenshotFile;
    double screenshotAt = 0.0;  // seconds of game time
    std::optional<std::string> scriptFile;
    bool demo = false;                      // the engine demo room instead of the game
    std::optional<std::string> now;         // "YYYY-MM-DD HH:MM:SS": the game's clock starts there
    std::optional<std::string> eventsFile;  // JSON line per game event; "-" is standard output
    bool debugOverlay = false;
    std::optional<int> mapChoice;   // print what this level number plays, then exit
    std::optional<int> viewLevel;   // show the built level of this level number
    std::optional<int> arena;       // try combat on the map of this level number
    int arenaEnemies = 4;           // enemies in that arena
    bool autoplay = false;          // the bot plays, through the same input a player gives
    std::optional<int> levels;      // attempts the bot plays, won or lost (default 1; arena fights: one)
    std::optional<int> untilLevel;  // the bot plays until the game's level number reaches this
    AdsMode ads = AdsMode::Always;
    StoreMode store = StoreMode::Normal;
    bool offline = false;             // the device reports no network: ads and web requests fail
    bool listNotifications = false;   // print the scheduled reminders, then exit
    bool blockNotifications = false;  // the user refuses the game's notifications
    int windowWidth = 540;
    int windowHeight = 960;
    bool showHelp = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is good
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
// What the flags name on disk: the assets folder, the script file, the event log target.
// An empty text when all can be used, else the message.
std::string CheckPaths(const Options& options);
std::string Usage();

}  // namespace app
