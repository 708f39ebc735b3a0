/*
 * Runs one bot frame in a fixed order: note what changed in the level, decide whether the run is
 * over, let the screens or the pilot move the finger, then send the finger's events. Once doneAt_
 * is set it stays set, and the finger is only lifted.
 */
#include "Autoplay.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"

namespace app {

void Autoplay::Feed(double time) {
    time_ = time;
    const game::GameData& data = game::PlayerProgress::Data();
    if (!begun_) {
        begun_ = true;
        lastLevelEventAt_ = time;
        report_.Begin(data.coin, data.score);
    }
    Watch();
    if (!doneAt_ && goal_.Met(report_.finished(), data.currentLevelNumber)) doneAt_ = time;
    if (!doneAt_ && time - lastLevelEventAt_ > kLevelCap) {
        engine::Log::Warning("autoplay: nothing ended or started a level for ", kLevelCap,
                             " s of game time (level ", data.currentLevelNumber, "); the run stops. ",
                             pilot_.Describe());
        stalled_ = true;
        report_.Stalled();
        doneAt_ = time;
    }
    if (doneAt_)
        finger_.Lift();
    else
        Act(time);
    // Comes last because the calls above only queue a move; this sends it in the same frame.
    finger_.Feed();
}

void Autoplay::Watch() {
    const LevelEvent event = mode_ == Mode::Arena ? arena_.Look() : rounds_.Look();
    if (event != LevelEvent::None) lastLevelEventAt_ = time_;
    report_.Record(event);
    if (const game::GameManager* manager = game::GameManager::Inst())
        report_.Kill_Counter(manager->KilledEnemy);
    const game::GameData& data = game::PlayerProgress::Data();
    report_.Progress(data.coin, data.score);
}

void Autoplay::Act(double time) {
    // In the arena the screen flow is skipped altogether; in the game the pilot steers only when
    // the flow leaves the finger free.
    if (mode_ == Mode::Game && flow_.Step(finger_, time, pilot_.plan().kind == Plan::Kind::Wait)) return;
    pilot_.Step(finger_, time);
}

}  // namespace app
