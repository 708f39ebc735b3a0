// zandrel_promoservice: serves the cross-promotion list and its icons on 127.0.0.1 until
// interrupted, for playing and testing the game's more-games popup without the internet.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "PromoService.h"

namespace {

// A signal handler may portably do little more than write a volatile sig_atomic_t, so OnStop just
// stores the number, and the loop in main notices it and shuts down.
volatile std::sig_atomic_t stopSignal = 0;
void OnStop(int signal) {
    stopSignal = signal;
}

const char* kUsage =
    "usage: zandrel_promoservice [--port N] [switches]\n"
    "  --port N          listen on 127.0.0.1:N (default 8790; 0 picks a free port)\n"
    "  --games N         how many games the list holds (default 6)\n"
    "  --bad-json        answer the list with text that is not JSON\n"
    "  --empty-list      answer an empty list\n"
    "  --hostile-names   list icon names that try to leave the cache folder\n"
    "  --list-file FILE  answer the list with FILE verbatim ({URL} stands for the icon address)\n"
    "  --slow SECONDS    wait that long before every answer\n"
    "  --broken-image    icons answer bytes that are no picture\n"
    "  --missing-icons   icons answer 404\n";

// The whole text must be a number of zero or more: "2.5" passes, while "12x", "-1", "nan" and an
// empty argument fail. value is overwritten even on failure.
bool Number(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == '\0' && value >= 0.0;
}

}  // namespace

int main(int argc, char** argv) {
    promo::PromoOptions options;
    // Kept as a double because Number parses into one; the cast at Start drops any fraction.
    double port = 8790;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        const bool hasValue = i + 1 < argc;
        double value = 0.0;
        // The conditions run left to right, so argv[i + 1] is read only when it exists. A bad
        // value, such as port 70000, matches no branch and ends in the usage message.
        if (flag == "--port" && hasValue && Number(argv[i + 1], value) && value <= 65535) {
            port = value;
            ++i;
        } else if (flag == "--games" && hasValue && Number(argv[i + 1], value)) {
            // A fraction is cut off, so 2.9 lists two games; more than the catalogue holds lists
            // them all.
            options.gameCount = static_cast<std::size_t>(value);
            ++i;
        } else if (flag == "--slow" && hasValue && Number(argv[i + 1], value)) {
            options.delaySeconds = value;
            ++i;
        } else if (flag == "--list-file" && hasValue) {
            // The increment consumes the file name, so argv[i] in the message below is the name
            // and not the flag.
            std::ifstream in(argv[++i], std::ios::binary);
            if (!in) {
                std::fprintf(stderr, "zandrel_promoservice: cannot read %s\n", argv[i]);
                return 2;
            }
            // The file is read once, at startup, so later edits to it have no effect on a running
            // service.
            options.listBody =
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } else if (flag == "--bad-json") {
            // The three list switches write the same field, so the last one given wins, and
            // --list-file overrides them all.
            options.list = promo::PromoOptions::List::BadJson;
        } else if (flag == "--empty-list") {
            options.list = promo::PromoOptions::List::Empty;
        } else if (flag == "--hostile-names") {
            options.list = promo::PromoOptions::List::HostileNames;
        } else if (flag == "--broken-image") {
            options.brokenIcons = true;
        } else if (flag == "--missing-icons") {
            options.missingIcons = true;
        } else if (flag == "--help" || flag == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else {
            std::fprintf(stderr, "zandrel_promoservice: unknown or incomplete flag '%s'\n%s", flag.c_str(),
                         kUsage);
            // Exit code 2 marks a bad command line or an unreadable list file, while 1 means the
            // server could not start.
            return 2;
        }
    }
    // Construction draws the icons, so they are ready before the first connection is accepted.
    promo::PromoService service(options);
    if (!service.Start(static_cast<std::uint16_t>(port))) return 1;
    std::signal(SIGINT, OnStop);
    std::signal(SIGTERM, OnStop);
    std::printf("listening on %s\n", service.address().c_str());
    // stdout is usually block buffered when piped, so without the flush a script waiting for this
    // line, its one source for the number with --port 0, would not see it.
    std::fflush(stdout);
    while (!stopSignal)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Stop wakes answers still waiting under --slow; they end with a 503 instead of sitting out
    // their delay.
    service.Stop();
    return 0;
}
