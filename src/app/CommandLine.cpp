/*
 * Turns the argument list into Options in one pass and stops at the first problem, which it
 * reports as text in ParseResult::error. The small parsers above ParseCommandLine accept a value
 * only if the whole text fits, and the flags that need autoplay or exclude it are compared after
 * the loop. CheckPaths is a separate step that looks at the disk, so parsing itself touches no
 * files. Callers must look at the error before the options, because options read ahead of a
 * failure stay set.
 */
#include "CommandLine.h"

#include <charconv>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace app {
namespace {

// Succeeds only when the number uses up the whole text: "12abc", " 12", "+12" and an empty text
// all fail, as does a value too large for the type. The output may already have been written when
// it fails, as with the 12 of "12abc".
template <class Int>
bool ParseNumber(const std::string& text, Int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    // Splits at the first x, so "540x960" gives 540 and 960. In "5x4x3" the second part is "4x3",
    // which ParseNumber refuses, and "540x" leaves an empty height, which fails too.
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0 && width <= kMaxWindowSide && height <= kMaxWindowSide;
}

// std::stod throws on text without a number and on values out of range, and both become a plain
// false here.
bool ParseSeconds(const std::string& text, double& out) {
    std::size_t used = 0;
    try {
        out = std::stod(text, &used);
    } catch (const std::exception&) {
        return false;
    }
    // The count of used characters catches trailing text such as "12s". Written this way round,
    // the range test also refuses NaN, since both comparisons are false for it.
    return used == text.size() && out >= 0.0 && out <= kMaxGameSeconds;
}

// The shape only; whether the day exists is the game clock's to say.
bool LooksLikeDateTime(const std::string& text) {
    // A 9 in the pattern stands for any digit, and the other characters must match exactly. So
    // "2024-13-45 99:99:99" passes here, while "2024-1-05 10:00:00" fails on its length. The
    // length test comes first because the loop indexes both texts with the same i.
    static constexpr std::string_view kShape = "9999-99-99 99:99:99";
    if (text.size() != kShape.size()) return false;
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == '9' ? !digit : text[i] != kShape[i]) return false;
    }
    return true;
}

}  // namespace

// One long literal joined from adjacent strings. Defaults named here, such as seed 1, 4 enemies
// and 540x960, are set in Options, and nothing ties the two together, so a change to one needs a
// change to the other.
std::string Usage() {
    return "usage: zandrel [options]\n"
           "  --headless          run without a window at a fixed frame time\n"
           "  --frames N          stop after N frames (headless)\n"
           "  --seed S            seed of the random source (default 1)\n"
           "  --data-dir DIR      where the saved game lives (else $ZANDREL_DATA_DIR,\n"
           "                      else $XDG_DATA_HOME/zandrel, else ~/.local/share/zandrel)\n"
           "  --assets DIR        the assets folder (else $ZANDREL_ASSETS, else the built-in path)\n"
           "  --screenshot FILE   write the frame at --at to FILE (PNG), then exit\n"
           "  --at SECONDS        game time of the screenshot (default 0: the first frame)\n"
           "  --script FILE       play scripted taps, drags and keys (see README)\n"
           "  --debug-overlay     start with the debug overlay shown (F1 toggles it)\n"
           "  --demo              show the engine demo room instead of the game\n"
           "  --now \"YYYY-MM-DD HH:MM:SS\"  start the game's clock at that local time\n"
           "  --events FILE       write one JSON line per game event to FILE (- for stdout)\n"
           "  --map-choice L      print as one JSON line what level number L plays, then exit\n"
           "  --view-level L      show the built level of level number L with its debug overlay\n"
           "  --arena L           fight on the map of level number L: the hero and a few enemies\n"
           "  --enemies N         with --arena: how many enemies (default 4)\n"
           "  --autoplay          a bot plays through the real input path and prints the event log\n"
           "                      and a summary line (levels, won, lost, kills, coins, score)\n"
           "  --levels N          level attempts (won or lost) the bot plays before the run ends\n"
           "                      (default 1, or no limit with --until-level)\n"
           "  --until-level L     the bot plays until the level to play next is L\n"
           "  --ads MODE          simulated ads: none (never fill), always (default), flaky\n"
           "  --offline           the device has no network: ads and web requests fail\n"
           "  --store MODE        local purchase store: fail (payments declined), cancel (sheets cancelled), "
           "slow\n"
           "  --block-notifications  refuse the game's notifications, as a user who blocked them\n"
           "  --list-notifications   print the scheduled reminders, one JSON line each, then exit\n"
           "  --window WxH        window and offscreen size in pixels (default 540x960)\n"
           "  --help              this text\n";
}

// Expects the arguments without the program name, since the loop reads from index 0 and an unknown
// word is an error. When a flag is repeated, the last value stands.
ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    Options& o = result.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // A reference to the element itself, not to position i, so messages still name the flag
        // after value() has moved i on.
        const std::string& flag = arguments[i];
        // Takes the next argument and steps i past it, so the loop does not read it as a flag. The
        // value is accepted whatever it looks like, which lets "--events -" through. At the end of
        // the list it sets the error and returns null, so callers only have to return the result.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= arguments.size()) {
                result.error = flag + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--debug-overlay") {
            o.debugOverlay = true;
        } else if (flag == "--demo") {
            o.demo = true;
        } else if (flag == "--now") {
            const std::string* v = value();
            if (!v) return result;
            if (!LooksLikeDateTime(*v)) {
                result.error = "--now takes \"YYYY-MM-DD HH:MM:SS\", not '" + *v + "'";
                return result;
            }
            o.now = *v;
        } else if (flag == "--events") {
            const std::string* v = value();
            if (!v) return result;
            o.eventsFile = *v;
        } else if (flag == "--map-choice" || flag == "--view-level" || flag == "--arena") {
            const std::string* v = value();
            if (!v) return result;
            // The three flags share one check. The number goes into a local first, so the chosen
            // optional is filled only with a valid level.
            int level = 0;
            if (!ParseNumber(*v, level) || level < 1) {
                result.error = flag + " takes a level number (1 or more), not '" + *v + "'";
                return result;
            }
            (flag == "--map-choice" ? o.mapChoice : flag == "--arena" ? o.arena : o.viewLevel) = level;
        } else if (flag == "--enemies") {
            const std::string* v = value();
            if (!v) return result;
            // Parsed straight into the option, which already holds a default; a refused value may
            // leave it changed, but then the error is set as well.
            if (!ParseNumber(*v, o.arenaEnemies) || o.arenaEnemies < 1) {
                result.error = "--enemies takes a number of enemies (1 or more), not '" + *v + "'";
                return result;
            }
        } else if (flag == "--autoplay") {
            o.autoplay = true;
        } else if (flag == "--levels") {
            const std::string* v = value();
            if (!v) return result;
            int levels = 0;
            // The upper bound matters as much as the lower: the frame budget of a bot run has to
            // fit a count.
            if (!ParseNumber(*v, levels) || levels < 1 || levels > kMaxAutoplayLevels) {
                result.error = "--levels takes a number of levels (1 to " +
                               std::to_string(kMaxAutoplayLevels) + "), not '" + *v + "'";
                return result;
            }
            o.levels = levels;
        } else if (flag == "--until-level") {
            const std::string* v = value();
            if (!v) return result;
            int level = 0;
            if (!ParseNumber(*v, level) || level < 2) {
                result.error = "--until-level takes a level number (2 or more), not '" + *v + "'";
                return result;
            }
            o.untilLevel = level;
        } else if (flag == "--help" || flag == "-h") {
            // Help does not end the parsing, so a bad flag after it still yields an error, with
            // showHelp set as well.
            o.showHelp = true;
        } else if (flag == "--frames") {
            const std::string* v = value();
            if (!v) return result;
            // Zero is allowed and differs from leaving the flag out, because frames is an
            // optional.
            int frames = 0;
            if (!ParseNumber(*v, frames) || frames < 0) {
                result.error = "--frames takes a whole number of frames, not '" + *v + "'";
                return result;
            }
            o.frames = frames;
        } else if (flag == "--seed") {
            const std::string* v = value();
            if (!v) return result;
            // No range check is needed: the seed is an unsigned 32-bit number, so "-1" and
            // 4294967296 are already refused by ParseNumber.
            if (!ParseNumber(*v, o.seed)) {
                result.error = "--seed takes a whole number, not '" + *v + "'";
                return result;
            }
        } else if (flag == "--data-dir") {
            const std::string* v = value();
            if (!v) return result;
            o.dataDir = *v;
        } else if (flag == "--assets") {
            const std::string* v = value();
            if (!v) return result;
            o.assetsDir = *v;
        } else if (flag == "--screenshot") {
            const std::string* v = value();
            if (!v) return result;
            o.screenshotFile = *v;
        } else if (flag == "--at") {
            const std::string* v = value();
            if (!v) return result;
            if (!ParseSeconds(*v, o.screenshotAt)) {
                result.error = "--at takes seconds of game time (0 to " +
                               std::to_string(static_cast<int>(kMaxGameSeconds)) + "), not '" + *v + "'";
                return result;
            }
        } else if (flag == "--script") {
            const std::string* v = value();
            if (!v) return result;
            o.scriptFile = *v;
        } else if (flag == "--ads") {
            const std::string* v = value();
            if (!v) return result;
            // The modes must match exactly, in lower case. Any other word is an error, so a
            // misspelt mode cannot quietly run with the default.
            if (*v == "none") {
                o.ads = AdsMode::None;
            } else if (*v == "always") {
                o.ads = AdsMode::Always;
            } else if (*v == "flaky") {
                o.ads = AdsMode::Flaky;
            } else {
                result.error = "--ads takes none, always or flaky, not '" + *v + "'";
                return result;
            }
        } else if (flag == "--store") {
            const std::string* v = value();
            if (!v) return result;
            // StoreMode::Normal has no word of its own; it is what remains when the flag is left
            // out.
            if (*v == "fail") {
                o.store = StoreMode::Fail;
            } else if (*v == "cancel") {
                o.store = StoreMode::Cancel;
            } else if (*v == "slow") {
                o.store = StoreMode::Slow;
            } else {
                result.error = "--store takes fail, cancel or slow, not '" + *v + "'";
                return result;
            }
        } else if (flag == "--offline") {
            o.offline = true;
        } else if (flag == "--block-notifications") {
            o.blockNotifications = true;
        } else if (flag == "--list-notifications") {
            o.listNotifications = true;
        } else if (flag == "--window") {
            const std::string* v = value();
            if (!v) return result;
            if (!ParseSize(*v, o.windowWidth, o.windowHeight)) {
                result.error = "--window takes WIDTHxHEIGHT in pixels (each 1 to " +
                               std::to_string(kMaxWindowSide) + "), not '" + *v + "'";
                return result;
            }
        } else {
            result.error = "unknown option '" + flag + "'";
            return result;
        }
    }
    // Checked after the loop so that the order of flags does not matter: "--levels 3 --autoplay"
    // is as good as the reverse. When both limits are given without autoplay, the message names
    // --levels.
    if (!o.autoplay && (o.levels || o.untilLevel)) {
        result.error = std::string(o.levels ? "--levels" : "--until-level") + " is for --autoplay";
        return result;
    }
    // An arena is a single fight, so a limit on attempts or levels has nothing to count there.
    if (o.autoplay && o.arena && (o.levels || o.untilLevel)) {
        result.error = "--autoplay in an --arena fights one level; leave out --levels and --until-level";
        return result;
    }
    // An arena is missing from this test on purpose, as the bot may fight in one. The optionals
    // are tested for being set, not for their value.
    if (o.autoplay && (o.demo || o.viewLevel || o.scriptFile)) {
        result.error = "--autoplay plays the game or an --arena, not --demo, --view-level or a --script";
        return result;
    }
    return result;
}

// Reports the first problem only. The output and data folders named by other flags are not looked
// at here.
std::string CheckPaths(const Options& options) {
    namespace fs = std::filesystem;
    // Passing an error code picks the overloads that do not throw. A failed query then reads as
    // false: for the assets and the script that produces the message, for the event log it lets
    // the path through.
    std::error_code error;
    if (options.assetsDir && !fs::is_directory(*options.assetsDir, error))
        return "--assets names no folder: '" + *options.assetsDir + "'";
    if (options.scriptFile && !fs::is_regular_file(*options.scriptFile, error))
        return "--script names no file: '" + *options.scriptFile + "'";
    // A log file that does not exist yet is fine; only a folder is refused. "-" means standard
    // output, so the disk is not asked about it.
    if (options.eventsFile && *options.eventsFile != "-" && fs::is_directory(*options.eventsFile, error))
        return "--events names a folder: '" + *options.eventsFile + "'";
    return {};
}

}  // namespace app
