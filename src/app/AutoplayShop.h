#pragma once
// The bot's shopping between levels, through the selection screen like a player: from a
// finished level it goes home instead of onward when a purchase is worth making, opens the
// hero and gun selection, picks the tab, scrolls the list to the card, taps its unlock or
// upgrade button and pays with coins in the unlock popup, equips what it unlocked, and goes
// back. AutoplayShopping decides what to buy.
#include <optional>

#include "AutoplayFinger.h"
#include "AutoplayPresser.h"
#include "AutoplayShopping.h"
#include "engine/core/GameObject.h"

namespace app {

class AutoplayShop {
  public:
    // A purchase that has not gone through after this long is given up for this visit.
    static constexpr double kPatience = 8.0;
    // One scroll of the list: how long the drag takes, and the share of the list's height
    // it moves at most.
    static constexpr double kDragSeconds = 0.4;
    static constexpr float kDragShare = 0.35f;

    // What the records say is worth buying now.
    static std::optional<Purchase> Wanted();
    // Whether a visit to the selection screen is due: something is worth buying and nothing
    // has changed since the last visit ended.
    bool Wants_Visit() const;

    // One frame with the selection screen or its unlock popup on top; false for other popups.
    bool Step(AutoplayFinger& finger, AutoplayPresser& presser, const engine::GameObject& popup, double time);

  private:
    struct Visit {
        int level = 0;
        int coins = 0;
        bool operator==(const Visit&) const = default;
    };
    static Visit Now();

    void On_Selection(AutoplayFinger& finger, AutoplayPresser& presser, const engine::GameObject& popup,
                      double time);
    // True while a drag of the list is under way (or its glide has not stopped).
    bool Scrolling(AutoplayFinger& finger, const engine::GameObject& popup, double time);
    void Leave(AutoplayFinger& finger, AutoplayPresser& presser, const engine::GameObject& popup,
               double time);

    std::optional<Visit> lastVisit_;
    std::optional<Purchase> working_;
    double workingSince_ = 0.0;
    bool givenUp_ = false;
    struct Drag {
        engine::Vector2 from{0.0f};
        engine::Vector2 to{0.0f};
        double start = 0.0;
    };
    std::optional<Drag> drag_;
};

}  // namespace app
