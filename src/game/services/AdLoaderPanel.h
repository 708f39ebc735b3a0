#pragma once
// The panel that blocks the screen while a rewarded video is fetched or shown. Whatever
// happens to the ad, it never stays up longer than kTimeOutSeconds; when it goes, the
// free-coins popup's needle moves again.
#include "engine/core/Component.h"

namespace game {

class AdLoaderPanel final : public engine::ComponentOf<AdLoaderPanel> {
  public:
    static constexpr float kTimeOutSeconds = 20.0f;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Switch_Off();
};

}  // namespace game
