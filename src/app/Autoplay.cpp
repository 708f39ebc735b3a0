#include "Autoplay.h"

#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"

namespace app {

void Autoplay::Feed(double time) {
    time_ = time;
    const game::GameData& data = game::PlayerProgress::Data();
    if (!begun_) {
        begun_ = true;
        report_.Begin(data.coin, data.score);
    }
    Watch();
    if (!doneAt_ && report_.finished() >= levels_) doneAt_ = time;
    if (doneAt_)
        finger_.Lift();
    else
        Act(time);
    finger_.Feed();
}

void Autoplay::Watch() {
    report_.Record(mode_ == Mode::Arena ? arena_.Look() : rounds_.Look());
    if (const game::GameManager* manager = game::GameManager::Inst())
        report_.Kill_Counter(manager->KilledEnemy);
    const game::GameData& data = game::PlayerProgress::Data();
    report_.Progress(data.coin, data.score);
}

void Autoplay::Act(double time) {
    if (mode_ == Mode::Game && flow_.Step(finger_, time, pilot_.plan().kind == Plan::Kind::Wait)) return;
    pilot_.Step(finger_, time);
}

}  // namespace app
