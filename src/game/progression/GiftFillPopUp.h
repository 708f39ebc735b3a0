#pragma once
// The gift popup that every won level shows before the level-complete popup. Its bar moves a
// fifth of the way per level; the level that empties it draws a gift (coins, mines, or the
// unlock or upgrade of a gun or hero), paid only after a rewarded video. The bar's position
// follows from the level number alone, so the popup keeps nothing between levels.
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GunInventoryItem.h"
#include "game/core/PlayerInventoryItem.h"

namespace game {

class GiftFillPopUp : public engine::ComponentOf<GiftFillPopUp> {
  public:
    static constexpr std::string_view kCoinRewardKey = "GetFreeCoinOnGiftPopUp";
    static constexpr std::string_view kMineRewardKey = "GetFreeMineOnGiftPopUp";
    static constexpr std::string_view kGunRewardKey = "UnlockOrUpgradeGunOnGiftPopUp";
    static constexpr std::string_view kPlayerRewardKey = "UnlockOrUpgradePlayerOnGiftPopUp";
    static constexpr float kBarDelay = 1.2f;
    static constexpr float kBarSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.7f;
    static constexpr float kAfterPayDelay = 0.1f;
    // Panel numbers of PlayAnim.
    enum Panel { CoinPanel = 0, MinePanel = 1, GunPanel = 2, PlayerPanel = 3 };

    engine::Ref<engine::Image> fillImg;
    engine::Ref<engine::Animator> giftOpenAnim;
    engine::Ref<engine::Animator> coinRewardAnim;
    engine::Ref<engine::Animator> mineRewardAnim;
    engine::Ref<engine::Animator> gunRewardAnim;
    engine::Ref<engine::Animator> playerRewardAnim;
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> coinCountTxt;
    engine::Ref<engine::Text> mineCountTxt;
    engine::Ref<engine::Text> gunAccuracyText;
    engine::Ref<engine::Text> gunFireRateText;
    engine::Ref<engine::Text> gunDamageText;
    engine::Ref<engine::Text> playerHealthText;
    engine::Ref<engine::Text> playerSpeedText;
    engine::Ref<engine::Text> playerDamageText;
    engine::Ref<engine::Text> playerShieldText;
    std::vector<engine::Ref<engine::GameObject>> allGuns;
    std::vector<engine::Ref<engine::GameObject>> allCharacters;
    engine::Ref<engine::GameObject> gunUnlockBtn;
    engine::Ref<engine::GameObject> gunUpgradeBtn;
    engine::Ref<engine::GameObject> playerUnlockBtn;
    engine::Ref<engine::GameObject> playerUpgradeBtn;
    // What fades on the way to the level-complete popup: the window. The veil stays, so the
    // level never shows between the two popups.
    engine::Ref<engine::CanvasGroup> fadeGroup;
    engine::Ref<engine::GameObject> skipBtn;
    bool _isRewardTime = false;
    int _rewardCount = 0;
    GunInventoryItem _gunForUnlock;
    GunInventoryItem _gunForUpgrade;
    PlayerInventoryItem _playerForUnlock;
    PlayerInventoryItem _playerForUpgrade;

    // The panels' other buttons, wired on the live copy.
    engine::Ref<engine::Button> coinClaimButton;
    engine::Ref<engine::Button> mineClaimButton;
    std::vector<engine::Ref<engine::Button>> loseRewardButtons;

    // Where the bar starts for the level just completed: 1.0, 0.8 ... 0.2 through each five.
    static float Bar_Start(int levelNumber);

    void GetCoin_Btn_Click();
    void GetMine_Btn_Click();
    void UnlockOrUpgradeGun_Btn_Click();
    void UnlockOrUpgradePlayer_Btn_Click();
    void LoseReward_Btn_Click();
    void Skip_Btn_Click();

    void OnAdClose_Coin();
    void OnAdClose_Mine();
    void OnAdClose_SetGun();
    void OnAdClose_SetPlayer();

    void SetReward();
    void SelectGun();
    void SelectPlayer();
    void ShowNextLevel();

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Routine PlayAnim(int id);
    void Bar_Filled();
    void Show_Panel(engine::Animator* panel);
    static bool IsShown(const engine::Ref<engine::GameObject>& object);
    static void Show_Figure(const std::vector<engine::Ref<engine::GameObject>>& figures,
                            std::string_view name);
};

}  // namespace game
