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
    // True once a line could not be written (a full disk, /dev/full): the log has stopped and
    // the game was asked to quit, since a run whose record is lost proves nothing.
    static bool WriteFailed();

    // One line: {"time": <game seconds>, "event": <event>, ...details}.
    static void Record(std::string_view event,
                       const nlohmann::ordered_json& details = nlohmann::ordered_json::object());
};

}  // namespace game
