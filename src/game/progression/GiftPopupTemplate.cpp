/*
 * Registers a builder for the gift popup and fills the popup component's fields as it creates each
 * node. The window holds the title, gift box, bar and skip button, followed by four reward panels
 * that share one place and start hidden. Small helpers build the repeated parts: pictures, claim
 * buttons, panels, amounts and stat lines. Guns and heroes get one hidden figure per item, named
 * after it, since the popup later finds them by that name.
 */
#include "game/progression/GiftPopupTemplate.h"

#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "game/progression/GiftFillPopUp.h"
#include "game/widgets/UiKit.h"

namespace game {

using namespace engine;
using namespace game::uikit;

namespace {

constexpr const char* kPanelAnimation = "Animations/Gift/RewardPanel";
constexpr const char* kGiftAnimation = "Animations/Gift/GiftOpen";

Image* Picture(const char* name, Transform* parent, Vector2 position, Vector2 size,
               const std::string& sprite) {
    Image* image = AddImage(Node(name, parent, kCentre, position, size), sprite);
    // Pictures are decoration, so they leave taps alone, and they keep the sprite's proportions
    // inside the given box.
    image->raycastTarget = false;
    image->preserveAspect = true;
    return image;
}

// A claim button: the video icon says the gift is paid by watching an ad.
GameObject* ClaimButton(const char* name, Transform* parent, const char* sprite, const char* caption) {
    // The leading spaces push the caption to the right, clear of the video icon at x = -190. All
    // claim buttons use the same spot, so a panel with two of them must show only one at a time.
    Button* button = TextButton(name, parent, kCentre, {0.0f, -100.0f}, {540.0f, 140.0f}, sprite,
                                std::string("      ") + caption, 58);
    Picture("Video", button->transform(), {-190.0f, 6.0f}, {90.0f, 90.0f}, "Sprites/UI/Icon/Video");
    return button->gameObject();
}

// What Panel hands back: the animator for the popup's field and the transform under which the
// contents go. Both belong to the created object.
struct RewardPanel {
    Animator* animator;
    Transform* body;
};

// A hidden panel that pops in with its own animation, with the way to give the gift up. It
// takes the window's lower part under the bar (the skip button there is hidden on a gift
// level), so the bar, its caption and the reward's own texts never lie over each other.
RewardPanel Panel(const char* name, Transform* window, GiftFillPopUp& popup) {
    RectTransform* rect = Node(name, window, kTop, {0.0f, -1125.0f}, {820.0f, 540.0f});
    AddImage(rect, "Sprites/UI/Panel/Inner");
    rect->gameObject()->AddComponent<CanvasGroup>();
    auto* animator = rect->gameObject()->AddComponent<Animator>();
    animator->SetController(AnimatorController::Load(kPanelAnimation));
    // Every panel adds its own decline button to the shared list, and the popup's Awake gives them
    // all one handler.
    popup.loseRewardButtons.push_back(TextButton("LoseRewardButton", rect->transform(), kCentre,
                                                 {0.0f, -220.0f}, {360.0f, 100.0f}, "Sprites/UI/Button/Grey",
                                                 "NO, THANKS", 40));
    // Stays inactive until Show_Panel switches it on; contents are still added to it below while
    // it is hidden.
    rect->gameObject()->SetActive(false);
    return {animator, rect->transform()};
}

Text* Amount(Transform* body, const char* icon) {
    Picture("Icon", body, {-170.0f, 110.0f}, {200.0f, 200.0f}, icon);
    RectTransform* label = Node("Amount", body, kCentre, {110.0f, 110.0f}, {320.0f, 160.0f});
    // The "+0" is a placeholder; PlayAnim writes the drawn count just before the panel appears.
    return AddLabel(label, "+0", 110, TextAnchor::MiddleCenter, kGold);
}

// One property line: icon and value.
Text* Stat(Transform* body, float x, float y, const char* icon) {
    Picture("StatIcon", body, {x, y}, {60.0f, 60.0f}, icon);
    RectTransform* label = Node("StatValue", body, kCentre, {x + 50.0f, y}, {200.0f, 60.0f});
    // With the pivot on the left edge the number starts at x + 50 whatever its length: for x = 90
    // it begins at 140.
    label->pivot = {0.0f, 0.5f};
    return AddLabel(label, "0", 46, TextAnchor::MiddleLeft, kCream);
}

void GiftBox(Transform* window, GiftFillPopUp& popup) {
    RectTransform* gift = Node("Gift", window, kTop, {0.0f, -420.0f}, {440.0f, 440.0f});
    auto* animator = gift->gameObject()->AddComponent<Animator>();
    animator->SetController(AnimatorController::Load(kGiftAnimation));
    // The popup plays "Open" on this animator once a gift is settled.
    popup.giftOpenAnim = animator;
    Picture("Rays", gift->transform(), {0.0f, 0.0f}, {600.0f, 600.0f}, "Sprites/UI/Gift/Rays");
    RectTransform* box = Node("Box", gift->transform(), kCentre, {0.0f, -20.0f}, {360.0f, 360.0f});
    AddImage(box, "Sprites/UI/Gift/GiftBase")->raycastTarget = false;
    // The lid is a child of the box, so it follows when the box moves and can still move by
    // itself.
    Picture("Lid", box->transform(), {0.0f, 48.0f}, {360.0f, 192.0f}, "Sprites/UI/Gift/GiftLid");
}

void Bar(Transform* window, GiftFillPopUp& popup) {
    AddLabel(Node("BarCaption", window, kTop, {0.0f, -680.0f}, {720.0f, 60.0f}), "NEXT GIFT", 46,
             TextAnchor::MiddleCenter, kCream);
    RectTransform* frame = Node("Bar", window, kTop, {0.0f, -745.0f}, {720.0f, 64.0f});
    AddImage(frame, "Sprites/UI/Bar/Frame")->raycastTarget = false;
    Image* fill = AddImage(Node("Fill", frame->transform(), kCentre, {0.0f, 0.0f}, {700.0f, 44.0f}),
                           "Sprites/UI/Bar/FillYellow");
    // Filled from the left, the bar shrinks towards the left edge as fillAmount drops. One level
    // is 0.2 of 700, or 140 units, the same as the spacing of the notches at -210, -70, 70 and
    // 210.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillOrigin = Image::Left;
    fill->raycastTarget = false;
    popup.fillImg = fill;
    // Notches between the five levels of each gift.
    for (int i = 1; i < 5; ++i)
        AddColour(Node("Notch", frame->transform(), kCentre, {-350.0f + 140.0f * static_cast<float>(i), 0.0f},
                       {6.0f, 44.0f}),
                  Color(0.11f, 0.13f, 0.2f, 0.6f))
            ->raycastTarget = false;
    AddLabel(Node("BarHint", window, kTop, {0.0f, -810.0f}, {720.0f, 50.0f}), "A gift every 5 levels", 38,
             TextAnchor::MiddleCenter, Color(1.0f, 1.0f, 1.0f, 0.75f));
}

}  // namespace

void RegisterGiftPopupTemplate(const std::string& path, const std::vector<GunInventoryItem>& guns,
                               const std::vector<PlayerInventoryItem>& heroes) {
    // Both lists are copied into the builder, which can run after the caller's vectors are gone.
    Resources::RegisterTemplate(path, [guns, heroes](GameObject& root) {
        root.AddComponent<RectTransform>()->Stretch();
        root.AddComponent<CanvasGroup>();
        auto* popup = root.AddComponent<GiftFillPopUp>();
        // The veil takes every tap that misses the window.
        AddImage(Fill("Dim", root.transform()), "Sprites/UI/Panel/Dim", Color(1.0f, 1.0f, 1.0f, 0.85f));
        RectTransform* window = Node("Window", root.transform(), kCentre, {0.0f, 40.0f}, {900.0f, 1400.0f});
        AddImage(window, "Sprites/UI/Panel/Popup");
        // ShowNextLevel prefers this group to the one on the root, whose fade would take the veil
        // along.
        popup->fadeGroup = window->gameObject()->AddComponent<CanvasGroup>();
        Transform* at = window->transform();
        RectTransform* header = Node("Header", at, kTop, {0.0f, -10.0f}, {700.0f, 150.0f});
        AddImage(header, "Sprites/UI/Panel/Header");
        popup->titleTxt = AddLabel(Fill("Title", header->transform()), "YOUR GIFT", 68);

        GiftBox(at, *popup);
        Bar(at, *popup);
        // Kept as an object rather than a button because the popup switches the whole thing off on
        // gift levels.
        popup->skipBtn = TextButton("SkipButton", at, kBottom, {0.0f, 110.0f}, {440.0f, 140.0f},
                                    "Sprites/UI/Button/Blue", "CONTINUE", 58)
                             ->gameObject();

        const RewardPanel coins = Panel("CoinReward", at, *popup);
        popup->coinRewardAnim = coins.animator;
        popup->coinCountTxt = Amount(coins.body, "Sprites/UI/Icon/Coin");
        // Coins and mines have a single claim button that is never toggled, so the popup stores
        // the Button; the gun and hero panels store objects, which can be shown and hidden.
        popup->coinClaimButton = ClaimButton("ClaimButton", coins.body, "Sprites/UI/Button/Green", "CLAIM")
                                     ->GetComponent<Button>();

        const RewardPanel mines = Panel("MineReward", at, *popup);
        popup->mineRewardAnim = mines.animator;
        popup->mineCountTxt = Amount(mines.body, "Sprites/UI/Icon/Mine");
        popup->mineClaimButton = ClaimButton("ClaimButton", mines.body, "Sprites/UI/Button/Green", "CLAIM")
                                     ->GetComponent<Button>();

        const RewardPanel gun = Panel("GunReward", at, *popup);
        popup->gunRewardAnim = gun.animator;
        for (const GunInventoryItem& item : guns) {
            // Figures lie on top of each other at one position and all start hidden. The object
            // name must equal the name in the player's record, or Show_Figure won't find it.
            Image* figure = Picture(item.itemName.c_str(), gun.body, {-180.0f, 120.0f}, {340.0f, 170.0f},
                                    "Sprites/UI/Gun/" + item.itemName);
            figure->gameObject()->SetActive(false);
            popup->allGuns.push_back(figure->gameObject());
        }
        // Three lines spaced 75 units apart, filled by SelectGun from the chosen gun's record.
        popup->gunAccuracyText = Stat(gun.body, 90.0f, 195.0f, "Sprites/UI/Icon/Accuracy");
        popup->gunFireRateText = Stat(gun.body, 90.0f, 120.0f, "Sprites/UI/Icon/FireRate");
        popup->gunDamageText = Stat(gun.body, 90.0f, 45.0f, "Sprites/UI/Icon/Damage");
        // Both buttons are built in the same place; SelectGun leaves on the one that fits the
        // gift.
        popup->gunUnlockBtn = ClaimButton("UnlockButton", gun.body, "Sprites/UI/Button/Green", "UNLOCK");
        popup->gunUpgradeBtn = ClaimButton("UpgradeButton", gun.body, "Sprites/UI/Button/Orange", "UPGRADE");

        const RewardPanel hero = Panel("PlayerReward", at, *popup);
        popup->playerRewardAnim = hero.animator;
        // Heroes follow the gun scheme: one hidden figure per item, matched by name when
        // SelectPlayer has chosen.
        for (const PlayerInventoryItem& item : heroes) {
            Image* figure = Picture(item.playerName.c_str(), hero.body, {-180.0f, 120.0f}, {240.0f, 240.0f},
                                    "Sprites/UI/Hero/" + item.playerName);
            figure->gameObject()->SetActive(false);
            popup->allCharacters.push_back(figure->gameObject());
        }
        // Four lines have to fit here, so they sit 60 units apart, exactly the height of a line; a
        // taller icon would overlap its neighbour.
        popup->playerHealthText = Stat(hero.body, 60.0f, 210.0f, "Sprites/UI/Icon/Heart");
        popup->playerSpeedText = Stat(hero.body, 60.0f, 150.0f, "Sprites/UI/Icon/Speed");
        popup->playerDamageText = Stat(hero.body, 60.0f, 90.0f, "Sprites/UI/Icon/Damage");
        popup->playerShieldText = Stat(hero.body, 60.0f, 30.0f, "Sprites/UI/Icon/Shield");
        popup->playerUnlockBtn = ClaimButton("UnlockButton", hero.body, "Sprites/UI/Button/Green", "UNLOCK");
        popup->playerUpgradeBtn =
            ClaimButton("UpgradeButton", hero.body, "Sprites/UI/Button/Orange", "UPGRADE");
    });
}

}  // namespace game
