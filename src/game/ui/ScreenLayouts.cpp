/*
 * Builds the launch and home screens, the background behind them and the full-screen overlays as
 * object trees under a given parent. Except for the background, each tree starts from OffScreen,
 * so its root is inactive while children and components are added and their fields filled in.
 * Screens with logic return their component, and plain panels return the root object for the
 * caller to switch on. Child order matters throughout, because later siblings are drawn over
 * earlier ones.
 */
#include "game/ui/ScreenLayouts.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/ui/LoadingScreen.h"
#include "game/widgets/LoadingRotate.h"
#include "game/widgets/UiKit.h"
#include "game/widgets/WireButton.h"

namespace game {

using namespace engine;
using namespace game::uikit;

namespace {

// Objects start switched off so their components wake with every field already set.
RectTransform* OffScreen(std::string name, Transform* parent) {
    // The object is switched off before any component is added. Adding components first would let
    // them wake with empty references.
    RectTransform* rect = Fill(std::move(name), parent);
    rect->gameObject()->SetActive(false);
    return rect;
}

// A badge that grows to the right from its left edge, with an icon on that edge.
Text* Badge(const char* name, Transform* parent, Vector2 anchor, Vector2 position, const char* icon,
            RectTransform*& badgeRect) {
    // The badge has two results: the value label is returned and the badge's own rect goes out
    // through badgeRect, so a caller can move or resize it.
    badgeRect = Node(name, parent, anchor, position, {300.0f, 100.0f});
    // With the pivot on the left edge, a change of width moves only the right edge.
    badgeRect->pivot = {0.0f, 0.5f};
    AddImage(badgeRect, "Sprites/UI/Panel/Badge");
    RectTransform* iconRect =
        Node("Icon", badgeRect->transform(), {0.0f, 0.5f}, {0.0f, 0.0f}, {130.0f, 130.0f});
    AddImage(iconRect, icon)->raycastTarget = false;
    RectTransform* textRect =
        Node("Value", badgeRect->transform(), {0.0f, 0.5f}, {80.0f, 2.0f}, {10.0f, 90.0f});
    // The label is also pivoted on its left edge and starts 80 units in, clear of the icon. Its
    // width of 10 is just a starting value; the left-aligned text begins at the same place
    // whatever the width.
    textRect->pivot = {0.0f, 0.5f};
    return AddLabel(textRect, "0", 52, TextAnchor::MiddleLeft);
}

}  // namespace

// Built with Fill directly instead of OffScreen, so it is active from the start.
GameObject* BuildMainBackground(Transform* parent) {
    RectTransform* rect = Fill("MainBg", parent);
    AddImage(rect, "Sprites/UI/Home/Background");
    return rect->gameObject();
}

LaunchScreen* BuildLaunchScreen(Transform* parent) {
    RectTransform* root = OffScreen("LaunchScreen", parent);
    AddImage(Fill("Background", root->transform()), "Sprites/UI/Launch/Background");
    AddImage(Node("Logo", root->transform(), kCentre, {0.0f, 260.0f}, {960.0f, 320.0f}),
             "Sprites/UI/Launch/Logo")
        ->preserveAspect = true;
    AddLabel(Node("Tagline", root->transform(), kCentre, {0.0f, 20.0f}, {900.0f, 80.0f}),
             "SNEAK. AIM. SURVIVE.", 44, TextAnchor::MiddleCenter, kCream);

    RectTransform* sliderRect =
        Node("LaunchSlider", root->transform(), kBottom, {0.0f, 420.0f}, {760.0f, 56.0f});
    AddImage(sliderRect, "Sprites/UI/Slider/Back")->raycastTarget = false;
    RectTransform* fillArea = Fill("FillArea", sliderRect->transform());
    // The negative delta insets the fill area by 6 units on each side: inside the 760 by 56 slider
    // it measures 748 by 44.
    fillArea->sizeDelta = {-12.0f, -12.0f};
    RectTransform* fill = Fill("Fill", fillArea->transform());
    AddImage(fill, "Sprites/UI/Slider/Fill")->raycastTarget = false;
    auto* slider = sliderRect->gameObject()->AddComponent<Slider>();
    // The slider drives the rect of the fill image, so the image must exist before this
    // assignment.
    slider->fillRect = fill;
    slider->minValue = 0.0f;
    // Progress is given on a scale of 0 to 100, not 0 to 1; code that sets the slider's value has
    // to use the same scale.
    slider->maxValue = 100.0f;
    // The slider only displays progress: it takes no input, and without a transition it doesn't
    // change its look for being non-interactable.
    slider->interactable = false;
    slider->transition = Selectable::Transition::None;
    AddLabel(Node("Loading", root->transform(), kBottom, {0.0f, 510.0f}, {700.0f, 70.0f}), "LOADING...", 44);

    // The group sits on the root, so one alpha value fades the whole screen.
    auto* group = root->gameObject()->AddComponent<CanvasGroup>();
    auto* launch = root->gameObject()->AddComponent<LaunchScreen>();
    launch->launchSlider = slider;
    launch->thisGrp = group;
    return launch;
}

HomeScreen* BuildHomeScreen(Transform* parent) {
    RectTransform* root = OffScreen("HomeScreen", parent);
    Transform* at = root->transform();
    auto* home = root->gameObject()->AddComponent<HomeScreen>();

    // Badge needs a plain pointer to write to, so the rect goes through a local before it is
    // stored in the component's reference.
    RectTransform* scoreRect = nullptr;
    home->scoreText =
        Badge("ScoreBadge", at, kTopLeft, {70.0f, -100.0f}, "Sprites/UI/Icon/Trophy", scoreRect);
    home->scoreRect = scoreRect;
    RectTransform* coinRect = nullptr;
    // The x of -400 passed here is temporary; position and pivot are both replaced below.
    home->coinText = Badge("CoinBadge", at, kTopRight, {-400.0f, -100.0f}, "Sprites/UI/Icon/Coin", coinRect);
    home->coinRect = coinRect;
    // The coin badge keeps its right edge: it grows to the left as the balance grows.
    coinRect->anchoredPosition = {-70.0f, -100.0f};
    // The pivot moves to the right edge, 70 units from the screen's right side. This mirrors the
    // score badge, whose left edge is 70 units from the left side.
    coinRect->pivot = {1.0f, 0.5f};

    AddImage(Node("Logo", at, kTop, {0.0f, -330.0f}, {760.0f, 254.0f}), "Sprites/UI/Launch/Logo")
        ->preserveAspect = true;

    Wire_Button(IconButton("DailyRewardButton", at, kTopLeft, {120.0f, -560.0f}, 170.0f,
                           "Sprites/UI/Button/RoundGreen", "Sprites/UI/Icon/Gift"),
                home, &HomeScreen::DailyReward_Button_Click);
    Button* hotPack = IconButton("HotPackButton", at, kTopLeft, {120.0f, -760.0f}, 170.0f,
                                 "Sprites/UI/Button/RoundOrange", "Sprites/UI/Icon/Fire");
    Wire_Button(hotPack, home, &HomeScreen::HotPackButton);
    // The screen keeps the button's object, not the Button, so the whole entry can be shown or
    // hidden. The more-games button below is kept in the same way.
    home->hotPackButton = hotPack->gameObject();
    Wire_Button(IconButton("SettingButton", at, kTopRight, {-120.0f, -560.0f}, 170.0f,
                           "Sprites/UI/Button/RoundBlue", "Sprites/UI/Icon/Gear"),
                home, &HomeScreen::Setting_Button_Click);
    Wire_Button(IconButton("ShopButton", at, kTopRight, {-120.0f, -760.0f}, 170.0f,
                           "Sprites/UI/Button/RoundYellow", "Sprites/UI/Icon/Cart"),
                home, &HomeScreen::Shop_Button_Click);
    Button* moreGames = IconButton("MoreGameButton", at, kTopRight, {-120.0f, -960.0f}, 170.0f,
                                   "Sprites/UI/Button/RoundBlue", "Sprites/UI/Icon/MoreGames");
    Wire_Button(moreGames, home, &HomeScreen::Show_MoreGameScreen);
    home->moreGameBtn = moreGames->gameObject();

    RectTransform* stage = Node("HeroStage", at, kCentre, {0.0f, 40.0f}, {560.0f, 560.0f});
    // The stage and the hero on it are pictures only and let taps through.
    AddImage(stage, "Sprites/UI/Panel/Inner", Color(1.0f, 1.0f, 1.0f, 0.55f))->raycastTarget = false;
    RectTransform* hero = Node("Hero", stage->transform(), kCentre, {0.0f, 0.0f}, {500.0f, 500.0f});
    home->heroImage = AddImage(hero, "Sprites/UI/Hero/Viktor");
    // Keeps a hero sprite that isn't square from being stretched to the 500 by 500 frame.
    home->heroImage->preserveAspect = true;
    home->heroImage->raycastTarget = false;

    Button* heroes = TextButton("PlayerSelectButton", at, kCentre, {0.0f, -370.0f}, {560.0f, 190.0f},
                                "Sprites/UI/Button/Blue", "", 38);
    Wire_Button(heroes, home, &HomeScreen::PlayerSelect_Button);
    // The caption is created empty by TextButton, and its Text is fetched here so that the screen
    // can fill it in. The screen is still inactive at this point, which is why the search is
    // passed true to include inactive children.
    home->playerText = heroes->gameObject()->GetComponentInChildren<Text>(true);

    Button* play = TextButton("PlayButton", at, kBottom, {0.0f, 330.0f}, {800.0f, 250.0f},
                              "Sprites/UI/Button/Green", "", 76);
    Wire_Button(play, home, &HomeScreen::Play_Button);
    // Fetched the same way as the hero button's caption, for the same reason.
    home->playText = play->gameObject()->GetComponentInChildren<Text>(true);
    return home;
}

GameObject* BuildLoadingOverlay(Transform* parent) {
    RectTransform* root = OffScreen("LoadingScreen", parent);
    // Opaque colour, so nothing of the screen underneath shows through while the overlay is at
    // full alpha.
    AddColour(root, Color(0.07f, 0.09f, 0.15f, 1.0f));
    AddImage(Node("Logo", root->transform(), kCentre, {0.0f, 220.0f}, {800.0f, 267.0f}),
             "Sprites/UI/Launch/Logo")
        ->preserveAspect = true;
    AddLabel(Node("Title", root->transform(), kCentre, {0.0f, -60.0f}, {800.0f, 90.0f}), "GET READY", 64,
             TextAnchor::MiddleCenter, kGold);
    RectTransform* bar =
        Node("Bar", root->transform(), kBottom, LoadingScreen::kBarPosition, {740.0f, 64.0f});
    AddImage(bar, "Sprites/UI/Bar/Frame")->raycastTarget = false;
    // The fill is 40 units narrower and 20 lower than the bar, which leaves the frame visible
    // around it.
    RectTransform* fillRect = Node("Fill", bar->transform(), kCentre, {0.0f, 0.0f}, {700.0f, 44.0f});
    Image* fill = AddImage(fillRect, "Sprites/UI/Bar/FillGreen");
    // A filled image is revealed by fillAmount, from 0 (empty) to 1 (full), without changing its
    // rect. It starts empty here, unlike the launch slider, which works by resizing its fill.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    fill->raycastTarget = false;

    auto* group = root->gameObject()->AddComponent<CanvasGroup>();
    auto* loading = root->gameObject()->AddComponent<LoadingScreen>();
    loading->loadingObjCanvasGroup = group;
    loading->sliderImg = fill;
    loading->sliderRect = bar;
    return root->gameObject();
}

GameObject* BuildAdLoaderPanel(Transform* parent) {
    RectTransform* root = OffScreen("AdLoaderPanel", parent);
    // The dim image covers the whole panel and remains a tap target, while the spinner on it is
    // switched off as one.
    AddImage(root, "Sprites/UI/Panel/Dim", Color(1.0f, 1.0f, 1.0f, 0.85f));
    RectTransform* spinner = Node("Spinner", root->transform(), kCentre, {0.0f, 60.0f}, {200.0f, 200.0f});
    AddImage(spinner, "Sprites/UI/Loading/Spinner")->raycastTarget = false;
    spinner->gameObject()->AddComponent<LoadingRotate>();
    AddLabel(Node("Label", root->transform(), kCentre, {0.0f, -120.0f}, {800.0f, 80.0f}), "LOADING AD...",
             48);
    return root->gameObject();
}

GameObject* BuildNoClickPanel(Transform* parent) {
    RectTransform* root = OffScreen("NoClickPanel", parent);
    // An alpha of zero makes the panel invisible, yet it needs this graphic: taps are caught by a
    // graphic, not by an empty rect. For the same reason its raycastTarget must not be switched
    // off.
    AddColour(root, Color(0.0f, 0.0f, 0.0f, 0.0f));
    return root->gameObject();
}

}  // namespace game
