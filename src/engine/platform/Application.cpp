/*
 * Keeps the application's settings and requests in one process-wide State, which the static
 * methods read and write through S(). An address passes the scheme and character check in
 * IsOpenableUrl first, then goes to the installed opener or, without one, to the desktop. Quit and
 * the frame rate are only recorded here for other code to poll. Low-memory handlers wait in a
 * numbered list until RaiseLowMemory runs them in the order they were added.
 */
#include "engine/platform/Application.h"

#ifndef __EMSCRIPTEN__
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace engine {
namespace {

struct State {
    std::string identifier = "com.zandrel.game";
    std::string version = "1.0";
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::function<bool(const std::string&)> opener;
    bool quitRequested = false;
    int targetFrameRate = -1;
    std::vector<std::pair<int, std::function<void()>>> lowMemoryHandlers;
    int nextHandlerId = 1;
};

// Built on first use, so a call from another file's static initialiser still finds a complete
// State.
State& S() {
    static State state;
    return state;
}

bool OpenWithDesktop(const std::string& url) {
#ifdef __EMSCRIPTEN__
    // A page starts no programs: the browser's main installs the page's opener instead.
    Log::Warning("no opener for ", url);
    return false;
#else
    // The address goes to the opener as one argument; no shell ever sees it.
    char program[] = "xdg-open";
    // The argument array takes pointers to writable characters, so the constant address is copied
    // into a local that outlives the spawn call.
    std::string argument = url;
    char* argv[] = {program, argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program, nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("could not start xdg-open for ", url);
        return false;
    }
    // xdg-open returns at once after handing over; reap it so it leaves no zombie.
    int status = 0;
    // Blocks the calling thread until the child ends, because the result below needs its exit
    // status.
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
#endif
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

const std::string& Application::identifier() {
    return S().identifier;
}
void Application::SetIdentifier(std::string id) {
    S().identifier = std::move(id);
}
const std::string& Application::version() {
    return S().version;
}
void Application::SetVersion(std::string version) {
    S().version = std::move(version);
}
RuntimePlatform Application::platform() {
    return RuntimePlatform::LinuxPlayer;
}

NetworkReachability Application::internetReachability() {
    return S().reachability;
}
void Application::SetInternetReachability(NetworkReachability reachability) {
    S().reachability = reachability;
}

bool Application::IsOpenableUrl(std::string_view url) {
    const bool knownScheme = StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://") ||
                             StartsWithNoCase(url, "mailto:");
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there and
    // be taken for a control character.
    const bool controlFree = std::none_of(
        url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
    return knownScheme && controlFree;
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("refused to open '", url, "': only http, https and mailto addresses are opened");
        return false;
    }
    const std::string address(url);
    Log::Info("opening ", address);
    return S().opener ? S().opener(address) : OpenWithDesktop(address);
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) {
    S().opener = std::move(opener);
}

void Application::Quit() {
    S().quitRequested = true;
}
bool Application::IsQuitRequested() {
    return S().quitRequested;
}
void Application::ClearQuitRequest() {
    S().quitRequested = false;
}

int Application::targetFrameRate() {
    return S().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    S().targetFrameRate = framesPerSecond;
}

int Application::AddLowMemoryHandler(std::function<void()> handler) {
    // Numbers start at 1 and are not reused after a removal, so an old number cannot remove a
    // newer handler.
    const int id = S().nextHandlerId++;
    S().lowMemoryHandlers.emplace_back(id, std::move(handler));
    return id;
}

void Application::RemoveLowMemoryHandler(int handlerId) {
    // An unknown or already removed number matches no entry and changes nothing.
    std::erase_if(S().lowMemoryHandlers, [&](const auto& entry) { return entry.first == handlerId; });
}

void Application::RaiseLowMemory() {
    // Copied: a handler may register another.
    const auto handlers = S().lowMemoryHandlers;
    // A handler added during this pass first runs at the next one, and one removed during it still
    // runs from the copy.
    for (const auto& [id, handler] : handlers)
        handler();
}

void Application::ClearLowMemoryHandlers() {
    S().lowMemoryHandlers.clear();
}

}  // namespace engine
