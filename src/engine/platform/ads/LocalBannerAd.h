#pragma once
// A banner of the local ad network: while loaded and shown, a thin labelled strip across the
// bottom of the screen, above the game's own canvases.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/ads/BannerAd.h"

namespace engine {

class LocalAdNetwork;

class LocalBannerAd final : public BannerAd {
  public:
    // Just under the full-screen test ad.
    static constexpr int kSortingOrder = 29000;
    // Canvas units of the 1080-wide reference screen (a phone's 50 dp banner).
    static constexpr float kHeight = 150.0f;

    LocalBannerAd(LocalAdNetwork& network, std::string unitId, BannerPosition position);
    ~LocalBannerAd() override;
    LocalBannerAd(const LocalBannerAd&) = delete;
    LocalBannerAd& operator=(const LocalBannerAd&) = delete;

    void Load() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    bool isLoaded() const override { return loaded_; }
    bool isShowing() const override { return strip_.Get() != nullptr; }
    const std::string& unitId() const override { return unitId_; }
    BannerPosition position() const override { return position_; }

  private:
    void UpdateStrip();

    LocalAdNetwork& network_;
    std::string unitId_;
    BannerPosition position_;
    bool loading_ = false;
    bool loaded_ = false;
    bool wantShown_ = false;
    bool destroyed_ = false;
    Ref<GameObject> strip_;
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace engine
