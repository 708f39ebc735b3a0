/*
 * Keeps the progress record in memory beside its listeners and mirrors it to the store as JSON. A
 * typical change copies the record, alters the copy and hands it to Commit, which replaces the
 * memory copy, writes it and then tells the listeners, so they already read the new values through
 * Data(). Loading reads the record, settles a level noted as won, and announces everything once at
 * the end.
 */
#include "game/core/PlayerProgress.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/core/EventLog.h"
#include "game/core/GameStore.h"

namespace game {
namespace {

constexpr std::string_view kGameDataKey = "GameData";
constexpr std::string_view kDailyRewardDateKey = "DailyRewardOpenDate";
// The number of a level whose last enemy fell but whose level-complete popup has not paid yet.
constexpr std::string_view kLevelWonKey = "LevelWon";
// The week of daily rewards: a count above it has no day left to pay.
constexpr int kDailyRewardDays = 7;

struct Subscriber {
    engine::Ref<engine::Component> owner;
    PlayerProgress::Listener call;
};

struct State {
    GameData data;
    std::vector<Subscriber> listeners;
};

State& Owned() {
    static State state;
    return state;
}

// Adds in 64 bits, then clamps to the int range: 2147483647 + 1 stays 2147483647 instead of
// overflowing, which would be undefined for int.
int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// What a record may hold; anything else is brought to the nearest value that makes sense.
GameData InRange(GameData data) {
    data.currentLevelNumber = std::clamp(data.currentLevelNumber, 1, PlayerProgress::kLastLevelNumber);
    data.coin = std::max(0, data.coin);
    data.score = std::max(0, data.score);
    data.mineCount = std::max(0, data.mineCount);
    data.dailyRewardClaimedDayCount = std::clamp(data.dailyRewardClaimedDayCount, 0, kDailyRewardDays);
    data.moreGamesAd_Show_Count = std::max(0, data.moreGamesAd_Show_Count);
    // An empty name selects nothing, so the default choice takes its place. A name that is not
    // empty passes unchecked.
    if (data.currentPlayerName.empty()) data.currentPlayerName = GameData{}.currentPlayerName;
    if (data.currentGunName.empty()) data.currentGunName = GameData{}.currentGunName;
    return data;
}

void Write(const GameData& data) {
    GameStore::SetString(kGameDataKey, nlohmann::ordered_json(data).dump());
}

void Tell(PlayerProgress::Change change) {
    auto& listeners = Owned().listeners;
    std::erase_if(listeners, [](const Subscriber& s) { return !s.owner || !s.call; });
    // Copied: a listener may add listeners or destroy an owner while this runs.
    const std::vector<Subscriber> now = listeners;
    // The owner is tested again here, since a listener called earlier in the loop may have
    // destroyed it.
    for (const Subscriber& s : now)
        if (s.owner) s.call(change);
}

}  // namespace

const GameData& PlayerProgress::Data() {
    return Owned().data;
}

void PlayerProgress::Load() {
    // Without a stored record the data in memory stays as it is. The record must be read before
    // the won level is settled, because the note is compared with the record's level number.
    if (GameStore::HasKey(kGameDataKey)) Read_Stored_Record();
    Finish_A_Won_Level();
    Tell(Change::Everything);
}

void PlayerProgress::Read_Stored_Record() {
    const std::string text = GameStore::GetString(kGameDataKey);
    try {
        const auto json = nlohmann::ordered_json::parse(text);
        // An array or a bare number parses without error, so it is turned into the same exception
        // type that unreadable text raises and ends in the handler below.
        if (!json.is_object()) throw nlohmann::json::type_error::create(302, "not an object", &json);
        GameData loaded{};
        json.get_to(loaded);
        const GameData clamped = InRange(loaded);
        if (!(clamped == loaded))
            engine::Log::Warning("stored GameData held values out of range; clamped them");
        // Clamped values live in memory alone until the next write of the record.
        Owned().data = clamped;
    } catch (const nlohmann::json::exception& e) {
        // The next change writes the defaults over the key; the player's text stays readable aside.
        const std::string aside = GameStore::Get().SetAside(kGameDataKey);
        engine::Log::Error("stored GameData is unreadable (", e.what(), "); kept it as ", aside,
                           " and started from the defaults");
        Owned().data = GameData{};
    }
}

void PlayerProgress::Finish_A_Won_Level() {
    if (!GameStore::HasKey(kLevelWonKey)) return;
    const int won = GameStore::GetInt(kLevelWonKey, 0);
    // Groups the note's removal with the raised level number. Were the removal to reach the disk
    // alone, the won level would have to be played again.
    GameStore::Batch together;
    GameStore::DeleteKey(kLevelWonKey);
    // A note older than the record (the popup paid, then the note's removal was lost) says nothing.
    if (won != Data().currentLevelNumber) return;
    GameData data = Data();
    // With the note and the record both at 5, play goes on at 6; with the note at 5 and the record
    // already at 6, the return above leaves 6 alone. At the last level the number stays put.
    data.currentLevelNumber = std::min(kLastLevelNumber, data.currentLevelNumber + 1);
    Owned().data = data;
    Write(data);
    engine::Log::Info("level ", won, " was won before the game stopped; going on at level ",
                      data.currentLevelNumber);
}

void PlayerProgress::Replace(const GameData& data) {
    Commit(InRange(data), Change::Everything);
}

// Memory is set before the listeners run, so one that makes a further change starts from this
// record rather than from the old one.
void PlayerProgress::Commit(const GameData& data, Change change) {
    Owned().data = data;
    Write(data);
    Tell(change);
}

void PlayerProgress::AddCoins(int amount) {
    GameData data = Data();
    // A negative amount takes coins away, stopping at zero: a balance of 30 with -50 gives 0.
    data.coin = std::max(0, SaturatingAdd(data.coin, amount));
    Commit(data, Change::Coins);
    EventLog::Record("coins", {{"amount", amount}, {"balance", data.coin}});
}

bool PlayerProgress::SpendCoins(int amount) {
    // Refusing negative amounts also keeps the negation below within int range and stops a spend
    // from adding coins.
    if (amount < 0 || amount > Data().coin) return false;
    // Goes through AddCoins, so a spend is saved, announced and logged with a negative amount.
    AddCoins(-amount);
    return true;
}

void PlayerProgress::AddMines(int count) {
    GameData data = Data();
    data.mineCount = std::max(0, SaturatingAdd(data.mineCount, count));
    Commit(data, Change::Mines);
}

bool PlayerProgress::UseMine() {
    if (Data().mineCount <= 0) return false;
    AddMines(-1);
    return true;
}

void PlayerProgress::AddScore(int points) {
    GameData data = Data();
    data.score = std::max(0, SaturatingAdd(data.score, points));
    Commit(data, Change::Score);
}

// Writes the note alone: the record is untouched and no listener is told. CompleteLevel, or the
// next load, removes the note.
void PlayerProgress::RecordLevelWon() {
    GameStore::SetInt(kLevelWonKey, Data().currentLevelNumber);
}

void PlayerProgress::CompleteLevel(int coins, int score) {
    // The batch stays open until the function returns, so it covers the note's removal, the record
    // and whatever the listeners store during Commit.
    GameStore::Batch together;
    GameStore::DeleteKey(kLevelWonKey);
    GameData data = Data();
    data.currentLevelNumber = std::min(kLastLevelNumber, data.currentLevelNumber + 1);
    data.coin = std::max(0, SaturatingAdd(data.coin, coins));
    data.score = std::max(0, SaturatingAdd(data.score, score));
    Commit(data, Change::Level);
    EventLog::Record("coins", {{"amount", coins}, {"balance", data.coin}});
}

void PlayerProgress::ChooseHero(std::string_view heroName) {
    GameData data = Data();
    data.currentPlayerName = std::string(heroName);
    Commit(data, Change::Choice);
}

void PlayerProgress::ChooseGun(std::string_view gunName) {
    GameData data = Data();
    data.currentGunName = std::string(gunName);
    Commit(data, Change::Choice);
}

void PlayerProgress::RecordDailyClaim(int coins, std::string_view date) {
    GameData data = Data();
    data.coin = std::max(0, SaturatingAdd(data.coin, coins));
    // Counts up to 7 and stays there: a sixth day becomes 7, and a further claim leaves 7 until
    // RestartDailyWeek sets it to 0.
    data.dailyRewardClaimedDayCount = std::min(kDailyRewardDays, data.dailyRewardClaimedDayCount + 1);
    {
        // The date has a key of its own, so it shares a batch with the record; otherwise a stop
        // between the two writes could leave coins paid without a date. Commit is not used because
        // it would tell the listeners inside the batch.
        GameStore::Batch together;
        GameStore::SetString(kDailyRewardDateKey, date);
        Owned().data = data;
        Write(data);
    }
    EventLog::Record("coins", {{"amount", coins}, {"balance", data.coin}});
    Tell(Change::DailyReward);
}

void PlayerProgress::RestartDailyWeek() {
    GameData data = Data();
    data.dailyRewardClaimedDayCount = 0;
    Commit(data, Change::DailyReward);
}

void PlayerProgress::Announce(Change change) {
    Tell(change);
}

void PlayerProgress::Listen(engine::Component* owner, Listener listener) {
    Owned().listeners.push_back({engine::Ref<engine::Component>(owner), std::move(listener)});
}

// The stored record is left alone, so a later Load brings it back. Listeners must register again
// afterwards.
void PlayerProgress::Reset() {
    Owned().data = GameData{};
    Owned().listeners.clear();
}

}  // namespace game
