#pragma once
// The desktop store's visible stand-in for a phone's payment sheet: a veil over the whole
// game that takes every tap, and a sheet from the bottom edge labelled "TEST STORE" with the
// product's title and localized price, a BUY and a CANCEL button. Once bought it shows that
// the payment is under way until the store closes it.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/purchases/LocalStoreSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {

class Scene;

class PurchaseSheet final : public ComponentOf<PurchaseSheet> {
  public:
    // Above every canvas the game makes.
    static constexpr int kSortingOrder = 30000;
    // Where the buttons sit, in pixels of the 1080 x 1920 reference screen from the top left
    // (the input scripts' coordinates).
    static constexpr float kButtonX = 540.0f;
    static constexpr float kBuyButtonY = 1610.0f;
    static constexpr float kCancelButtonY = 1775.0f;

    struct Content {
        std::string title;
        std::string price;
        bool nonConsumable = false;
        LocalStoreSettings::SheetAnswer answer = LocalStoreSettings::SheetAnswer::Player;
    };

    // `onAnswer` is called once: true for BUY, false for CANCEL.
    static PurchaseSheet* Open(Scene& scene, const Content& content,
                               std::function<void(bool bought)> onAnswer);

    void Buy();
    void Cancel();
    // Removes the sheet without answering (the payment is done, or the store goes away).
    void Dismiss();

    bool answered() const { return answered_; }
    Button* buyButton() const { return buyButton_.Get(); }
    Button* cancelButton() const { return cancelButton_.Get(); }

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Build();
    void Answer(bool bought);

    Content content_;
    std::function<void(bool)> onAnswer_;
    bool answered_ = false;
    Ref<Button> buyButton_;
    Ref<Button> cancelButton_;
    Ref<Text> status_;
};

}  // namespace engine
