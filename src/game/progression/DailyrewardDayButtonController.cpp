/*
 * Switches one day card between its looks by pushing two colours and two flags through a single
 * routine. Parts that are not set are skipped.
 */
#include "game/progression/DailyrewardDayButtonController.h"

namespace game {

void DailyrewardDayButtonController::Apply(const engine::Color& background, const engine::Color& caption,
                                           bool highlighted, bool collected) {
    if (bg) bg->color = background;
    if (text) text->color = caption;
    if (outLine) outLine->SetEnabled(highlighted);
    if (gradient) gradient->SetEnabled(highlighted);
    if (overlayImageObj) overlayImageObj->SetActive(collected);
}

void DailyrewardDayButtonController::Set_Default(const engine::Color& buttonDefaultColor) {
    Apply(buttonDefaultColor, engine::Color::White(), false, false);
}

void DailyrewardDayButtonController::Set_TodayReward(const engine::Color& buttonDefaultColor) {
    // The two colours trade places: the background turns white and the caption takes the default
    // card colour.
    Apply(engine::Color::White(), buttonDefaultColor, true, false);
}

void DailyrewardDayButtonController::Set_Collected(const engine::Color& buttonDefaultColor) {
    // Keeps today's highlight and adds the overlay.
    Apply(engine::Color::White(), buttonDefaultColor, true, true);
}

}  // namespace game
