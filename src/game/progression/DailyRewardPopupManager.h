#pragma once
// The daily reward popup: seven day slots paid one per calendar day, a claim that may be
// doubled by a rewarded video while the popup stays open, and a countdown to the next local
// midnight while nothing can be claimed.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameClock.h"

namespace game {

class DailyRewardPopupManager final : public engine::ComponentOf<DailyRewardPopupManager> {
  public:
    static constexpr std::string_view kDoubleRewardKey = "DailyDoubleReward";
    static constexpr std::string_view kClaimCaption = "CLAIM";
    static constexpr std::string_view kDoubleCaption = "GET X2";
    // Paid for a doubling whose day has no amount in the table.
    static constexpr int kMissingDoubleAmount = 20;

    static inline engine::Ref<DailyRewardPopupManager> inst;

    std::vector<int> dailyRewardItemDatas;
    engine::Color buttonDefaultColor{0.16f, 0.42f, 0.85f, 1.0f};
    engine::Ref<engine::GameObject> buttonContainerObject;
    engine::Ref<engine::GameObject> adIconObj;
    engine::Ref<engine::Text> claimText;
    bool is_Claimed = false;
    bool is_Double_Reward = false;
    GameClock::Moment tomorrow{};

    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Button> closeButton;
    // While the countdown runs the claim button turns into a plain time panel with this
    // picture and the hint over it, so nobody takes the time for something to tap.
    engine::SpriteRef waitingSprite;
    engine::Ref<engine::GameObject> waitingHint;

    void Claime_Reward_Button_Click();
    void Close_Popup_Button_Click();
    void Destroy_Popup();
    void Give_Double_Reward();

    // The span to midnight as the claim button shows it: "07 : 05 : 09".
    static std::string CountdownText(GameClock::Moment now, GameClock::Moment until);
    static GameClock::Moment NextMidnight(GameClock::Moment now);

    const engine::MethodTable* Methods() const override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void ChangeDayCount();
    void SetupGeneralDataToItem();
    void Set_Time_Text();
    void Start_Time_Text();
    void Set_Claim_Animation(bool on);
    void Show_Waiting(bool waiting);
    engine::Routine Pulse_Claim_Button();

    engine::RoutineHandle claimAnimation_;
    engine::SpriteRef claimSprite_;
};

}  // namespace game
