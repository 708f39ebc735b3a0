/*
 * Works the selection screen one frame at a time until nothing is left to buy. Step handles
 * whichever popup is on top: the unlock popup is paid or closed, the selection screen goes to
 * On_Selection. That asks Wanted afresh, keeps the answer in working_ between frames, and then
 * opens the tab, presses the card or its button, or starts a drag that Scrolling carries on over
 * the next frames. The unlock popup relies on working_ having been set on the selection screen
 * before it opened.
 */
#include "AutoplayShop.h"

#include <cmath>

#include "AutoplayScreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GeneralDataManager.h"
#include "game/core/PlayerProgress.h"
#include "game/progression/SelectionItemController.h"
#include "game/progression/SelectionScreenController.h"
#include "game/progression/UnlockOrUpgradePopUp.h"

namespace app {
namespace {

// The card of the named item under the list.
const engine::GameObject* Card(const engine::RectTransform* list, const std::string& name) {
    if (!list) return nullptr;
    for (const engine::Transform* child : list->transform()->children()) {
        const engine::GameObject* card = child->gameObject();
        // The name alone is not enough; the object must also carry the item controller.
        if (card->name == name && card->GetComponent<game::SelectionItemController>()) return card;
    }
    return nullptr;
}

// Looks at direct children only, active or not.
const engine::GameObject* Child(const engine::GameObject& parent, std::string_view name) {
    for (const engine::Transform* child : parent.transform()->children())
        if (child->gameObject()->name == name) return child->gameObject();
    return nullptr;
}

}  // namespace

std::optional<Purchase> AutoplayShop::Wanted() {
    const game::GeneralDataManager* data = game::GeneralDataManager::Inst();
    if (!data) return std::nullopt;
    const game::GameData& progress = game::PlayerProgress::Data();
    // The shelf is filled from the live records on each call, so a finished purchase changes the
    // next answer by itself.
    Shelf shelf;
    shelf.guns = data->allGunData;
    shelf.gunRecords = data->gunData;
    shelf.heroes = data->allPlayerData;
    shelf.heroRecords = data->playerData;
    shelf.gun = progress.currentGunName;
    shelf.hero = progress.currentPlayerName;
    shelf.coins = progress.coin;
    shelf.levelNumber = progress.currentLevelNumber;
    return AutoplayShopping::Next(shelf);
}

AutoplayShop::Visit AutoplayShop::Now() {
    const game::GameData& progress = game::PlayerProgress::Data();
    return {progress.currentLevelNumber, progress.coin};
}

bool AutoplayShop::Wants_Visit() const {
    // After leaving on level 7 with 300 coins, no visit is due until one of the two numbers
    // changes. The comparison comes first and spares building the shelf.
    return (!lastVisit_ || *lastVisit_ != Now()) && Wanted().has_value();
}

bool AutoplayShop::Step(AutoplayFinger& finger, AutoplayPresser& presser, const engine::GameObject& popup,
                        double time) {
    if (popup.GetComponent<game::UnlockOrUpgradePopUp>()) {
        // Pay with coins; the popup only shows the button that fits the card. Anything else
        // was opened by mistake.
        const bool paying = working_ && working_->kind != Purchase::Kind::Equip && !givenUp_;
        // Press returns true as soon as one of the pay buttons exists, even while it settles or is
        // not interactable, so the close button is tried only when neither is there.
        if (!paying || !presser.Press(finger, popup, {"UnlockButton", "UpgradeButton"}, time))
            presser.Press(finger, popup, {"CloseButton"}, time);
        return true;
    }
    if (!popup.GetComponent<game::SelectionScreenController>()) return false;
    On_Selection(finger, presser, popup, time);
    return true;
}

void AutoplayShop::Leave(AutoplayFinger& finger, AutoplayPresser& presser, const engine::GameObject& popup,
                         double time) {
    // Remembers level and coins as they stand on leaving, after any spending, for Wants_Visit to
    // compare with.
    lastVisit_ = Now();
    working_.reset();
    presser.Press(finger, popup, {"BackButton"}, time);
}

void AutoplayShop::On_Selection(AutoplayFinger& finger, AutoplayPresser& presser,
                                const engine::GameObject& popup, double time) {
    // Has to come first: the Lift further down would cut a running drag short, and a card that is
    // still gliding has no fixed place to press.
    if (Scrolling(finger, popup, time)) return;
    const std::optional<Purchase> wanted = Wanted();
    // A new wish, such as equipping what was just unlocked, starts with its own full patience.
    if (wanted != working_) {
        working_ = wanted;
        workingSince_ = time;
        givenUp_ = false;
    }
    if (!wanted || givenUp_ || time - workingSince_ > kPatience) {
        givenUp_ = true;
        Leave(finger, presser, popup, time);
        return;
    }
    finger.Lift();
    const auto* screen = popup.GetComponent<game::SelectionScreenController>();
    const bool gun = wanted->item == Purchase::Item::Gun;
    const engine::RectTransform* list = gun ? screen->gunContent.Get() : screen->playerContent.Get();
    // The list of the tab that is not open is inactive, so its tab is pressed first and the card
    // is looked up on a later frame.
    if (!list || !list->gameObject()->activeInHierarchy()) {
        presser.Press(finger, popup, {gun ? "GunTab" : "HeroTab"}, time);
        return;
    }
    const engine::GameObject* card = Card(list, wanted->name);
    if (!card) {
        givenUp_ = true;
        return;
    }
    // Equipping is a tap on the card itself, on its picture, away from its buttons.
    const engine::GameObject* target = card;
    // Left empty for an unlock or upgrade, or for a card without a figure; Press_Element then uses
    // the target's centre.
    std::optional<engine::Vector2> at;
    if (wanted->kind == Purchase::Kind::Equip) {
        if (const engine::GameObject* figure = Child(*card, "Figure"))
            at = AutoplayScreen::Of_Element(*figure);
    } else {
        target = AutoplayPresser::Find_Button(
            *card, wanted->kind == Purchase::Kind::Unlock ? "UnlockButton" : "UpgradeButton");
        if (!target) {
            givenUp_ = true;
            return;
        }
    }
    // True also while the target is still settling, so the scrolling below starts only when a
    // press there would not reach it.
    if (presser.Press_Element(finger, *target, time, at)) return;

    // Out of the list's view: drag the list to bring it in.
    const auto* scroll = popup.GetComponentInChildren<engine::ScrollRect>();
    const auto where = at ? at : AutoplayScreen::Of_Element(*target);
    const auto view = scroll ? AutoplayScreen::Of_Element(*scroll->gameObject()) : std::nullopt;
    const auto* viewRect = scroll ? scroll->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!where || !view || !viewRect || !viewRect->canvas()) {
        givenUp_ = true;
        return;
    }
    const float height = viewRect->placement().rect.height * viewRect->canvas()->ScaleFactor();
    // Screen y grows upwards: a card below the view needs the list dragged up.
    const float gap = view->y - where->y;
    // One drag moves at most 0.35 of the view's height. With the view's centre at 900, the target
    // at 500 and a height of 1000, the gap of 400 is cut to +350; a target at 1000 gives -100.
    // What remains is left to a later drag.
    const float move = std::copysign(std::min(std::abs(gap), kDragShare * height), gap);
    if (finger.busy()) return;
    finger.Press(*view);
    // Only the press happens here; Scrolling moves and lifts the finger on the following frames,
    // using the start time kept in the drag.
    drag_ = Drag{*view, *view + engine::Vector2(0.0f, move), time};
}

bool AutoplayShop::Scrolling(AutoplayFinger& finger, const engine::GameObject& popup, double time) {
    if (drag_) {
        // t counts in drag lengths: the finger moves for 0.4 seconds, rests until 0.6 (t = 1.5),
        // then lifts.
        const double t = (time - drag_->start) / kDragSeconds;
        if (t < 1.0) {
            finger.Slide(drag_->from + (drag_->to - drag_->from) * static_cast<float>(t));
        } else if (t < 1.5) {
            // Held still at the end, so the list does not glide on.
            finger.Slide(drag_->to);
        } else {
            finger.Lift();
            drag_.reset();
        }
        // Also true on the frame of the lift, so no other press is tried in that frame.
        return true;
    }
    // With no drag running, the list still counts as scrolling while it moves faster than 1.
    const auto* scroll = popup.GetComponentInChildren<engine::ScrollRect>();
    return scroll && glm::length(scroll->velocity()) > 1.0f;
}

}  // namespace app
