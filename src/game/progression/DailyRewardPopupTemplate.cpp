/*
 * Registers a builder that assembles the popup under a given root whenever the template is made.
 * It lays down the veil and window, adds the manager to the root, then fills the window with seven
 * day cards, the claim button and the close button. Each part the manager needs later is stored in
 * one of its fields as soon as it is built. The manager has to come before the cards, because its
 * default colour paints them.
 */
#include "game/progression/DailyRewardPopupTemplate.h"

#include "engine/assets/Resources.h"
#include "engine/ui/NumberFormat.h"
#include "game/progression/DailyRewardPopupManager.h"
#include "game/progression/DailyrewardDayButtonController.h"
#include "game/widgets/UiKit.h"

namespace game {

using namespace engine;
using namespace game::uikit;

namespace {

// Four cards and three gaps make 4 * 200 + 3 * 24 = 872 units, which fits the 900 wide "Days"
// node; a larger card or gap needs a wider node.
constexpr Vector2 kCardSize{200.0f, 260.0f};
constexpr float kCardGap = 24.0f;

// Days 1 to 4 on the first row, 5 to 7 centred under them.
Vector2 CardPosition(int day) {
    // `day` counts from zero here, so index 3 ends the first row and index 4 opens the second at
    // column 0.
    const int row = day < 4 ? 0 : 1;
    const int column = row == 0 ? day : day - 4;
    const int inRow = row == 0 ? 4 : 3;
    const float step = kCardSize.x + kCardGap;
    // Columns spread evenly around x = 0 in steps of 224: index 0 lands at (0 - 1.5) * 224 = -336
    // and index 4 at (0 - 1) * 224 = -224.
    return {(static_cast<float>(column) - static_cast<float>(inRow - 1) / 2.0f) * step,
            row == 0 ? 150.0f : -140.0f};
}

// Takes the zero-based day as well: days 1 to 3 get the small pile, 4 to 6 the medium one and day
// 7 the large one.
const char* CoinPicture(int day) {
    return day < 3   ? "Sprites/UI/Daily/CoinsSmall"
           : day < 6 ? "Sprites/UI/Daily/CoinsMedium"
                     : "Sprites/UI/Daily/CoinsLarge";
}

// Builds one card and hands its changeable parts to the slot controller, which later switches
// looks through them without searching the hierarchy.
DailyrewardDayButtonController* DayCard(Transform* container, int day, int amount,
                                        const Color& defaultColor) {
    RectTransform* card =
        Node("Day" + std::to_string(day + 1), container, kCentre, CardPosition(day), kCardSize);
    auto* slot = card->gameObject()->AddComponent<DailyrewardDayButtonController>();
    Image* bg = AddImage(card, "Sprites/UI/Daily/DayCard", defaultColor);
    auto* gradient = card->gameObject()->AddComponent<Gradient>();
    gradient->topColor = Color::White();
    gradient->bottomColor = Color(1.0f, 0.86f, 0.45f, 1.0f);
    // The gradient starts off, as do the outline and overlay below; the controller switches them
    // on for the looks that need them.
    gradient->SetEnabled(false);
    slot->bg = bg;
    slot->gradient = gradient;

    Text* caption = AddLabel(Node("Caption", card->transform(), kTop, {0.0f, -40.0f}, {190.0f, 60.0f}),
                             "DAY " + std::to_string(day + 1), 42);
    slot->text = caption;
    slot->outLine = caption->gameObject()->GetComponent<Outline>();
    if (slot->outLine) slot->outLine->SetEnabled(false);

    // Decorations give up their raycasts so that they don't catch taps.
    AddImage(Node("Coins", card->transform(), kCentre, {0.0f, 0.0f}, {120.0f, 120.0f}), CoinPicture(day))
        ->raycastTarget = false;
    RectTransform* amountRect = Node("Amount", card->transform(), kBottom, {0.0f, 40.0f}, {170.0f, 58.0f});
    AddImage(amountRect, "Sprites/UI/Panel/Badge")->raycastTarget = false;
    AddLabel(Fill("Value", amountRect->transform()), FormatThousands(amount), 38, TextAnchor::MiddleCenter,
             kGold);

    RectTransform* overlay = Fill("Collected", card->transform());
    AddImage(overlay, "Sprites/UI/Daily/Collected", Color(1.0f, 1.0f, 1.0f, 0.88f))->raycastTarget = false;
    overlay->gameObject()->SetActive(false);
    slot->overlayImageObj = overlay->gameObject();
    return slot;
}

}  // namespace

void RegisterDailyRewardPopupTemplate(const std::string& path, const std::vector<int>& amounts) {
    // The list is captured by value because the builder can run long after the caller's vector is
    // gone.
    Resources::RegisterTemplate(path, [amounts](GameObject& root) {
        root.AddComponent<RectTransform>()->Stretch();
        // The veil takes every tap that misses the window.
        AddImage(Fill("Dim", root.transform()), "Sprites/UI/Panel/Dim", Color(1.0f, 1.0f, 1.0f, 0.8f));
        RectTransform* window = Node("Window", root.transform(), kCentre, {0.0f, 40.0f}, {960.0f, 1140.0f});
        AddImage(window, "Sprites/UI/Panel/Popup");
        RectTransform* header = Node("Header", window->transform(), kTop, {0.0f, -10.0f}, {700.0f, 150.0f});
        AddImage(header, "Sprites/UI/Panel/Header");
        AddLabel(Fill("Title", header->transform()), "DAILY REWARD", 66);
        AddLabel(Node("Subtitle", window->transform(), kTop, {0.0f, -190.0f}, {860.0f, 70.0f}),
                 "Come back every day for bigger rewards!", 36, TextAnchor::MiddleCenter, kCream);

        auto* manager = root.AddComponent<DailyRewardPopupManager>();
        manager->dailyRewardItemDatas = amounts;
        RectTransform* days = Node("Days", window->transform(), kCentre, {0.0f, 40.0f}, {900.0f, 560.0f});
        manager->buttonContainerObject = days->gameObject();
        for (int day = 0; day < 7; ++day) {
            // A list shorter than seven still yields seven cards, the missing days showing 0;
            // entries past the seventh get no card.
            const int amount =
                day < static_cast<int>(amounts.size()) ? amounts[static_cast<std::size_t>(day)] : 0;
            DayCard(days->transform(), day, amount, manager->buttonDefaultColor)
                ->Set_Default(manager->buttonDefaultColor);
        }

        Button* claim =
            TextButton("ClaimButton", window->transform(), kBottom, {0.0f, 150.0f}, {600.0f, 180.0f},
                       "Sprites/UI/Button/Green", std::string(DailyRewardPopupManager::kClaimCaption), 66);
        manager->claimButton = claim;
        // Looked up before the "NEXT REWARD IN" label joins the button, so the search can only
        // meet the button's own caption.
        manager->claimText = claim->gameObject()->GetComponentInChildren<Text>(true);
        RectTransform* adIcon =
            Node("AdIcon", claim->transform(), {0.0f, 0.5f}, {95.0f, 6.0f}, {100.0f, 100.0f});
        AddImage(adIcon, "Sprites/UI/Icon/Video")->raycastTarget = false;
        manager->adIconObj = adIcon->gameObject();
        manager->waitingSprite = Sprites::Load("Sprites/UI/Panel/Inner");
        RectTransform* hint = Node("NextRewardIn", claim->transform(), kTop, {0.0f, 40.0f}, {600.0f, 56.0f});
        AddLabel(hint, "NEXT REWARD IN", 38, TextAnchor::MiddleCenter, kCream);
        // Hidden at first; the manager holds the object and can bring it up.
        hint->gameObject()->SetActive(false);
        manager->waitingHint = hint->gameObject();
        manager->closeButton = IconButton("CloseButton", window->transform(), kTopRight, {-30.0f, -30.0f},
                                          130.0f, "Sprites/UI/Button/RoundRed", "Sprites/UI/Icon/Close");
    });
}

}  // namespace game
