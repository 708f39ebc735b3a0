/*
 * Puts a hidden mark on a button and shows it while a daily reward is waiting. Enabling the
 * component refreshes the mark at once and starts a repeating check, which disabling cancels. The
 * answer is read afresh from the stored date at each check, so a claim made elsewhere needs no
 * call to this component.
 */
#include "game/progression/DailyRewardButtonState.h"

#include "game/core/GameClock.h"
#include "game/core/GameStore.h"
#include "game/core/GeneralDataManager.h"
#include "game/widgets/UiKit.h"

namespace game {

using namespace game::uikit;

DailyRewardButtonState* DailyRewardButtonState::Attach(engine::GameObject& button) {
    engine::RectTransform* mark =
        Node("ReadyMark", button.transform(), kTopRight, {-18.0f, -18.0f}, {64.0f, 64.0f});
    // The picture must not catch taps meant for the button under it.
    AddImage(mark, "Sprites/UI/Button/RoundRed")->raycastTarget = false;
    AddLabel(Fill("Label", mark->transform()), "!", 44);
    mark->gameObject()->SetActive(false);
    auto* state = button.AddComponent<DailyRewardButtonState>();
    // The mark is assigned only after the component exists, which is why Refresh tests it for
    // null.
    state->readyMark = mark->gameObject();
    return state;
}

bool DailyRewardButtonState::IsRewardWaiting() {
    // The first start notes the day without a reward; only a later day has one.
    if (!GameStore::HasKey("DailyRewardOpenDate")) return false;
    return GeneralDataManager::dailyRewardOpenDate() != GameClock::FormatDate(GameClock::Now());
}

void DailyRewardButtonState::OnEnable() {
    Refresh();
    InvokeRepeating(&DailyRewardButtonState::Refresh, kCheckSeconds, kCheckSeconds);
}

void DailyRewardButtonState::OnDisable() {
    CancelInvoke(&DailyRewardButtonState::Refresh);
}

void DailyRewardButtonState::Refresh() {
    if (readyMark) readyMark->SetActive(IsRewardWaiting());
}

}  // namespace game
