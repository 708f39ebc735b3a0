#pragma once
// The one owner of what the player has earned in the progress record ("GameData"): coins,
// mines, score, the level reached, the chosen hero and gun and the daily reward's day. Every
// operation writes the record through the store at once, so a killed game keeps everything
// the player already saw on screen, and then tells the listeners what changed; screens and
// popups listen instead of being called by name. Operations that change more than one stored
// record run inside a GameStore::Batch, which makes them reach the disk together.
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "game/core/GameData.h"

namespace game {

class PlayerProgress {
  public:
    enum class Change {
        Coins,
        Mines,
        Score,
        Level,
        Choice,
        DailyReward,
        Heroes,
        Guns,
        AdsRemoved,
        Everything
    };
    using Listener = std::function<void(Change)>;

    static const GameData& Data();

    // Reads the stored record, clamping values out of range. A record that does not read is
    // kept aside under a key of its own before anything can be written over it, and the
    // defaults are used.
    static void Load();
    // Puts a whole record in place (a fresh start, a test's starting point), written at once.
    static void Replace(const GameData& data);

    // Coins and score saturate at the largest count instead of wrapping.
    static void AddCoins(int amount);
    // Refused (false, nothing changes) when the balance is short or the amount negative.
    static bool SpendCoins(int amount);
    static void AddMines(int count);
    // False when there is no mine to use.
    static bool UseMine();
    static void AddScore(int points);
    // The last enemy of the current level fell. The level number rises only when the
    // level-complete popup pays, seconds later; until then a note in the store says the level
    // was won, so a game killed in between still starts at the next level.
    static void RecordLevelWon();
    // A won level: the next level number, the coins it paid and its score, in one write.
    static void CompleteLevel(int coins, int score);
    static void ChooseHero(std::string_view heroName);
    static void ChooseGun(std::string_view gunName);
    // The daily reward: its coins, the next day to claim and the claim's date, in one transaction.
    static void RecordDailyClaim(int coins, std::string_view date);
    // Starts the week of daily rewards again (the last day was claimed before today).
    static void RestartDailyWeek();

    // The listener is called after each change while `owner` lives; a destroyed owner is
    // forgotten. Listeners may close popups or register others while they run.
    static void Listen(engine::Component* owner, Listener listener);
    // For the records kept beside this one (heroes, guns, ad removal): their owner has written
    // the change and lets the same listeners know.
    static void Announce(Change change);
    // Forgets every listener and puts the defaults in memory without writing (a new scene).
    static void Reset();

    // The highest level number a record may hold; beyond it the number cannot be a real one.
    static constexpr int kLastLevelNumber = 100000;

  private:
    static void Commit(const GameData& data, Change change);
    static void Read_Stored_Record();
    // At load: a level noted as won and not yet paid counts as passed.
    static void Finish_A_Won_Level();
};

}  // namespace game
