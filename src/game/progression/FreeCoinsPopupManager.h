#pragma once
// The free-coins popup: a needle sweeps end to end over a five-zone scale (50, 100, 200, 100,
// 50); a tap freezes it and asks for a rewarded video, which pays the amount under the needle.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class FreeCoinsPopupManager : public engine::ComponentOf<FreeCoinsPopupManager> {
  public:
    static constexpr const char* kRewardKey = "FreeRewardCoin";
    static constexpr float kEnd = 365.0f;
    static constexpr float kSweepSeconds = 0.5f;
    static constexpr float kFirstSweepDelay = 0.5f;

    std::vector<engine::Ref<engine::Text>> allTxt;
    engine::Ref<engine::RectTransform> slider;
    engine::Ref<engine::Button> watchButton;
    engine::Ref<engine::Button> closeButton;

    void Watch_Video_Ad_Button_Click();
    void Close_Popup_Button_Click();
    void Give_FreeCoin();
    void SetTween(bool isPause);
    void StartSlider();

    int currentAmount() const { return _currentAmount; }
    // The amount of the zone under a needle at horizontal position `x`.
    static int AmountAt(float x);

    const engine::MethodTable* Methods() const override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    int _currentAmount = 0;
    float _targetPos = kEnd;
    engine::TweenHandle _sliderTween;
    // The video asked for and not yet settled; the amount stays frozen meanwhile.
    bool waitingForVideo_ = false;
    int rewardAmount_ = 0;
};

}  // namespace game
