#pragma once
// When a bot run is over: after so many level attempts (each level started and then won or
// lost), once the game's level number has reached a given level, or at whichever comes first.
#include <optional>

namespace app {

struct AutoplayGoal {
    std::optional<int> attempts;
    std::optional<int> untilLevel;

    // The command line's choice: one attempt when it names neither.
    static AutoplayGoal From(std::optional<int> levels, std::optional<int> untilLevel) {
        if (!levels && !untilLevel) levels = 1;
        return {levels, untilLevel};
    }
    bool Met(int attemptsEnded, int levelNumber) const {
        return (attempts && attemptsEnded >= *attempts) || (untilLevel && levelNumber >= *untilLevel);
    }
};

}  // namespace app
