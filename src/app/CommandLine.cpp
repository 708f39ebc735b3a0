#include "CommandLine.h"

#include <charconv>
#include <limits>

namespace app {
namespace {

template <class Int>
bool ParseNumber(const std::string& text, Int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::string Usage() {
    return "usage: zandrel [options]\n"
           "  --headless          run without a window at a fixed frame time\n"
           "  --frames N          stop after N frames (headless)\n"
           "  --seed S            seed of the random source (default 1)\n"
           "  --data-dir DIR      where the saved game lives (else $ZANDREL_DATA_DIR,\n"
           "                      else $XDG_DATA_HOME/zandrel, else ~/.local/share/zandrel)\n"
           "  --assets DIR        the assets folder (else $ZANDREL_ASSETS, else the built-in path)\n"
           "  --help              this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    Options& o = result.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= arguments.size()) {
                result.error = flag + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--help" || flag == "-h") {
            o.showHelp = true;
        } else if (flag == "--frames") {
            const std::string* v = value();
            if (!v) return result;
            int frames = 0;
            if (!ParseNumber(*v, frames) || frames < 0) {
                result.error = "--frames takes a whole number of frames, not '" + *v + "'";
                return result;
            }
            o.frames = frames;
        } else if (flag == "--seed") {
            const std::string* v = value();
            if (!v) return result;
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
        } else {
            result.error = "unknown option '" + flag + "'";
            return result;
        }
    }
    return result;
}

}  // namespace app
