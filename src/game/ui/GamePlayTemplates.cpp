#include "game/ui/GamePlayTemplates.h"

#include "engine/assets/Resources.h"
#include "game/combat/DetectTouch.h"
#include "game/combat/PickupTemplates.h"
#include "game/core/ButtonSound.h"
#include "game/ui/FirstLevelIntro.h"
#include "game/ui/GamePlayScreen.h"
#include "game/ui/PauseScreenController.h"
#include "game/ui/PlayAreaBands.h"
#include "game/ui/ThreatMarkers.h"
#include "game/widgets/UiKit.h"

namespace game {

using namespace engine;
using namespace game::uikit;

namespace {

// A dark pill with an icon on its left end and a number or word beside it.
Text* Counter(const char* name, Transform* parent, Vector2 anchor, Vector2 position, float width,
              const char* icon, RectTransform*& rect) {
    rect = Node(name, parent, anchor, position, {width, 100.0f});
    AddImage(rect, "Sprites/UI/Panel/Badge");
    AddImage(Node("Icon", rect->transform(), {0.0f, 0.5f}, {10.0f, 0.0f}, {120.0f, 120.0f}), icon)
        ->raycastTarget = false;
    RectTransform* value =
        Node("Value", rect->transform(), {0.0f, 0.5f}, {90.0f, 2.0f}, {width - 110.0f, 90.0f});
    value->pivot = {0.0f, 0.5f};
    return AddLabel(value, "0", 44, TextAnchor::MiddleLeft);
}

// Canvas units of the top row and its shade.
constexpr float kTopBarHeight = 160.0f;

// The first level's tips: a dark card under the top row that lets every tap through to the
// level, with only its SKIP pill taking taps.
void BuildFirstLevelIntro(GameObject& root) {
    // Icon on the left, the tip in the middle, its number and SKIP in a column on the right.
    RectTransform* card =
        Node("FirstLevelIntro", root.transform(), kTop, {0.0f, -kTopBarHeight - 135.0f}, {1010.0f, 230.0f});
    AddImage(card, "Sprites/UI/Panel/Inner", Color(1.0f, 1.0f, 1.0f, 0.92f))->raycastTarget = false;
    Transform* at = card->transform();
    auto* intro = root.AddComponent<FirstLevelIntro>();
    intro->card = card->gameObject();
    Image* icon =
        AddImage(Node("Icon", at, {0.0f, 0.5f}, {90.0f, 0.0f}, {110.0f, 110.0f}), "Sprites/UI/Icon/Mine");
    icon->raycastTarget = false;
    intro->icon = icon;
    RectTransform* title = Node("Title", at, {0.0f, 0.5f}, {170.0f, 52.0f}, {650.0f, 70.0f});
    title->pivot = {0.0f, 0.5f};
    intro->titleText = AddLabel(title, "", 40, TextAnchor::MiddleLeft, kGold);
    RectTransform* line = Node("Line", at, {0.0f, 0.5f}, {170.0f, -30.0f}, {650.0f, 90.0f});
    line->pivot = {0.0f, 0.5f};
    intro->lineText = AddLabel(line, "", 30, TextAnchor::UpperLeft, kCream);
    intro->lineText->horizontalOverflow = Text::HorizontalOverflow::Wrap;
    intro->stepText = AddLabel(Node("Step", at, kTopRight, {-95.0f, -50.0f}, {120.0f, 50.0f}), "1/4", 30,
                               TextAnchor::MiddleCenter, Color(1.0f, 1.0f, 1.0f, 0.6f));
    Button* skip = TextButton("SkipIntro", at, kBottomRight, {-95.0f, 62.0f}, {150.0f, 84.0f},
                              "Sprites/UI/Button/Grey", "SKIP", 34);
    intro->skipButton = skip->gameObject();
}

// Everything above the play area; the play area is built first so that every control lies
// over it and takes its own taps.
void BuildGamePlayScreen(GameObject& root) {
    root.AddComponent<RectTransform>()->Stretch();
    Transform* at = root.transform();

    RectTransform* playArea = Fill("PlayArea", at);
    AddColour(playArea, Color(0.0f, 0.0f, 0.0f, 0.0f));
    playArea->gameObject()->AddComponent<DetectTouch>();

    // Threat markers lie under every control, so a marker never hides a button.
    RectTransform* threatLayer = Fill("ThreatMarkers", at);

    // One slim row along the top, with a soft shade behind it that keeps the numbers readable
    // over any floor and spans the whole width, however wide the window. The camera frames the
    // level below it, so keeping it low keeps more of the maze in view.
    RectTransform* shade = Node("TopShade", at, kTop, {0.0f, -0.5f * kTopBarHeight}, {0.0f, kTopBarHeight});
    shade->anchorMin = kTopLeft;
    shade->anchorMax = kTopRight;
    AddColour(shade, Color(0.04f, 0.05f, 0.09f, 0.45f))->raycastTarget = false;
    auto* bands = root.AddComponent<PlayAreaBands>();
    bands->topBar = shade;
    auto* threats = root.AddComponent<ThreatMarkers>();
    threats->layer = threatLayer;
    threats->bands = bands;

    auto* screen = root.AddComponent<GamePlayScreen>();
    screen->mine = PickupTemplates::kMinePath;

    constexpr float kRowY = -0.5f * kTopBarHeight;
    Button* pause = IconButton("PauseButton", at, kTopLeft, {85.0f, kRowY}, 120.0f,
                               "Sprites/UI/Button/RoundBlue", "Sprites/UI/Icon/Pause");
    screen->pauseButtonObj = pause->gameObject();

    RectTransform* levelRect = Node("LevelText", at, kTopLeft, {165.0f, kRowY}, {310.0f, 80.0f});
    levelRect->pivot = {0.0f, 0.5f};
    screen->levelText = AddLabel(levelRect, "LEVEL 1", 54, TextAnchor::MiddleLeft, kGold);

    RectTransform* enemyRect = nullptr;
    Text* enemies =
        Counter("EnemyCount", at, kTop, {70.0f, kRowY}, 230.0f, "Sprites/UI/Icon/Skull", enemyRect);
    enemies->fontSize = 40;
    enemies->text = GamePlayScreen::Enemy_Text(0, 0);
    screen->enemyCountObj = enemyRect->gameObject();
    screen->enemyCountTxt = enemies;

    RectTransform* coinRect = nullptr;
    screen->coinText =
        Counter("LevelCoins", at, kTopRight, {-150.0f, kRowY}, 240.0f, "Sprites/UI/Icon/Coin", coinRect);
    screen->coinText->fontSize = 52;

    // The mine button sits under the right thumb, above the banner strip.
    Button* drop = IconButton("MineButton", at, kBottomRight, {-140.0f, 330.0f}, 190.0f,
                              "Sprites/UI/Button/RoundOrange", "Sprites/UI/Icon/Mine");
    screen->mineButtonObj = drop->gameObject();
    RectTransform* stock = Node("MineCount", drop->transform(), kTopRight, {-10.0f, -10.0f}, {84.0f, 84.0f});
    AddImage(stock, "Sprites/UI/Button/RoundRed")->raycastTarget = false;
    screen->mineCountText = AddLabel(Fill("Value", stock->transform()), "0", 42);

    // The countdown after the last kill: a draining bar and the skip button under it.
    RectTransform* slider = Node("Countdown", at, kBottom, {0.0f, 560.0f}, {820.0f, 170.0f});
    AddImage(slider, "Sprites/UI/Panel/Inner", Color(1.0f, 1.0f, 1.0f, 0.85f))->raycastTarget = false;
    AddLabel(Node("Caption", slider->transform(), kTop, {0.0f, -45.0f}, {760.0f, 60.0f}), "ALL ENEMIES DOWN!",
             46, TextAnchor::MiddleCenter, kCream);
    RectTransform* frame = Node("Bar", slider->transform(), kBottom, {0.0f, 50.0f}, {740.0f, 64.0f});
    AddImage(frame, "Sprites/UI/Bar/Frame")->raycastTarget = false;
    Image* fill = AddImage(Node("Fill", frame->transform(), kCentre, {0.0f, 0.0f}, {700.0f, 44.0f}),
                           "Sprites/UI/Bar/FillYellow");
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 1.0f;
    fill->raycastTarget = false;
    slider->gameObject()->SetActive(false);
    screen->sliderObj = slider->gameObject();
    screen->sliderImg = fill;

    Button* skip = TextButton("SkipButton", at, kBottom, {0.0f, 390.0f}, {420.0f, 150.0f},
                              "Sprites/UI/Button/Green", "SKIP", 64);
    skip->gameObject()->SetActive(false);
    screen->skipButtonObj = skip->gameObject();

    BuildFirstLevelIntro(root);
}

void BuildPausePopup(GameObject& root) {
    root.AddComponent<RectTransform>()->Stretch();
    // The veil takes every tap that misses the window, so the hero is not steered under it.
    AddImage(Fill("Dim", root.transform()), "Sprites/UI/Panel/Dim", Color(1.0f, 1.0f, 1.0f, 0.8f));
    RectTransform* window = Node("Window", root.transform(), kCentre, {0.0f, 40.0f}, {880.0f, 860.0f});
    AddImage(window, "Sprites/UI/Panel/Popup");
    Transform* at = window->transform();
    RectTransform* header = Node("Header", at, kTop, {0.0f, -10.0f}, {620.0f, 150.0f});
    AddImage(header, "Sprites/UI/Panel/Header");
    AddLabel(Fill("Title", header->transform()), "PAUSED", 70);

    auto* pause = root.AddComponent<PauseScreenController>();
    pause->closeButton = IconButton("CloseButton", at, kTopRight, {-30.0f, -30.0f}, 130.0f,
                                    "Sprites/UI/Button/RoundRed", "Sprites/UI/Icon/Close");
    const SwitchRow music = Switch("Music", at, -250.0f, "Sprites/UI/Icon/Music", "MUSIC");
    pause->musicButton = music.button;
    pause->musicToggleBg = music.track;
    pause->musicOnTogglePoint = music.onKnob;
    pause->musicOffTogglePoint = music.offKnob;
    const SwitchRow sound = Switch("Sound", at, -420.0f, "Sprites/UI/Icon/Sound", "SOUND");
    pause->soundButton = sound.button;
    pause->soundToggleBg = sound.track;
    pause->soundOnTogglePoint = sound.onKnob;
    pause->sdoundOffTogglePoint = sound.offKnob;

    pause->homeButton = IconButton("HomeButton", at, kBottom, {-250.0f, 130.0f}, 150.0f,
                                   "Sprites/UI/Button/RoundBlue", "Sprites/UI/Icon/Home");
    // Resuming is the close button's walk-on, the way most players look for it.
    Button* resume = TextButton("ResumeButton", at, kBottom, {90.0f, 130.0f}, {440.0f, 150.0f},
                                "Sprites/UI/Button/Green", "RESUME   ", 62);
    AddImage(Node("Icon", resume->transform(), {1.0f, 0.5f}, {-70.0f, 6.0f}, {80.0f, 80.0f}),
             "Sprites/UI/Icon/Play")
        ->raycastTarget = false;
    pause->resumeButton = resume;
}

}  // namespace

void RegisterGamePlayTemplates(const std::string& gamePlayScreenPath, const std::string& pausePopupPath) {
    Resources::RegisterTemplate(gamePlayScreenPath, BuildGamePlayScreen);
    Resources::RegisterTemplate(pausePopupPath, BuildPausePopup);
}

}  // namespace game
