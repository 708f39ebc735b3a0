#pragma once
// Where shared text goes on the desktop, which has no share sheet. The game knows no window
// system: the application installs the writer (the system clipboard) when it has one.
#include <functional>
#include <string>

namespace game {

class Clipboard {
  public:
    using Writer = std::function<bool(const std::string& text)>;

    // An empty writer means there is no clipboard (headless runs).
    static void SetWriter(Writer writer);
    // False when there is no clipboard or it refused the text.
    static bool Write(const std::string& text);
};

}  // namespace game
