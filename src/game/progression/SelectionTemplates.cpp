/*
 * Builds the selection popup and the unlock popup in code. Each Register function stores a builder
 * under a path; the builder creates the nodes under the root it receives and puts the parts the
 * controllers need into their fields. The helpers make the repeated pieces, and Card assembles a
 * whole item card, to which the caller then adds the item's data. Sibling order is drawing order
 * throughout, so the sequence of the calls matters as much as the positions.
 */
#include "game/progression/SelectionTemplates.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/ButtonSound.h"
#include "game/progression/SelectionItemController.h"
#include "game/progression/SelectionScreenController.h"
#include "game/progression/UnlockOrUpgradePopUp.h"
#include "game/widgets/UiKit.h"

namespace game {

using namespace engine;
using namespace game::uikit;

namespace {

using InventoryType = SelectionScreenController::InventoryType;

// Shared by the cards, the lists, the scroll view and its content, so a new width carries through
// to all of them. The positions inside a card are fixed numbers and would have to be adjusted by
// hand.
constexpr Vector2 kCardSize{940.0f, 330.0f};
// Anchor at the middle of the parent's left edge: x offsets count from that edge and y offsets
// from half height.
constexpr Vector2 kLeft{0.0f, 0.5f};
// Partly transparent, so a locked card's figure and values still show through.
const Color kLockVeil{0.05f, 0.07f, 0.13f, 0.62f};

// Cards stand in the order the player can unlock them; items of the same level keep the
// catalogue's order.
template <class Item>
std::vector<Item> InUnlockOrder(std::vector<Item> items) {
    // The sort works on this function's own copy, so the catalogue captured by the builder keeps
    // its order. Unlock levels 3, 1, 2 come out as 1, 2, 3.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.unlockLevel < b.unlockLevel; });
    return items;
}

std::string UpperCase(std::string text) {
    // The unsigned char parameter matters: std::toupper is undefined for negative values, which a
    // plain char can hold for bytes outside ASCII. The text is changed byte by byte, so a letter
    // encoded in several bytes is not converted as one letter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// A button without the kit's click: the card's handlers choose their own sound.
Button* QuietButton(RectTransform* rect) {
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->transition = Selectable::Transition::Scale;
    return button;
}

// A coin price on a button: coin icon on the left, the amount beside it.
Text* PriceCaption(RectTransform* button, GameObject** icon) {
    RectTransform* coin = Node("CoinIcon", button->transform(), kLeft, {52.0f, 6.0f}, {72.0f, 72.0f});
    // Takes no raycasts, so a press on the coin reaches the button underneath. The other
    // decorative pictures in these popups are set the same way.
    AddImage(coin, "Sprites/UI/Icon/Coin")->raycastTarget = false;
    // Optional result: the card keeps the icon of its upgrade button in a field, while the other
    // callers pass nullptr.
    if (icon) *icon = coin->gameObject();
    RectTransform* label = Node("Price", button->transform(), kLeft, {96.0f, 6.0f}, {150.0f, 80.0f});
    // With the pivot on the left, x = 96 is where the amount begins, so a longer number extends to
    // the right, away from the coin.
    label->pivot = {0.0f, 0.5f};
    return AddLabel(label, "0", 46, TextAnchor::MiddleLeft);
}

// One property: its icon with the value beside it.
Text* Stat(Transform* card, Vector2 at, const char* icon) {
    // The icon argument names both nodes and the sprite: "Heart" gives HeartIcon, HeartValue and
    // Sprites/UI/Icon/Heart. It therefore has to match a picture in that folder.
    AddImage(Node(std::string(icon) + "Icon", card, kTopLeft, at, {62.0f, 62.0f}),
             std::string("Sprites/UI/Icon/") + icon)
        ->raycastTarget = false;
    RectTransform* value =
        Node(std::string(icon) + "Value", card, kTopLeft, at + Vector2(44.0f, 0.0f), {120.0f, 60.0f});
    value->pivot = {0.0f, 0.5f};
    return AddLabel(value, "0", 44, TextAnchor::MiddleLeft, kCream);
}

// Builds one card and fills the controller's references, but not its item: the caller must still
// set playerItem or gunItem to suit the type. Later nodes lie over earlier ones, so the lock veil
// covers the figure and the values, while the unlock button, created after the veil, stays clear
// of it.
SelectionItemController* Card(Transform* list, InventoryType type, const std::string& name) {
    RectTransform* rect = Node(name, list, kTop, {0.0f, 0.0f}, kCardSize);
    GameObject* object = rect->gameObject();
    AddImage(rect, "Sprites/UI/Panel/Card");
    auto* card = object->AddComponent<SelectionItemController>();
    card->inventoryType = type;
    card->uIGradient = object->AddComponent<Gradient>();
    // The card as a whole is a button; the upgrade and unlock buttons are separate ones lying on
    // top of it.
    QuietButton(rect);
    Transform* at = rect->transform();

    RectTransform* stage = Node("Stage", at, kLeft, {170.0f, 0.0f}, {290.0f, 290.0f});
    AddImage(stage, "Sprites/UI/Panel/Inner", Color(1.0f, 1.0f, 1.0f, 0.7f))->raycastTarget = false;
    // The celebration flashes this behind the figure.
    RectTransform* shine = Node("Shine", at, kLeft, {170.0f, 0.0f}, {330.0f, 330.0f});
    AddImage(shine, "Sprites/UI/Gift/Rays")->raycastTarget = false;
    shine->gameObject()->SetActive(false);
    const bool hero = type == InventoryType::Player;
    // Guns get a frame half as high as heroes, 280 by 140. The picture keeps its proportions
    // inside the frame, so a sprite of another shape is fitted, not stretched.
    RectTransform* figure =
        Node("Figure", at, kLeft, {170.0f, 0.0f}, hero ? Vector2(280.0f, 280.0f) : Vector2(280.0f, 140.0f));
    // The catalogue name is also the sprite's file name, so renaming an item means renaming its
    // picture too.
    Image* picture = AddImage(figure, (hero ? "Sprites/UI/Hero/" : "Sprites/UI/Gun/") + name);
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    card->player = picture;

    RectTransform* title = Node("Name", at, kTopLeft, {345.0f, -62.0f}, {360.0f, 70.0f});
    title->pivot = {0.0f, 0.5f};
    AddLabel(title, UpperCase(name), 56, TextAnchor::MiddleLeft);
    // Just the labels of the card's own type are created. The other type's references stay empty,
    // so code that writes values has to go by inventoryType or check them first.
    if (hero) {
        card->playerHealthText = Stat(at, {375.0f, -160.0f}, "Heart");
        card->playerDamageText = Stat(at, {560.0f, -160.0f}, "Damage");
        card->playerSpeedText = Stat(at, {375.0f, -250.0f}, "Speed");
        card->playerShieldText = Stat(at, {560.0f, -250.0f}, "Shield");
    } else {
        card->gunAccuracyText = Stat(at, {375.0f, -160.0f}, "Accuracy");
        card->gunFirerateText = Stat(at, {560.0f, -160.0f}, "FireRate");
        card->gunDamageText = Stat(at, {375.0f, -250.0f}, "Damage");
    }

    RectTransform* level = Node("Level", at, kTopRight, {-135.0f, -62.0f}, {220.0f, 76.0f});
    AddImage(level, "Sprites/UI/Panel/Badge")->raycastTarget = false;
    card->levelText =
        AddLabel(Fill("Label", level->transform()), "Level 1", 40, TextAnchor::MiddleCenter, kGold);
    card->levelObj = level->gameObject();

    RectTransform* upgrade = Node("UpgradeButton", at, kBottomRight, {-135.0f, 85.0f}, {240.0f, 120.0f});
    AddImage(upgrade, "Sprites/UI/Button/Yellow");
    QuietButton(upgrade);
    // Created before the price caption, so it lies behind the coin and the amount.
    RectTransform* chip = Node("Chip", upgrade->transform(), kCentre, {28.0f, 6.0f}, {150.0f, 70.0f});
    AddImage(chip, "Sprites/UI/Panel/Badge", Color(1.0f, 1.0f, 1.0f, 0.6f))->raycastTarget = false;
    card->upgradeButtonChip = chip->gameObject();
    GameObject* icon = nullptr;
    Text* price = PriceCaption(upgrade, &icon);
    // Fully upgraded, the caption takes the whole button.
    auto* priceRect = price->GetComponent<RectTransform>();
    // Replaces the left-aligned layout PriceCaption gave the label. With both anchors at one
    // point, sizeDelta is the label's actual size. Centred at x = 20 and 200 wide, it runs from
    // -80 to 120, which is exactly the right edge of the 240 wide button.
    priceRect->anchorMin = priceRect->anchorMax = kCentre;
    priceRect->pivot = kCentre;
    priceRect->anchoredPosition = {20.0f, 6.0f};
    priceRect->sizeDelta = {200.0f, 80.0f};
    price->alignment = TextAnchor::MiddleCenter;
    card->upgradeButtonText = price;
    card->upgradeBtnIcon = icon;
    card->upgradeButtonObj = upgrade->gameObject();

    RectTransform* check = Node("CheckMark", at, kTopLeft, {42.0f, -42.0f}, {90.0f, 90.0f});
    AddImage(check, "Sprites/UI/Button/RoundGreen")->raycastTarget = false;
    AddImage(Node("Tick", check->transform(), kCentre, {0.0f, 3.0f}, {58.0f, 58.0f}), "Sprites/UI/Icon/Check")
        ->raycastTarget = false;
    card->checkMarkObj = check->gameObject();

    RectTransform* lock = Fill("Lock", at);
    // The veil lies over the whole card but takes no raycasts, so presses on a locked card still
    // reach the card's button.
    AddColour(lock, kLockVeil)->raycastTarget = false;
    AddImage(Node("LockIcon", lock->transform(), kTopRight, {-250.0f, -64.0f}, {76.0f, 76.0f}),
             "Sprites/UI/Icon/Lock")
        ->raycastTarget = false;
    RectTransform* gate = Node("Gate", lock->transform(), kTopRight, {-206.0f, -64.0f}, {190.0f, 60.0f});
    gate->pivot = {0.0f, 0.5f};
    card->unlockLevelText = AddLabel(gate, "LEVEL 1", 36, TextAnchor::MiddleLeft, kGold);
    card->lockObj = lock->gameObject();

    // Same place and size as the upgrade button, so the two should not be active together: this
    // one, created later, would cover the other.
    RectTransform* unlock = Node("UnlockButton", at, kBottomRight, {-135.0f, 85.0f}, {240.0f, 120.0f});
    AddImage(unlock, "Sprites/UI/Button/Green");
    QuietButton(unlock);
    card->unlockPriceText = PriceCaption(unlock, nullptr);
    card->UnlockButtonObj = unlock->gameObject();

    auto* animator = object->AddComponent<Animator>();
    animator->SetController(AnimatorController::Load("Animations/SelectionCard/SelectionCard"));
    card->animator = animator;
    return card;
}

RectTransform* List(const char* name, Transform* content) {
    // The height starts at 0 because the layout group fits it to the cards: three cards of 330
    // with two gaps of 26 make 1042. The selection screen reads that height to size the scroll
    // area. Its bottom gap of 60 includes the 20 left above the list, so 40 remain below the last
    // card.
    RectTransform* list = Node(name, content, kTop, {0.0f, -20.0f}, {kCardSize.x, 0.0f});
    // The pivot at the top makes the list grow downwards, so the first card stays in place however
    // many follow.
    list->pivot = {0.5f, 1.0f};
    auto* layout = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 26.0f;
    layout->childAlignment = TextAnchor::UpperCenter;
    layout->fitHeightToContent = true;
    return list;
}

// One tab button with its caption; no kit click, the tab plays its own.
Image* Tab(const char* name, Transform* parent, float x, const char* caption, Outline*& outline) {
    RectTransform* rect = Node(name, parent, kCentre, {x, 0.0f}, {290.0f, 116.0f});
    // Every tab starts with the chosen look; the caller changes the one that is not chosen.
    Image* image = AddImage(rect, "Sprites/UI/Tab/TabSelected");
    auto* button = rect->gameObject()->AddComponent<Button>();
    // ShowTab uses the tab's scale to mark the choice, so pressing must not animate that same
    // scale.
    button->transition = Selectable::Transition::None;
    RectTransform* label = Fill("Caption", rect->transform());
    label->anchoredPosition = {0.0f, 6.0f};
    Text* text = AddLabel(label, caption, 50);
    // The outline comes with the label that AddLabel makes. The screen's builder uses the gun
    // tab's pointer without a null check, so AddLabel has to keep adding one.
    outline = text->gameObject()->GetComponent<Outline>();
    return image;
}

}  // namespace

void RegisterSelectionScreenTemplate(const std::string& path, const std::vector<PlayerInventoryItem>& heroes,
                                     const std::vector<GunInventoryItem>& guns) {
    // The lambda holds its own copies of both lists, so it does not depend on the caller's vectors
    // staying alive.
    Resources::RegisterTemplate(path, [heroes, guns](GameObject& root) {
        root.AddComponent<RectTransform>()->Stretch();
        AddImage(Fill("Dim", root.transform()), "Sprites/UI/Panel/Dim", Color(1.0f, 1.0f, 1.0f, 0.85f));
        RectTransform* window = Node("Window", root.transform(), kCentre, {0.0f, 0.0f}, {1030.0f, 1820.0f});
        AddImage(window, "Sprites/UI/Panel/Popup");
        Transform* at = window->transform();
        RectTransform* header = Node("Header", at, kTop, {0.0f, -10.0f}, {560.0f, 150.0f});
        AddImage(header, "Sprites/UI/Panel/Header");
        AddLabel(Fill("Title", header->transform()), "ARSENAL", 70);

        auto* screen = root.AddComponent<SelectionScreenController>();
        screen->selectedColor1 = Color(1.0f, 0.78f, 0.3f, 1.0f);
        screen->selectedColor2 = Color(0.93f, 0.45f, 0.12f, 1.0f);
        screen->deselectedColor1 = Color(0.38f, 0.52f, 0.8f, 1.0f);
        screen->deselectedColor2 = Color(0.2f, 0.29f, 0.52f, 1.0f);
        screen->deselectColor = Color(0.78f, 0.82f, 0.9f, 1.0f);
        screen->selectedTabSprite = Sprites::Load("Sprites/UI/Tab/TabSelected");
        screen->deSelectedTabSprite = Sprites::Load("Sprites/UI/Tab/TabDeselected");
        screen->backButton = IconButton("BackButton", at, kTopLeft, {95.0f, -90.0f}, 130.0f,
                                        "Sprites/UI/Button/RoundRed", "Sprites/UI/Icon/Back");

        RectTransform* coin = Node("CoinBadge", at, kTopRight, {-50.0f, -245.0f}, {300.0f, 100.0f});
        // The pivot on the right holds the badge's right edge 50 from the window's edge, so a
        // change of width moves just the left side.
        coin->pivot = {1.0f, 0.5f};
        AddImage(coin, "Sprites/UI/Panel/Badge");
        AddImage(Node("Icon", coin->transform(), {0.0f, 0.5f}, {0.0f, 0.0f}, {120.0f, 120.0f}),
                 "Sprites/UI/Icon/Coin")
            ->raycastTarget = false;
        RectTransform* coinValue =
            Node("Value", coin->transform(), {0.0f, 0.5f}, {75.0f, 2.0f}, {10.0f, 90.0f});
        coinValue->pivot = {0.0f, 0.5f};
        screen->coinText = AddLabel(coinValue, "0", 52, TextAnchor::MiddleLeft);
        screen->coinRect = coin;

        // Gun first: the tab drawn last is the chosen one, and heroes show first.
        RectTransform* tabs = Node("Tabs", at, kTopLeft, {335.0f, -245.0f}, {570.0f, 130.0f});
        // ShowTab brings the other tab forward by moving child 0 to the end. That works while this
        // node holds exactly the two tabs, so nothing else may be added under it.
        screen->buttonContainer = tabs->transform();
        Outline* gunOutline = nullptr;
        Outline* heroOutline = nullptr;
        // The tab centres are 276 apart and each tab is 290 wide, so they overlap by 14 even
        // before the chosen one is enlarged.
        screen->gunBtnImage = Tab("GunTab", tabs->transform(), 138.0f, "GUNS", gunOutline);
        screen->playerBtnImg = Tab("HeroTab", tabs->transform(), -138.0f, "HEROES", heroOutline);
        screen->gunButtonTextOutLine = gunOutline;
        screen->playerButtonTextOutLine = heroOutline;
        // The opening look has to be set here: the screen starts on heroes, and ShowTab restyles
        // the tabs just when the choice changes. Scale, sprite, tint and outline must match what
        // ShowTab would give them, or the first switch would look uneven.
        screen->playerBtnImg->transform()->SetLocalScale({SelectionScreenController::kSelectedTabScale,
                                                          SelectionScreenController::kSelectedTabScale,
                                                          1.0f});
        screen->gunBtnImage->sprite = screen->deSelectedTabSprite;
        screen->gunBtnImage->color = screen->deselectColor;
        gunOutline->SetEnabled(false);

        RectTransform* view = Node("Scroll", at, kTop, {0.0f, -1050.0f}, {kCardSize.x + 30.0f, 1450.0f});
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        // Dragging anywhere in the list scrolls it, between the cards too.
        AddColour(view, Color(0.0f, 0.0f, 0.0f, 0.0f));
        RectTransform* content =
            Node("Content", view->transform(), kTop, {0.0f, 0.0f}, {kCardSize.x, 2000.0f});
        // The 2000 above is a starting height that Set_ContentHeight replaces at the end of a
        // frame. With the pivot at the top, that change moves the lower edge and leaves the first
        // card where it was.
        content->pivot = {0.5f, 1.0f};
        scroll->content = content;
        screen->content = content;
        RectTransform* heroList = List("PlayerContent", content->transform());
        RectTransform* gunList = List("GunContent", content->transform());
        // Both lists occupy the same place in the content, so one of them must be inactive. Heroes
        // show first, and the gun cards are refreshed when their tab is opened.
        gunList->gameObject()->SetActive(false);
        screen->playerContent = heroList;
        screen->gunContent = gunList;
        // The sorted copy lives until the loop ends, and each card stores its own copy of the
        // item. The item arrives after Card has returned, so nothing inside Card can rely on it.
        for (const PlayerInventoryItem& item : InUnlockOrder(heroes))
            Card(heroList->transform(), InventoryType::Player, item.playerName)->playerItem = item;
        for (const GunInventoryItem& item : InUnlockOrder(guns))
            Card(gunList->transform(), InventoryType::Gun, item.itemName)->gunItem = item;
    });
}

void RegisterUnlockItemPopupTemplate(const std::string& path, const std::vector<PlayerInventoryItem>& heroes,
                                     const std::vector<GunInventoryItem>& guns) {
    Resources::RegisterTemplate(path, [heroes, guns](GameObject& root) {
        root.AddComponent<RectTransform>()->Stretch();
        AddImage(Fill("Dim", root.transform()), "Sprites/UI/Panel/Dim", Color(1.0f, 1.0f, 1.0f, 0.8f));
        RectTransform* window = Node("Window", root.transform(), kCentre, {0.0f, 40.0f}, {880.0f, 980.0f});
        AddImage(window, "Sprites/UI/Panel/Popup");
        Transform* at = window->transform();
        RectTransform* header = Node("Header", at, kTop, {0.0f, -10.0f}, {620.0f, 150.0f});
        AddImage(header, "Sprites/UI/Panel/Header");
        // Added before the parts below, because they are stored in its fields as they are created.
        auto* popup = root.AddComponent<UnlockOrUpgradePopUp>();
        popup->titleText = AddLabel(Fill("Title", header->transform()), "UNLOCK", 70);
        popup->closeBtn = IconButton("CloseButton", at, kTopRight, {-30.0f, -30.0f}, 130.0f,
                                     "Sprites/UI/Button/RoundRed", "Sprites/UI/Icon/Close")
                              ->gameObject();

        RectTransform* stage = Node("Stage", at, kTop, {0.0f, -400.0f}, {640.0f, 420.0f});
        AddImage(stage, "Sprites/UI/Panel/Inner")->raycastTarget = false;
        // Makes one hidden page per item: picture, name in capitals, and an entry in allItems. The
        // pages all fill the same stage, so one at a time should be active. The node keeps the
        // catalogue's spelling of the name; just the label is converted.
        auto item = [&](const std::string& name, const std::string& picture, Vector2 size) {
            RectTransform* shown = Fill(name, stage->transform());
            Image* image =
                AddImage(Node("Picture", shown->transform(), kCentre, {0.0f, 30.0f}, size), picture);
            image->preserveAspect = true;
            image->raycastTarget = false;
            AddLabel(Node("Name", shown->transform(), kBottom, {0.0f, 50.0f}, {600.0f, 70.0f}),
                     UpperCase(name), 54, TextAnchor::MiddleCenter, kGold);
            shown->gameObject()->SetActive(false);
            popup->allItems.emplace_back(shown->gameObject());
        };
        // Heroes hold the starting gun here: the whole figure fits the stage.
        const std::string firstGun = guns.empty() ? std::string() : guns.front().itemName;
        // Uses the catalogue's order, not the unlock order of the cards. With 3 heroes and 4 guns,
        // the heroes are added to allItems first and the guns after them, as entries 0 to 2 and 3
        // to 6. Each hero needs a picture with the catalogue's first gun, so changing which gun
        // comes first calls for different pictures.
        for (const PlayerInventoryItem& hero : heroes)
            item(hero.playerName, "Sprites/UI/Equipped/" + hero.playerName + "/" + firstGun,
                 {320.0f, 320.0f});
        for (const GunInventoryItem& gun : guns)
            item(gun.itemName, "Sprites/UI/Gun/" + gun.itemName, {460.0f, 230.0f});

        AddLabel(Node("Offer", at, kTop, {0.0f, -665.0f}, {800.0f, 70.0f}),
                 "Pay with coins or watch a video for free", 34, TextAnchor::MiddleCenter, kCream);

        // Both coin buttons get the same position and size, so just one should be active at a
        // time. The button's rectangle is returned so that the caller can add the price caption
        // and keep the object.
        auto coinButton = [&](const char* name) {
            RectTransform* button = Node(name, at, kBottom, {-185.0f, 140.0f}, {330.0f, 150.0f});
            AddImage(button, "Sprites/UI/Button/Yellow");
            auto* b = button->gameObject()->AddComponent<Button>();
            b->transition = Selectable::Transition::Scale;
            button->gameObject()->AddComponent<ButtonSound>();
            return button;
        };
        RectTransform* unlock = coinButton("UnlockButton");
        popup->buyTxt = PriceCaption(unlock, nullptr);
        popup->unlockBtn = unlock->gameObject();
        RectTransform* upgrade = coinButton("UpgradeButton");
        popup->upgradeTxt = PriceCaption(upgrade, nullptr);
        popup->upgradeBtn = upgrade->gameObject();

        // Mirrors the coin buttons across the window's centre: the centres are 370 apart and each
        // button is 330 wide, which leaves a gap of 40.
        RectTransform* ad = Node("AdButton", at, kBottom, {185.0f, 140.0f}, {330.0f, 150.0f});
        AddImage(ad, "Sprites/UI/Button/Orange");
        auto* adButton = ad->gameObject()->AddComponent<Button>();
        adButton->transition = Selectable::Transition::Scale;
        ad->gameObject()->AddComponent<ButtonSound>();
        AddImage(Node("VideoIcon", ad->transform(), kLeft, {62.0f, 6.0f}, {80.0f, 80.0f}),
                 "Sprites/UI/Icon/Video")
            ->raycastTarget = false;
        // No field keeps this label: its text is fixed, unlike the two coin prices, which the
        // popup can rewrite.
        RectTransform* free = Node("Label", ad->transform(), kLeft, {112.0f, 6.0f}, {190.0f, 80.0f});
        free->pivot = {0.0f, 0.5f};
        AddLabel(free, "FREE", 54, TextAnchor::MiddleLeft);
        popup->adBtn = ad->gameObject();
    });
}

}  // namespace game
