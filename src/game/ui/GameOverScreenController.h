#pragma once
// The game-over popup: it adds the level's score as it opens (the coins picked up are already
// in the balance), offers to double those coins for a rewarded video, and leads to a retry of
// the same level or home, each past a chance for an interstitial.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class GameOverScreenController : public engine::ComponentOf<GameOverScreenController> {
  public:
    static constexpr std::string_view kDoubleRewardKey = "DoubleRewardGameOver";
    static constexpr std::string_view kRetryInterstitialType = "GameOverRetry";
    static constexpr std::string_view kHomeInterstitialType = "GameOverHome";

    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::GameObject> doubleRewardButton;

    engine::Ref<engine::Button> retryButton;
    engine::Ref<engine::Button> homeButton;

    void Retry_Button_Click();
    void Home_Button();
    void Double_Reward_Button();
    void Give_Double_Reward();

  protected:
    void Awake() override;
    void Start() override;

  private:
    // What doubling pays: the coins the popup shows.
    int Double_Amount() const;
    bool _rewardDoubled = false;
};

}  // namespace game
