/*
 * Keeps the strip on screen in step with two separate flags, a creative having loaded and the game
 * wanting it shown, so Load and Show may come in either order. Every change to these flags ends in
 * UpdateStrip, the one place that builds or removes the strip. Load results come back through the
 * network's posted calls, and Destroy ends the banner for good.
 */
#include "engine/platform/ads/LocalBannerAd.h"

#include "engine/core/Scene.h"
#include "engine/platform/ads/LocalAdNetwork.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

LocalBannerAd::LocalBannerAd(LocalAdNetwork& network, std::string unitId, BannerPosition position)
    : network_(network), unitId_(std::move(unitId)), position_(position) {}

LocalBannerAd::~LocalBannerAd() {
    Destroy();
}

void LocalBannerAd::Load() {
    if (destroyed_ || loading_) return;
    loading_ = true;
    const std::optional<AdError> outcome = network_.DecideLoad(unitId_);
    // The raw `this` relies on alive_: once Destroy has released it, the network no longer runs
    // the call.
    network_.Post(alive_, network_.DrawLatency(), [this, outcome] {
        loading_ = false;
        // A failed refresh keeps the creative already on screen, as real banners do.
        if (!outcome) loaded_ = true;
        // Runs before the listener, so a callback that asks isShowing already gets the new state.
        UpdateStrip();
        if (outcome) {
            if (listener.onFailedToLoad) listener.onFailedToLoad(*outcome);
        } else if (listener.onLoaded) {
            listener.onLoaded();
        }
    });
}

void LocalBannerAd::Show() {
    if (destroyed_) return;
    wantShown_ = true;
    UpdateStrip();
}

// Leaves loaded_ alone, so a later Show brings the strip back without another request.
void LocalBannerAd::Hide() {
    wantShown_ = false;
    UpdateStrip();
}

// The destructor runs this again after an explicit call, so every step must bear repeating.
void LocalBannerAd::Destroy() {
    destroyed_ = true;
    loaded_ = false;
    wantShown_ = false;
    alive_.reset();
    UpdateStrip();
}

void LocalBannerAd::UpdateStrip() {
    const bool visible = loaded_ && wantShown_;
    if (!visible) {
        if (GameObject* strip = strip_.Get()) {
            strip->scene()->Destroy(strip);
            strip_ = nullptr;
        }
        return;
    }
    // A refresh that fills while the strip is up must not build a second one.
    if (strip_) return;
    GameObject* root = network_.scene().CreateObject("TestBanner", nullptr);
    root->MarkKeepAlive();
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    auto* rect = GameObject::Create("Strip", root->transform())->AddComponent<RectTransform>();
    // Anchored to both bottom corners with no extra width, the strip spans its parent and grows
    // kHeight upwards from the bottom edge.
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 0.0f};
    rect->pivot = {0.5f, 0.0f};
    rect->sizeDelta = {0.0f, kHeight};
    rect->gameObject()->AddComponent<Image>()->color = Color::FromHex("#102A43");
    auto* labelRect = GameObject::Create("Label", rect->transform())->AddComponent<RectTransform>();
    labelRect->Stretch();
    auto* label = labelRect->gameObject()->AddComponent<Text>();
    label->text = "<color=#FFC107>TEST BANNER</color>  \xC2\xB7  " + network_.name() + " network";
    label->fontSize = 44;
    label->alignment = TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    strip_ = root;
}

}  // namespace engine
