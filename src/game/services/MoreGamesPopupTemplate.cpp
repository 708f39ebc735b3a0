/*
 * Registers a builder that puts the popup together in code: a dim veil, a window with header and
 * close button, and a scrolling two-column grid holding one hidden card. Card builds that card and
 * hands its parts to a MoreGamesAndViewItemController, which fills them at run time. The last step
 * gives the card, the grid content, the spinner and the close button to
 * MoreGamesAndAdViewController, so these have to exist by then. Positions and sizes are fixed
 * numbers that depend on each other, so a change to one often needs a change to its neighbours.
 */
#include "game/services/MoreGamesPopupTemplate.h"

#include "engine/assets/Resources.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollRect.h"
#include "game/services/MoreGamesAndAdViewController.h"
#include "game/services/MoreGamesAndViewItemController.h"
#include "game/widgets/LoadingRotate.h"
#include "game/widgets/UiKit.h"

namespace game {

using namespace engine;
using namespace game::uikit;

namespace {

// Three rows of cards fit without scrolling; more scroll.
constexpr Vector2 kListSize{900.0f, 1180.0f};
// The height is 190 above the list for the header, 1180 for the list and 50 below it: 1420.
constexpr Vector2 kWindowSize{960.0f, 190.0f + kListSize.y + 50.0f};

// Dark writing on the light card: the game's outlined white labels would not read there.
Text* CardLabel(RectTransform* rect, int fontSize, Color color) {
    // The text starts empty; the item controller's Start writes the name and description.
    Text* label = AddLabel(rect, "", fontSize, TextAnchor::MiddleCenter, color);
    if (auto* outline = rect->gameObject()->GetComponent<Outline>()) outline->SetEnabled(false);
    return label;
}

// Offsets are measured to a child's centre. From the card's top edge, the frame covers 11 to 157,
// the name 160 to 200, the description 200 to 272 and the button 282 to 342 of the 350, so little
// room is left for a taller part.
GameObject* Card(Transform* grid) {
    RectTransform* card = Node("Item", grid, kTopLeft, {0.0f, 0.0f}, {300.0f, 350.0f});
    AddImage(card, "Sprites/UI/Panel/Card");
    auto* item = card->gameObject()->AddComponent<MoreGamesAndViewItemController>();
    RectTransform* frame = Node("IconFrame", card->transform(), kTop, {0.0f, -84.0f}, {146.0f, 146.0f});
    AddImage(frame, "Sprites/UI/Panel/Inner")->raycastTarget = false;
    Image* icon =
        AddColour(Node("Icon", frame->transform(), kCentre, {0.0f, 0.0f}, {132.0f, 132.0f}), Color::White());
    icon->raycastTarget = false;
    // Shown once a picture is there; a card without one keeps the empty frame.
    icon->SetEnabled(false);
    item->gameIcon = icon;
    item->gameName =
        CardLabel(Node("Name", card->transform(), kTop, {0.0f, -180.0f}, {284.0f, 40.0f}), 30, kInk);
    Text* description =
        CardLabel(Node("Description", card->transform(), kTop, {0.0f, -236.0f}, {272.0f, 72.0f}), 20,
                  Color(kInk.r, kInk.g, kInk.b, 0.75f));
    // A long description wraps at 272 wide and is cut at 72 high, so it cannot run down into the
    // button.
    description->horizontalOverflow = Text::HorizontalOverflow::Wrap;
    description->verticalOverflow = Text::VerticalOverflow::Truncate;
    item->gameDescription = description;
    // Just the reference is stored here; the item controller's Awake binds the click.
    item->installButton = TextButton("InstallButton", card->transform(), kBottom, {0.0f, 38.0f},
                                     {196.0f, 60.0f}, "Sprites/UI/Button/Green", "INSTALL", 30);
    // Hidden until the list says there is at least one game.
    card->gameObject()->SetActive(false);
    return card->gameObject();
}

}  // namespace

void RegisterMoreGamesPopupTemplate(const std::string& path) {
    // The builder captures nothing, so it can run at a later time, after this call and its
    // arguments are gone.
    Resources::RegisterTemplate(path, [](GameObject& root) {
        root.AddComponent<RectTransform>()->Stretch();
        // The veil takes every tap that misses the window.
        AddImage(Fill("Dim", root.transform()), "Sprites/UI/Panel/Dim", Color(1.0f, 1.0f, 1.0f, 0.8f));
        RectTransform* window = Node("Window", root.transform(), kCentre, {0.0f, 20.0f}, kWindowSize);
        AddImage(window, "Sprites/UI/Panel/Popup");
        Transform* at = window->transform();
        RectTransform* header = Node("Header", at, kTop, {0.0f, -10.0f}, {620.0f, 150.0f});
        AddImage(header, "Sprites/UI/Panel/Header");
        AddLabel(Fill("Title", header->transform()), "MORE GAMES", 64);

        Button* close = IconButton("CloseButton", at, kTopRight, {-30.0f, -30.0f}, 130.0f,
                                   "Sprites/UI/Button/RoundRed", "Sprites/UI/Icon/Close");

        // The centre lies at -190 - 590 = -780, which puts the list's top edge 190 below the
        // window's top and its bottom edge 50 above the window's bottom.
        RectTransform* view = Node("List", at, kTop, {0.0f, -190.0f - kListSize.y / 2.0f}, kListSize);
        // Dragging anywhere in the list scrolls it, between the cards too.
        AddColour(view, Color(0.0f, 0.0f, 0.0f, 0.0f));
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        RectTransform* content =
            Node("Content", view->transform(), kTop, {0.0f, 0.0f}, {kListSize.x, kListSize.y});
        // With the pivot on the top edge, the content grows downwards as rows are added and the
        // first row stays in place.
        content->pivot = {0.5f, 1.0f};
        scroll->content = content;
        auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 2;
        // With rows as high as the 350 card, three rows take 10 + 3 * 350 + 2 * 36 + 30 = 1162 of
        // the list's 1180; a fourth brings that to 1548 and has to scroll.
        grid->spacing = {40.0f, 36.0f};
        grid->padding.top = 10.0f;
        grid->padding.bottom = 30.0f;
        grid->childAlignment = TextAnchor::UpperCenter;
        grid->fitHeightToContent = true;
        // The card is the content's first child and so has sibling index 0, which the item
        // controller takes as the first list entry.
        GameObject* item = Card(content->transform());

        // The spinner hangs under the view and not under the content, where it would take up a
        // grid cell and count as a sibling of the cards.
        RectTransform* spinner = Node("Loader", view->transform(), kCentre, {0.0f, 80.0f}, {150.0f, 150.0f});
        AddImage(spinner, "Sprites/UI/Loading/Spinner")->raycastTarget = false;
        spinner->gameObject()->AddComponent<LoadingRotate>();

        auto* popup = root.AddComponent<MoreGamesAndAdViewController>();
        popup->itemObject = item;
        popup->contentObj = content->gameObject();
        popup->loaderObj = spinner->gameObject();
        popup->closeButton = close;
    });
}

}  // namespace game
