/*
 * Builds the level-complete and game-over popups in code and registers each builder under its
 * path. Both builders call Layout for the shared window, then add their own controller and copy
 * the returned pointers into its fields. Only the level-complete popup also gets a star burst.
 */
#include "game/ui/LevelEndPopupTemplates.h"

#include "engine/assets/Resources.h"
#include "game/ui/GameCompleteScreenController.h"
#include "game/ui/GameOverScreenController.h"
#include "game/widgets/UiKit.h"

namespace game {

using namespace engine;
using namespace game::uikit;

namespace {

// Carries what Layout built to the builder that wires it. The pointers refer to objects in the
// tree under root, and onward is the button that becomes NEXT or RETRY.
struct LevelEndLayout {
    RectTransform* window;
    Text* coins;
    Text* score;
    GameObject* doubleButton;
    Button* onward;
    Button* home;
};

// A result row: icon, caption and the number on an inner panel.
Text* ResultRow(const char* name, Transform* parent, float y, const char* icon, const char* caption) {
    RectTransform* row = Node(name, parent, kTop, {0.0f, y}, {680.0f, 130.0f});
    AddImage(row, "Sprites/UI/Panel/Inner");
    AddImage(Node("Icon", row->transform(), {0.0f, 0.5f}, {80.0f, 0.0f}, {90.0f, 90.0f}), icon)
        ->raycastTarget = false;
    RectTransform* label = Node("Caption", row->transform(), {0.0f, 0.5f}, {150.0f, 0.0f}, {260.0f, 90.0f});
    // With the pivot on the left edge, x is where the caption starts: it runs from 150 to 410 in
    // the 680 wide row.
    label->pivot = {0.0f, 0.5f};
    AddLabel(label, caption, 50, TextAnchor::MiddleLeft, kCream);
    RectTransform* value = Node("Value", row->transform(), {1.0f, 0.5f}, {-40.0f, 0.0f}, {280.0f, 90.0f});
    // The pivot on the right edge keeps the number's end fixed 40 units inside the row, so longer
    // numbers grow to the left.
    value->pivot = {1.0f, 0.5f};
    return AddLabel(value, "0", 64, TextAnchor::MiddleRight, kGold);
}

// The veil, the window with its ribbon and emblem, the two result rows, the double button and
// the two ways on; both popups share it and differ in words, emblem and art.
LevelEndLayout Layout(GameObject& root, const char* title, const char* emblem, const char* onwardCaption,
                      const char* onwardIcon) {
    root.AddComponent<RectTransform>()->Stretch();
    // The veil takes every tap that misses the window.
    AddImage(Fill("Dim", root.transform()), "Sprites/UI/Panel/Dim", Color(1.0f, 1.0f, 1.0f, 0.85f));
    // Value initialisation leaves every pointer null until it is assigned below.
    LevelEndLayout layout{};
    layout.window = Node("Window", root.transform(), kCentre, {0.0f, 40.0f}, {900.0f, 1240.0f});
    AddImage(layout.window, "Sprites/UI/Panel/Popup");
    Transform* at = layout.window->transform();
    RectTransform* header = Node("Header", at, kTop, {0.0f, -10.0f}, {700.0f, 150.0f});
    AddImage(header, "Sprites/UI/Panel/Header");
    AddLabel(Fill("Title", header->transform()), title, 60);
    AddImage(Node("Emblem", at, kTop, {0.0f, -330.0f}, {260.0f, 260.0f}), emblem)->raycastTarget = false;
    // The row positions are 150 apart and each row is 130 high, which leaves a gap of 20 between
    // them.
    layout.coins = ResultRow("Coins", at, -560.0f, "Sprites/UI/Icon/Coin", "COINS");
    layout.score = ResultRow("Score", at, -710.0f, "Sprites/UI/Icon/Trophy", "SCORE");
    // The leading spaces in the caption leave room for the video icon placed on the button's left
    // end.
    Button* doubleButton = TextButton("DoubleRewardButton", at, kTop, {0.0f, -870.0f}, {560.0f, 140.0f},
                                      "Sprites/UI/Button/Orange", "      x2 COINS", 56);
    AddImage(Node("Video", doubleButton->transform(), {0.0f, 0.5f}, {95.0f, 6.0f}, {90.0f, 90.0f}),
             "Sprites/UI/Icon/Video")
        ->raycastTarget = false;
    layout.doubleButton = doubleButton->gameObject();
    layout.home = IconButton("HomeButton", at, kBottom, {-250.0f, 130.0f}, 150.0f,
                             "Sprites/UI/Button/RoundBlue", "Sprites/UI/Icon/Home");
    layout.onward = TextButton("OnwardButton", at, kBottom, {90.0f, 130.0f}, {440.0f, 150.0f},
                               "Sprites/UI/Button/Green", onwardCaption, 62);
    // This icon sits at the right end, which is why the onward captions carry trailing spaces. It
    // is no raycast target, so taps on it are left to the button.
    AddImage(Node("Icon", layout.onward->transform(), {1.0f, 0.5f}, {-70.0f, 6.0f}, {80.0f, 80.0f}),
             onwardIcon)
        ->raycastTarget = false;
    return layout;
}

// Stars that burst around the trophy once the popup has settled.
GameObject* StarBurst(Transform* window) {
    // Uses the emblem's anchor and offset, so the stars spread around the trophy; a change to the
    // emblem's -330 has to be made here too.
    RectTransform* burst = Node("StarParticle", window, kTop, {0.0f, -330.0f}, {600.0f, 400.0f});
    struct Star {
        Vector2 at;
        float size;
    };
    // Each entry is an offset from the burst's centre and a side length: the first star lies 230
    // to the left and 90 up, 90 units square.
    static constexpr Star kStars[] = {{{-230.0f, 90.0f}, 90.0f},   {{235.0f, 100.0f}, 80.0f},
                                      {{-180.0f, -110.0f}, 60.0f}, {{190.0f, -100.0f}, 70.0f},
                                      {{-290.0f, -10.0f}, 50.0f},  {{300.0f, 0.0f}, 55.0f}};
    for (const Star& star : kStars)
        AddImage(Node("Star", burst->transform(), kCentre, star.at, Vector2(star.size)),
                 "Sprites/UI/Icon/Star", kGold)
            ->raycastTarget = false;
    // The burst starts switched off, so the stars stay hidden until someone activates the returned
    // object.
    burst->gameObject()->SetActive(false);
    return burst->gameObject();
}

}  // namespace

void RegisterLevelCompletePopupTemplate(const std::string& path) {
    Resources::RegisterTemplate(path, [](GameObject& root) {
        // Layout has to run first, since the controller's fields are filled from the pointers it
        // returns.
        const LevelEndLayout layout =
            Layout(root, "LEVEL COMPLETE", "Sprites/UI/Icon/Trophy", "NEXT   ", "Sprites/UI/Icon/Next");
        auto* controller = root.AddComponent<GameCompleteScreenController>();
        controller->coinText = layout.coins;
        controller->scoreText = layout.score;
        controller->doubleRewardButton = layout.doubleButton;
        controller->nextButton = layout.onward;
        controller->homeButton = layout.home;
        // Added after Layout has filled the window, so the stars lie over the emblem instead of
        // behind it.
        controller->starParticle = StarBurst(layout.window->transform());
    });
}

void RegisterGameOverPopupTemplate(const std::string& path) {
    Resources::RegisterTemplate(path, [](GameObject& root) {
        const LevelEndLayout layout =
            Layout(root, "GAME OVER", "Sprites/UI/Icon/Skull", "RETRY   ", "Sprites/UI/Icon/Retry");
        // Same wiring as the level-complete popup, except that the onward button becomes the retry
        // button and there are no stars to hand over.
        auto* controller = root.AddComponent<GameOverScreenController>();
        controller->coinText = layout.coins;
        controller->scoreText = layout.score;
        controller->doubleRewardButton = layout.doubleButton;
        controller->retryButton = layout.onward;
        controller->homeButton = layout.home;
    });
}

}  // namespace game
