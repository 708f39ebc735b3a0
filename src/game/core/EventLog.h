#pragma once
// A line-per-event JSON record of what the game did (screens, popups, toasts, sounds, coin
// changes, store writes, and whatever the services report), for scripted runs and tests to
// read back. Off until opened; values of stored keys are never written, only their names.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace game {

class EventLog {
  public:
    // "-" writes to standard output; false (and a log line) when the file cannot be opened.
    static bool Open(const std::string& target);
    static void Close();
    static bool IsOpen();

    // One line: {"time": <game seconds>, "event": <event>, ...details}.
    static void Record(std::string_view event,
                       const nlohmann::ordered_json& details = nlohmann::ordered_json::object());
};

}  // namespace game
