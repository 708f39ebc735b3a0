#pragma once
// The level-complete popup: it moves the player on to the next level number, pays the health
// coins and the level's score as it opens, offers to double the coins for a rewarded video,
// and leads to the next level or home, each past a chance for an interstitial.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class GameCompleteScreenController : public engine::ComponentOf<GameCompleteScreenController> {
  public:
    static constexpr std::string_view kDoubleRewardKey = "DoubleRewardLevelComplete";
    static constexpr std::string_view kInterstitialType = "LevelCompleteHome";
    static constexpr float kStarDelay = 0.3f;

    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::GameObject> starParticle;
    engine::Ref<engine::GameObject> doubleRewardButton;

    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> homeButton;

    void Next_Button();
    void Home_Button();
    void Double_Reward_Button();
    void Give_Double_Reward();

  protected:
    void Awake() override;
    void Start() override;

  private:
    // What doubling pays: the coins the popup shows.
    int Double_Amount() const;
    void Show_Star_Particle();
    void Show_Level_Coins();

    bool _rewardDoubled = false;
    // What the popup shows as paid: the coins picked up, the health coins and any doubling.
    int _levelCoins = 0;
};

}  // namespace game
