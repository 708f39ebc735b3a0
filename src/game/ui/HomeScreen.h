#pragma once
// The screen between levels: the selected hero, the next level on the play button, the score
// and the coin balance, the home music, and the buttons that start a level and open the
// selection, shop, settings, daily reward, hot pack and more-games popups.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SingletonComponent.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class HomeScreen : public engine::SingletonComponent<HomeScreen> {
  public:
    static constexpr float kMusicDelay = 0.5f;
    static constexpr float kRateCheckDelay = 0.4f;
    static constexpr float kHotPackDelay = 1.4f;
    static constexpr float kHotPackPopSeconds = 0.2f;

    engine::Ref<engine::Text> playerText;
    engine::Ref<engine::Text> playText;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::RectTransform> scoreRect;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::RectTransform> coinRect;
    engine::Ref<engine::GameObject> hotPackButton;
    engine::Ref<engine::GameObject> moreGameBtn;
    // The selected hero's picture.
    engine::Ref<engine::Image> heroImage;

    void Play_Button();
    void PlayerSelect_Button();
    void Shop_Button_Click();
    void Setting_Button_Click();
    void DailyReward_Button_Click();
    void HotPackButton();
    void Show_MoreGameScreen();

    void Set_Text();
    void Set_Coin_Text();

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    engine::Routine PlayHomeMusic();
    void PopInHotPack();
    void Ask_For_Rate_Check();

    bool _started = false;  // the first showing asks from Start, later ones as they enable
};

}  // namespace game
