#pragma once
// What is on screen: the three screens, the popup stack, the back key, the prompts that open
// by themselves (daily reward, rating), toasts, the store page for rating and the music of
// the screen that shows. It also holds the panels other parts switch on and off.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SingletonComponent.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GeneralDataManager.h"

namespace game {

class SelectionItemController;

class GameManager : public engine::SingletonComponent<GameManager> {
  public:
    using Screens = GeneralDataManager::Screens;
    using Popup = GeneralDataManager::Popup;

    // Scene objects.
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::GameObject> screenParent;
    engine::Ref<engine::GameObject> homeScreen;
    engine::Ref<engine::GameObject> splashScreen;
    engine::Ref<engine::GameObject> mainBg;
    engine::Ref<engine::GameObject> popupsParent;
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<engine::GameObject> adLoaderPanel;
    engine::Ref<engine::GameObject> noClickPanel;
    engine::Ref<engine::GameObject> dailyRewardButtonObj;

    // Templates, by resource path; the parts that own them register them there.
    std::string gamePlayScreenPrefab = "Prefab/Screen/GamePlayScreen";
    std::string toastPrefab = "Prefab/Toast";
    std::string settingPopUpPrefab = "Prefab/Popup/SettingPopUp";
    std::string exitPopUpPrefab = "Prefab/Popup/ExitPopUp";
    std::string dailyRewardPopUpPrefab = "Prefab/Popup/DailyRewardPopUp";
    std::string freeCoinPopupPrefab = "Prefab/Popup/FreeCoinPopUp";
    std::string pausePopUpPrefab = "Prefab/Popup/PausePopUp";
    std::string hotPackPopUpPrefab = "Prefab/Popup/HotPackPopUp";
    std::string rateUsPopUpPrefab = "Prefab/Popup/RateUsPopUp";
    std::string unlockItemPopup = "Prefab/Popup/UnlockItemPopUp";
    std::string gameOverScreenPrefab = "Prefab/Popup/GameOverScreen";
    std::string selectionScreenPrefab = "Prefab/Popup/SelectionScreen";
    std::string levelCompleteScreenPrefab = "Prefab/Popup/LevelCompleteScreen";
    std::string shopScreenPrefab = "Prefab/Popup/ShopScreen";
    std::string moreGamePopup = "Prefab/Popup/MoreGamePopUp";
    std::string giftPopup = "Prefab/Popup/GiftPopUp";

    // All enemies are dead and the level is ending; the back key waits for the level end.
    bool IsGameComplete = false;

    // The running level's bookkeeping (never stored). RemainingHealth is the health the hero
    // lost in the level, recorded when the last enemy dies; it and the two health readings
    // keep the last won level's values until the next win.
    int TotalEnemy = 0;
    int KilledEnemy = 0;
    int CollectedCoinInLevel = 0;
    bool IsGamePause = false;
    bool IsClickForPlayerMove = false;
    // Game-over popups since the game started; every second one preloads an interstitial.
    int GameOverAdCount = 0;
    float RemainingHealth = 0.0f;
    float _totalHealth = 100.0f;
    float _currentHealth = 100.0f;

    // Records the hero's total and current health and the health lost, when the last enemy dies.
    void Set_Remaining_Health(float totalHealth, float currentHealth);
    // 10 at full health, 5 at half, truncated.
    int Calculate_Coin_From_Remaining_Health() const;
    // What a won level adds to the score: half the coins picked up and one point per 20
    // health lost, each truncated.
    int Level_Complete_Score() const;
    // What a lost level adds to the score: half the coins picked up, truncated.
    int Game_Over_Score() const;
    // The ways out of a finished level, both under the loading overlay. A fresh level: the
    // home screen for a moment (which destroys the old gameplay screen and its level), then
    // a new gameplay screen. Leaving: the level is taken down, then `whenCleared` runs.
    void Start_Fresh_GamePlay();
    void Leave_Level(std::function<void()> whenCleared);
    // The selection card whose unlock or upgrade the unlock popup pays for; set just before it opens.
    static inline engine::Ref<SelectionItemController> CurrentItemForPopUp;

    // The running level as the level code hands it over when its loader is made (this folder
    // knows no level): where its effects go, how it is taken down, and pausing its enemies.
    // They hold while `owner` lives.
    struct LevelHooks {
        std::function<engine::Transform*()> effects;
        std::function<void(std::function<void()>)> clear;
        std::function<void(bool)> pauseEnemies;
    };
    static void Set_Level_Hooks(engine::Component* owner, LevelHooks hooks);

    // Combat services and settings: the shot glows, the templates of
    // the blasts, scorch marks, coin drop and the lasting low-health overlay, and the calls
    // the fight makes on the level as a whole.
    engine::Color bulletGlowColor{1.0f, 0.78f, 0.35f, 0.85f};
    engine::Color laserGlowColor{0.35f, 0.9f, 1.0f, 0.9f};
    std::string coinCollect = "Prefab/Pickup/Coin";
    std::string damageEffectStayPrefab = "Prefab/Effects/DamageEffectStay";
    std::string enemyBlastPrefab = "Prefab/Effects/EnemyBlast";
    std::string enemyBlastMark = "Prefab/Effects/EnemyBlastMark";
    std::string mineBlastMark = "Prefab/Effects/MineBlastMark";
    engine::Ref<engine::GameObject> _damageEffectStay;
    // False while the level is paused or a level-end popup (gift, complete, game over) is open.
    bool CanPlayerMove() const;
    static void Damage_Effect_Stay_Check(bool isEnable);
    static void Destroy_Damage_Effect_Stay();
    void Show_Enemy_Blast(const engine::Vector3& pos);
    void Set_MineBlastMark(const engine::Vector3& pos);
    // The camera stays on this point (under the level's temporary container) until the level goes.
    static void Set_Temp_Camera_Target(const engine::Vector3& position);
    // Pauses (true) or resumes every enemy, its animations with it.
    static void SetEnemyState(bool isPause);
    // min .. max-1 in random order; empty when max <= min.
    static std::vector<int> GenerateRandomNumberList(int min, int max);

    void Show_Screen(Screens screen);
    void Show_Popup(Popup popup, bool canDestroyPrevious);
    static void HidePopUp();
    void Check_And_Open_DailyReward_Popup();
    void Show_DailyReward_Popup();
    void Show_Free_Coin_PopUp();
    void Show_Rate_Popup();
    void Rate_Link_Open();
    void MakeToast(const std::string& toastMessage);
    static bool Is_Internet_Available();
    static void Check_Home_BG_Music(bool isPlay);
    static void Check_GamePlay_BG_Music(bool isPlay);
    // Shows the balance a frame later and fits the badge behind it the frame after.
    static void Set_CoinText(engine::Text* text, engine::RectTransform* rectTransform);

    // The resource path of a popup's template; empty for a value outside the enumeration.
    const std::string& TemplateFor(Popup popup) const;

    const engine::MethodTable* Methods() const override;

  protected:
    void Update() override;

  private:
    void OnBackKey();
    static bool IsOn(const engine::Ref<engine::GameObject>& object);
    engine::Routine CoinTextRoutine(engine::Ref<engine::Text> text, engine::Ref<engine::RectTransform> rect);

    engine::Ref<engine::GameObject> _toast;
    int _currentDayPlayedLevelCount = 0;
    bool _dailyRewardOnNextHome = false;  // its opening was cut short by a screen change
};

}  // namespace game
