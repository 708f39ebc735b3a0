#pragma once
// The visible stand-in for a full-screen ad on the desktop: a canvas above everything with a
// veil that takes every tap (so nothing below reacts), a card labelled "TEST AD" with the
// network's name and the ad kind, a countdown with a progress bar, and a close button in the
// top-right corner. An interstitial's close button unlocks when its countdown ends; a
// rewarded video can be closed at any time but counts as watched only once its countdown
// has run out.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/ads/AdTypes.h"
#include "engine/platform/ads/LocalAdSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

class Scene;

class AdOverlay final : public ComponentOf<AdOverlay> {
  public:
    // Above every canvas the game makes.
    static constexpr int kSortingOrder = 30000;
    // Where the close button sits, in pixels of the 1080 x 1920 reference screen from the top
    // left (the input scripts' coordinates).
    static constexpr float kCloseButtonX = 960.0f;
    static constexpr float kCloseButtonY = 120.0f;

    struct Content {
        std::string networkName;
        AdKind kind = AdKind::Interstitial;
        std::string unitId;
        bool testMode = false;
        float durationSeconds = 3.0f;
        LocalAdSettings::AutoFinish autoFinish = LocalAdSettings::AutoFinish::None;
    };
    struct Events {
        std::function<void()> onFinished;                 // the countdown ran out
        std::function<void(bool watchedToEnd)> onClosed;  // the overlay is going away
    };

    static AdOverlay* Open(Scene& scene, const Content& content, Events events);

    // What the close button does: closes when allowed (an interstitial only after its countdown).
    void Close();
    // Removes the overlay without reporting anything (its ad was destroyed).
    void Dismiss();

    bool canClose() const;
    bool finished() const { return finished_; }
    float remainingSeconds() const;
    const Content& content() const { return content_; }
    Button* closeButton() const { return closeButton_.Get(); }

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Build();
    void Refresh();
    void CloseNow();

    Content content_;
    Events events_;
    float elapsed_ = 0.0f;
    bool finished_ = false;
    bool closed_ = false;
    Ref<Text> countdown_;
    Ref<Image> progress_;
    Ref<Button> closeButton_;
};

}  // namespace engine
