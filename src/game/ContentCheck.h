#pragma once
// Reads every content file the game is built from (catalogues, tuning records of heroes, guns
// and enemies, the level table, the product catalogue, links, ids and settings) through the
// checked JSON path before the first scene, and names each bad file or field in one line.
// A file whose readers have a built-in value to fall back on (ad ids, the more-games service,
// the store's listings) only warns; any other fault stops the start, because a level built
// from it could never be played (a gun that deals no damage, an enemy type with no record).
#include <string>
#include <vector>

namespace game {

class ContentCheck {
  public:
    struct Problem {
        std::string path;     // resource path of the file
        std::string message;  // names the field and what is wrong with it
        bool fatal = true;    // false: the game falls back to its built-in value
        std::string Line() const { return "content " + path + ": " + message; }
    };

    // Checks the content under the current resource root.
    static std::vector<Problem> Run();
    static bool AnyFatal(const std::vector<Problem>& problems);
};

}  // namespace game
