#pragma once
// The overlay over a running level: level label, the level's coins, the enemy counter, the mine
// stock with its drop button, the pause button and the play area under them that steers the
// hero. It starts the level build and runs the level's end: the countdown after the last kill
// (skippable) that leads to the gift popup, and the game-over popup after the hero's death.
// A fresh copy is made for every level and destroyed when another screen shows.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SingletonComponent.h"
#include "engine/routine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class GamePlayScreen : public engine::SingletonComponent<GamePlayScreen> {
  public:
    // How long the bar runs down after the last kill before the gift popup opens.
    static constexpr float kCountdownSeconds = 8.0f;
    // No mine is dropped this close (3-D distance) to one already placed in the level.
    static constexpr float kMineSpacing = 4.0f;
    static constexpr float kMusicDelay = 1.0f;
    static constexpr float kReloadSoundDelay = 1.2f;

    // Template of a placed mine.
    std::string mine = "Prefab/Mine";

    engine::Ref<engine::GameObject> skipButtonObj;
    engine::Ref<engine::GameObject> sliderObj;
    engine::Ref<engine::GameObject> pauseButtonObj;
    engine::Ref<engine::GameObject> enemyCountObj;
    engine::Ref<engine::GameObject> mineButtonObj;
    engine::Ref<engine::Text> enemyCountTxt;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> mineCountText;
    engine::Ref<engine::Image> sliderImg;

    // Floor positions of the mines placed in this level.
    std::vector<engine::Vector3> _minePositions;
    engine::TweenHandle _skipTween;

    void Set_Mine();
    void PauseButton_Click();
    void Skip_Button();
    // A mine that goes away gives its floor position back.
    void Remove_Mine_Position(const engine::Vector3& position);
    void Set_Enemy_Text();
    void Set_Coin_Text();
    void Set_Mine_Text();
    // After every kill: once the last enemy is down the countdown starts.
    void Game_Complete_Check();
    // Reached by name ("Game_Over"), PlayerController::kGameOverDelay after the hero dies.
    void Game_Over();
    // Hides the play controls; a health kit keeps the enemy counter up.
    void Disable_Details(bool fromHealthKit);
    void Enable_Details();

    // The counter's text: the kills large and coloured, then "/" and the level's total.
    static std::string Enemy_Text(int killed, int total);

    const engine::MethodTable* Methods() const override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void On_Enemy_Killed();
    void Countdown_Complete();
    // The hero has died: the game-over popup is due or open.
    bool Hero_Down() const;

    // The level is won (the countdown runs); the gift popup has been opened; the game-over
    // popup has been opened. Each end of a level happens once, and only one of the two.
    bool _countdownStarted = false;
    bool _giftOpened = false;
    bool _gameOver = false;
};

}  // namespace game
