/*
 * Turns absolute readings of balance, score and kill counter into gains over one run, counted from
 * what Begin stored, and writes them out as JSON.
 */
#include "AutoplayReport.h"

#include <nlohmann/json.hpp>

namespace app {

void AutoplayReport::Begin(int balance, int score) {
    tally_ = {};
    startBalance_ = balance;
    startScore_ = score;
    lastKillCounter_ = 0;
}

void AutoplayReport::Record(LevelEvent event) {
    switch (event) {
        case LevelEvent::None:
            break;
        case LevelEvent::Started:
            ++tally_.levelsPlayed;
            break;
        case LevelEvent::Won:
            ++tally_.won;
            break;
        case LevelEvent::Lost:
            ++tally_.lost;
            break;
    }
}

void AutoplayReport::Kill_Counter(int killedInLevel) {
    // The counter only drops when a new level resets it; the kills are its rises.
    if (killedInLevel > lastKillCounter_) tally_.kills += killedInLevel - lastKillCounter_;
    // Stored on a drop too, so the next level counts from its own start: readings of 3, 5, 0, 2
    // add 3 + 2 + 0 + 2 = 7.
    lastKillCounter_ = killedInLevel;
}

void AutoplayReport::Progress(int balance, int score) {
    // Overwrites rather than adds, so repeated calls are harmless; going from 500 coins to 380
    // gives -120.
    tally_.coins = balance - startBalance_;
    tally_.score = score - startScore_;
}

std::string AutoplayReport::Summary_Line(double seconds) const {
    // ordered_json keeps the keys in insertion order.
    nlohmann::ordered_json line;
    line["time"] = seconds;
    line["event"] = "autoplay_summary";
    line["levels_played"] = tally_.levelsPlayed;
    line["won"] = tally_.won;
    line["lost"] = tally_.lost;
    line["kills"] = tally_.kills;
    line["coins"] = tally_.coins;
    line["score"] = tally_.score;
    line["stalled"] = tally_.stalled;
    line["simulated_seconds"] = seconds;
    return line.dump();
}

}  // namespace app
