#pragma once
// The bot's tally of a run: levels started, won and lost, kills, and what the run added to the
// coin balance and the score; written at the end as one JSON line in the event log's shape
// ({"time": ..., "event": "autoplay_summary", ...}).
#include <string>

namespace app {

// What a watcher saw happen to the level in play.
enum class LevelEvent { None, Started, Won, Lost };

struct AutoplayTally {
    int levelsPlayed = 0;
    int won = 0;
    int lost = 0;
    int kills = 0;
    int coins = 0;
    int score = 0;
    bool stalled = false;  // the run was called off with a level held up
};

class AutoplayReport {
  public:
    // The balance and score the run starts from; what they gain is the run's.
    void Begin(int balance, int score);
    void Record(LevelEvent event);
    // The level's kill counter as the game keeps it now (read every frame); it restarts at 0
    // with each level.
    void Kill_Counter(int killedInLevel);
    // The balance and score now.
    void Progress(int balance, int score);
    void Stalled() { tally_.stalled = true; }

    int finished() const { return tally_.won + tally_.lost; }
    const AutoplayTally& tally() const { return tally_; }
    std::string Summary_Line(double seconds) const;

  private:
    AutoplayTally tally_;
    int startBalance_ = 0;
    int startScore_ = 0;
    int lastKillCounter_ = 0;
};

}  // namespace app
