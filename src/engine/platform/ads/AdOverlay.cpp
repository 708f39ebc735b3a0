/*
 * Draws a simulated full-screen ad and runs its countdown. Open stores the content and events,
 * then Build makes the widgets from them. Update adds frame time to elapsed_, reports onFinished
 * once and has Refresh copy the state to the text, bar and button. Close asks canClose first;
 * CloseNow reports onClosed and destroys the object, while Dismiss destroys it silently. Once
 * closed_ is set, Update does nothing more.
 */
#include "engine/platform/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/OverlayElements.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using overlay::Element;
using overlay::Open_On_Top;
using overlay::SlicedImage;

Text* Label(Transform* parent, const char* name, float y, float height, const std::string& text, int size,
            const Color& color) {
    RectTransform* rect = Element(name, parent, {0.5f, 0.5f}, {0.0f, y}, {820.0f, height});
    auto* label = rect->gameObject()->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->alignment = TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

// Rounds up, so 2.3 s shows as 3 and 0 appears only at the end. The small subtraction absorbs
// float error: 3.00005 shows 3, not 4.
int WholeSecondsLeft(float seconds) {
    return static_cast<int>(std::ceil(std::max(0.0f, seconds) - 1e-4f));
}

}  // namespace

// Content has to be stored before Build runs, because Build picks texts, sprites and the hint from
// it.
AdOverlay* AdOverlay::Open(Scene& scene, const Content& content, Events events) {
    auto* overlay = Open_On_Top<AdOverlay>(scene, "TestAdOverlay", kSortingOrder);
    overlay->content_ = content;
    overlay->events_ = std::move(events);
    overlay->Build();
    return overlay;
}

void AdOverlay::Build() {
    Transform* root = transform();
    const bool rewarded = content_.kind == AdKind::Rewarded;

    // The veil takes every tap, so nothing under the ad reacts while it is up.
    auto* veil = GameObject::Create("Veil", root)->AddComponent<RectTransform>();
    veil->Stretch();
    veil->gameObject()->AddComponent<Image>()->color = Color(0.03f, 0.04f, 0.08f, 0.94f);

    RectTransform* card = Element("Card", root, {0.5f, 0.5f}, {0.0f, -20.0f}, {920.0f, 1180.0f});
    SlicedImage(card, "Sprites/UI/Panel/Popup")->raycastTarget = false;

    RectTransform* header =
        Element("Header", card->transform(), {0.5f, 1.0f}, {0.0f, -20.0f}, {760.0f, 170.0f});
    SlicedImage(header, "Sprites/UI/Panel/Header")->raycastTarget = false;
    Text* title = Label(header->transform(), "Title", 10.0f, 150.0f, "TEST AD", 84, Color::White());
    title->bold = true;

    const Color ink = Color::White();
    Label(card->transform(), "Network", 330.0f, 90.0f, content_.networkName + " network", 60, ink)->bold =
        true;
    Label(card->transform(), "Kind", 245.0f, 70.0f, rewarded ? "Rewarded video" : "Interstitial", 50, ink);

    RectTransform* picture =
        Element("Picture", card->transform(), {0.5f, 0.5f}, {0.0f, 30.0f}, {300.0f, 300.0f});
    auto* pictureImage = picture->gameObject()->AddComponent<Image>();
    pictureImage->sprite = Sprites::Load(rewarded ? "Sprites/UI/Icon/Video" : "Sprites/UI/Icon/Star");
    pictureImage->preserveAspect = true;
    pictureImage->raycastTarget = false;

    countdown_ = Label(card->transform(), "Countdown", -200.0f, 80.0f, "", 44, ink);
    RectTransform* frame =
        Element("Progress", card->transform(), {0.5f, 0.5f}, {0.0f, -300.0f}, {720.0f, 64.0f});
    SlicedImage(frame, "Sprites/UI/Bar/Frame")->raycastTarget = false;
    // The fill is 20 units smaller than its frame each way, which leaves a 10-unit border around
    // it.
    RectTransform* fill = Element("Fill", frame->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {700.0f, 44.0f});
    auto* fillImage = fill->gameObject()->AddComponent<Image>();
    fillImage->sprite = Sprites::Load(rewarded ? "Sprites/UI/Bar/FillYellow" : "Sprites/UI/Bar/FillBlue");
    fillImage->type = Image::Type::Filled;
    fillImage->fillMethod = Image::FillMethod::Horizontal;
    fillImage->fillAmount = 0.0f;
    fillImage->raycastTarget = false;
    progress_ = fillImage;

    const std::string unitLine = "unit " + content_.unitId + (content_.testMode ? "  (test mode)" : "");
    // Only a rewarded ad can be closed early, so only it needs the hint.
    if (rewarded)
        Label(card->transform(), "Hint", -375.0f, 60.0f, "Closing before the end gives no reward", 34, ink);
    Label(card->transform(), "Unit", -440.0f, 60.0f, unitLine, 30, Color::FromHex("#B0BEC5"));
    Label(card->transform(), "Notice", -500.0f, 60.0f, "Simulated ad: no network was used", 30,
          Color::FromHex("#B0BEC5"));

    // The anchor is the top-right corner, so the x given from the left becomes an offset from the
    // right edge: 960 - 1080 = -120. The y is negated because it is given downwards.
    RectTransform* closeRect =
        Element("CloseButton", root, {1.0f, 1.0f}, {kCloseButtonX - Canvas::kReferenceWidth, -kCloseButtonY},
                {150.0f, 150.0f});
    auto* closeImage = closeRect->gameObject()->AddComponent<Image>();
    closeImage->sprite = Sprites::Load("Sprites/UI/Button/RoundRed");
    auto* button = closeRect->gameObject()->AddComponent<Button>();
    button->onClick.AddListener([this] { Close(); });
    closeButton_ = button;
    RectTransform* cross =
        Element("Icon", closeRect->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {96.0f, 96.0f});
    auto* crossImage = cross->gameObject()->AddComponent<Image>();
    crossImage->sprite = Sprites::Load("Sprites/UI/Icon/Close");
    // The cross lies over the button's image and must let taps through to it.
    crossImage->raycastTarget = false;

    // Sets the first countdown text and locks an interstitial's close button before the first
    // Update.
    Refresh();
}

void AdOverlay::Awake() {
    overlay::FullScreen::Opened();
}

// Balances the Opened call in Awake. CloseNow and Dismiss both destroy the object, so either way
// out ends here.
void AdOverlay::OnDestroy() {
    overlay::FullScreen::Closed();
}

void AdOverlay::Update() {
    if (closed_) return;
    // Skip goes straight to CloseNow, past canClose, so even an interstitial goes away before its
    // countdown ends. finished_ is still false, so onClosed reports an ad that was not watched.
    if (content_.autoFinish == LocalAdSettings::AutoFinish::Skip) {
        CloseNow();
        return;
    }
    // The back key does what the close button does, and nothing else sees it.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Close();
        // On an interstitial still counting down Close does nothing, and the countdown has to go
        // on.
        if (closed_) return;
    }
    elapsed_ += Time::deltaTime();
    // Summed frame times can land just short of the duration, so 2.99995 s of 3 s already counts
    // as finished. finished_ is set before the callback and keeps it from being sent twice. A
    // duration of 0 finishes in the first Update.
    if (!finished_ && elapsed_ + 1e-4f >= content_.durationSeconds) {
        finished_ = true;
        if (events_.onFinished) events_.onFinished();
    }
    Refresh();
    // Runs after onFinished, so onClosed comes second and reports true. If the callback already
    // closed the overlay, CloseNow returns at once.
    if (finished_ && content_.autoFinish == LocalAdSettings::AutoFinish::Complete) CloseNow();
}

void AdOverlay::Refresh() {
    const bool rewarded = content_.kind == AdKind::Rewarded;
    if (Text* text = countdown_.Get()) {
        const int left = WholeSecondsLeft(remainingSeconds());
        if (rewarded)
            text->text = finished_ ? "Reward earned! Close to collect it."
                                   : "Reward in " + std::to_string(left) + " s";
        else
            text->text = finished_ ? "You can close the ad now." : "Close in " + std::to_string(left) + " s";
    }
    // A duration of 0 shows a full bar instead of dividing by zero; otherwise 1.5 s of 3 s gives
    // 0.5, and the cap holds the last frame's overshoot at 1.
    if (Image* fill = progress_.Get())
        fill->fillAmount =
            content_.durationSeconds > 0.0f ? std::min(1.0f, elapsed_ / content_.durationSeconds) : 1.0f;
    if (Button* button = closeButton_.Get()) button->interactable = canClose();
}

float AdOverlay::remainingSeconds() const {
    return std::max(0.0f, content_.durationSeconds - elapsed_);
}

// Refresh uses this to enable the button and Close uses it as its gate, so the back key follows
// the same rule as a tap.
bool AdOverlay::canClose() const {
    return content_.kind == AdKind::Rewarded || finished_;
}

void AdOverlay::Close() {
    if (canClose()) CloseNow();
}

void AdOverlay::CloseNow() {
    if (closed_) return;
    // Set before the callback, so a Close made from inside onClosed neither reports nor destroys a
    // second time.
    closed_ = true;
    if (events_.onClosed) events_.onClosed(finished_);
    scene()->Destroy(gameObject());
}

// Ignores canClose, and drops the events so that neither callback is sent from here on.
void AdOverlay::Dismiss() {
    closed_ = true;
    events_ = {};
    scene()->Destroy(gameObject());
}

}  // namespace engine
