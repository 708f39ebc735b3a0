#pragma once
// What the game asks of the device it runs on: who it is, whether the network is there, opening
// a web or mail address, quitting, the frame-rate wish and the low-memory warning. On the desktop
// the network state is a setting (so offline paths can be tried) and addresses open through the
// desktop's opener, started directly without a shell.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

class Application {
  public:
    static const std::string& identifier();
    static void SetIdentifier(std::string id);
    static const std::string& version();
    static void SetVersion(std::string version);
    static RuntimePlatform platform();

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Only http, https and mailto addresses are opened; anything else is refused with a log line.
    static bool OpenURL(std::string_view url);
    // Replaces the desktop opener (tests, headless runs record instead of opening).
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);
    static bool IsOpenableUrl(std::string_view url);

    static void Quit();
    static bool IsQuitRequested();
    static void ClearQuitRequest();

    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // The returned number removes the handler again.
    static int AddLowMemoryHandler(std::function<void()> handler);
    static void RemoveLowMemoryHandler(int handlerId);
    static void RaiseLowMemory();
    static void ClearLowMemoryHandlers();
};

}  // namespace engine
