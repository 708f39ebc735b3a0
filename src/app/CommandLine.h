#pragma once
// The game's command-line flags. Unknown flags and bad values are errors with a message,
// never silently ignored: a typo in a test script should fail loudly.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::optional<int> frames;
    std::uint32_t seed = 1;
    std::optional<std::string> dataDir;
    std::optional<std::string> assetsDir;
    std::optional<std::string> screenshotFile;
    double screenshotAt = 0.0;  // seconds of game time
    std::optional<std::string> scriptFile;
    int windowWidth = 540;
    int windowHeight = 960;
    bool showHelp = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is good
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string Usage();

}  // namespace app
