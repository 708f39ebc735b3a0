/*
 * Registers builder functions that assemble the toast and the popups in code, each under the
 * resource path its caller passes in. A builder receives a bare root object, hangs the visuals
 * under it, adds the controlling component to the root and stores the created buttons and labels
 * in that component's fields. Registration itself builds nothing: the layout work sits in the
 * lambdas handed to Resources. The settings and rating popups share the helpers for window, close
 * button and round actions, while the exit popup lays out its own window.
 */
#include "game/ui/PopupTemplates.h"

#include "engine/assets/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/ButtonSound.h"
#include "game/ui/ExitPopupManager.h"
#include "game/ui/RateUsPopupManager.h"
#include "game/ui/SettingPopupManager.h"
#include "game/ui/ToastController.h"
#include "game/widgets/UiKit.h"

namespace game {

using namespace engine;
using namespace game::uikit;

namespace {

// The veil that takes every tap missing the window, the window and its title ribbon.
RectTransform* Window(GameObject& root, Vector2 size, const char* title) {
    // The root is stretched over its parent so that the dim image filling it covers the whole
    // area. The veil is created before the window, which makes it the earlier sibling, drawn
    // underneath. The returned rect is the window and not the root: callers parent their content
    // to it, while components go on the root.
    root.AddComponent<RectTransform>()->Stretch();
    AddImage(Fill("Dim", root.transform()), "Sprites/UI/Panel/Dim", Color(1.0f, 1.0f, 1.0f, 0.8f));
    RectTransform* window = Node("Window", root.transform(), kCentre, {0.0f, 40.0f}, size);
    AddImage(window, "Sprites/UI/Panel/Popup");
    RectTransform* header = Node("Header", window->transform(), kTop, {0.0f, -10.0f}, {620.0f, 150.0f});
    AddImage(header, "Sprites/UI/Panel/Header");
    AddLabel(Fill("Title", header->transform()), title, 70);
    return window;
}

// Hung from the window's top right corner and moved 30 units inwards on both axes.
Button* CloseButton(RectTransform* window) {
    return IconButton("CloseButton", window->transform(), kTopRight, {-30.0f, -30.0f}, 130.0f,
                      "Sprites/UI/Button/RoundRed", "Sprites/UI/Icon/Close");
}

// A round action button with its caption under it.
Button* Action(const char* name, Transform* parent, float x, const char* sprite, const char* icon,
               const char* caption) {
    // Only x varies between actions, so the buttons of one window line up in a row. The caption is
    // a sibling of the button, anchored to the same parent and placed 115 units lower (-630
    // against -745).
    Button* button = IconButton(name, parent, kTop, {x, -630.0f}, 150.0f, sprite, icon);
    AddLabel(Node("Caption", parent, kTop, {x, -745.0f}, {200.0f, 60.0f}), caption, 36,
             TextAnchor::MiddleCenter, kCream);
    return button;
}

}  // namespace

void RegisterToastTemplate(const std::string& path) {
    // The lambda captures nothing, so it can run at any later time and as often as a toast is
    // needed.
    Resources::RegisterTemplate(path, [](GameObject& root) {
        auto* rect = root.AddComponent<RectTransform>();
        // Both anchors sit on one point, so sizeDelta below is the toast's real size and not an
        // offset from its parent.
        rect->anchorMin = rect->anchorMax = kBottom;
        rect->anchoredPosition = {0.0f, ToastController::kUsualY};
        rect->sizeDelta = {ToastController::kWidth, ToastController::kMinHeight};
        auto* group = root.AddComponent<CanvasGroup>();
        // A toast lets taps through to whatever lies under it; the group switches this off for the
        // toast's children too.
        group->blocksRaycasts = false;
        root.AddComponent<ToastController>()->thisGrp = group;
        // The first child carries the message.
        RectTransform* panel = Fill("Panel", root.transform());
        AddImage(panel, "Sprites/UI/Panel/Toast", Color(1.0f, 1.0f, 1.0f, 0.95f))->raycastTarget = false;
        RectTransform* label = Fill("Message", panel->transform());
        // The label fills the panel, so a negative size delta shrinks it: twice the padding in
        // total leaves one padding free on each side.
        label->sizeDelta = {-2.0f * ToastController::kPaddingX, -2.0f * ToastController::kPaddingY};
        // The text starts empty and wraps, so a long message grows in lines and stays within the
        // toast's width.
        AddLabel(label, "", 44)->horizontalOverflow = Text::HorizontalOverflow::Wrap;
    });
}

void RegisterExitPopupTemplate(const std::string& path) {
    Resources::RegisterTemplate(path, [](GameObject& root) {
        root.AddComponent<RectTransform>()->Stretch();
        // The veil takes every tap that misses the window.
        AddImage(Fill("Dim", root.transform()), "Sprites/UI/Panel/Dim", Color(1.0f, 1.0f, 1.0f, 0.8f));
        RectTransform* window = Node("Window", root.transform(), kCentre, {0.0f, 40.0f}, {880.0f, 640.0f});
        AddImage(window, "Sprites/UI/Panel/Popup");
        RectTransform* header = Node("Header", window->transform(), kTop, {0.0f, -10.0f}, {620.0f, 150.0f});
        AddImage(header, "Sprites/UI/Panel/Header");
        AddLabel(Fill("Title", header->transform()), "EXIT", 70);
        RectTransform* question =
            Node("Question", window->transform(), kCentre, {0.0f, 40.0f}, {760.0f, 200.0f});
        // The size tag sets the second line smaller (40) than the label's own 54, so one label
        // holds both lines.
        AddLabel(question, "Leaving so soon?\n<size=40>Your progress is saved.</size>", 54,
                 TextAnchor::MiddleCenter, kCream);
        auto* manager = root.AddComponent<ExitPopupManager>();
        // The two answers are 380 units apart and 320 wide, which leaves a gap of 60 between them.
        manager->noButton = TextButton("NoButton", window->transform(), kBottom, {-190.0f, 130.0f},
                                       {320.0f, 150.0f}, "Sprites/UI/Button/Green", "NO", 60);
        manager->yesButton = TextButton("YesButton", window->transform(), kBottom, {190.0f, 130.0f},
                                        {320.0f, 150.0f}, "Sprites/UI/Button/Red", "YES", 60);
    });
}

void RegisterSettingPopupTemplate(const std::string& path, const GameLinks& links) {
    // The links are captured by value: the builder runs after this function has returned, when the
    // caller's reference may no longer be valid.
    Resources::RegisterTemplate(path, [links](GameObject& root) {
        RectTransform* window = Window(root, {880.0f, 900.0f}, "SETTINGS");
        auto* manager = root.AddComponent<SettingPopupManager>();
        // Each popup gets its own copy of the links, which its mail, privacy and share handlers
        // read.
        manager->links = links;
        manager->closeButton = CloseButton(window);
        // Switch returns the parts of one row. The manager needs the button for wiring and the
        // track and both knobs to draw the on or off state.
        const SwitchRow music =
            Switch("Music", window->transform(), -250.0f, "Sprites/UI/Icon/Music", "MUSIC");
        manager->musicButton = music.button;
        manager->musicToggleBg = music.track;
        manager->musicOnTogglePoint = music.onKnob;
        manager->musicOffTogglePoint = music.offKnob;
        const SwitchRow sound =
            Switch("Sound", window->transform(), -420.0f, "Sprites/UI/Icon/Sound", "SOUND");
        manager->soundButton = sound.button;
        manager->soundToggleBg = sound.track;
        manager->soundOnTogglePoint = sound.onKnob;
        manager->sdoundOffTogglePoint = sound.offKnob;
        Transform* at = window->transform();
        // The four actions are spaced 180 units apart, symmetric about the window's middle: -270,
        // -90, 90 and 270.
        manager->rateButton = Action("RateButton", at, -270.0f, "Sprites/UI/Button/RoundYellow",
                                     "Sprites/UI/Icon/Star", "RATE");
        manager->contactButton = Action("ContactButton", at, -90.0f, "Sprites/UI/Button/RoundBlue",
                                        "Sprites/UI/Icon/Mail", "CONTACT");
        manager->shareButton = Action("ShareButton", at, 90.0f, "Sprites/UI/Button/RoundGreen",
                                      "Sprites/UI/Icon/Share", "SHARE");
        manager->privacyButton = Action("PrivacyButton", at, 270.0f, "Sprites/UI/Button/RoundBlue",
                                        "Sprites/UI/Icon/Privacy", "PRIVACY");
        // Left empty here; the manager's Start writes the version into it.
        manager->versionText = AddLabel(Node("Version", at, kBottom, {0.0f, 70.0f}, {600.0f, 60.0f}), "", 38,
                                        TextAnchor::MiddleCenter, Color(1.0f, 1.0f, 1.0f, 0.7f));
    });
}

void RegisterRateUsPopupTemplate(const std::string& path) {
    Resources::RegisterTemplate(path, [](GameObject& root) {
        RectTransform* window = Window(root, {880.0f, 760.0f}, "RATE US");
        auto* manager = root.AddComponent<RateUsPopupManager>();
        RectTransform* stars = Node("Stars", window->transform(), kTop, {0.0f, -250.0f}, {700.0f, 130.0f});
        // Positions run from the middle star outwards: i = 0 to 4 gives x = -270, -135, 0, 135 and
        // 270. Stars 120 wide at steps of 135 leave gaps of 15, and the middle one is raised by
        // 12. They are decoration and ignore taps; rating goes through the button below.
        for (int i = 0; i < 5; ++i)
            AddImage(Node("Star", stars->transform(), {0.5f, 0.5f}, {(i - 2) * 135.0f, i == 2 ? 12.0f : 0.0f},
                          {120.0f, 120.0f}),
                     "Sprites/UI/Icon/Star")
                ->raycastTarget = false;
        AddLabel(Node("Question", window->transform(), kCentre, {0.0f, -20.0f}, {760.0f, 180.0f}),
                 "Enjoying Zandrel?\n<size=40>Tell us with five stars!</size>", 54, TextAnchor::MiddleCenter,
                 kCream);
        // These two fields are what the manager's Awake wires to its handlers.
        manager->closeButton = CloseButton(window);
        manager->rateButton = TextButton("RateButton", window->transform(), kBottom, {0.0f, 130.0f},
                                         {480.0f, 150.0f}, "Sprites/UI/Button/Green", "RATE NOW", 60);
    });
}

}  // namespace game
