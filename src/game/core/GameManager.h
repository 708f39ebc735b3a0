#pragma once
// What is on screen: the three screens, the popup stack, the back key, the prompts that open
// by themselves (daily reward, rating), toasts, the store page for rating and the music of
// the screen that shows. It also holds the panels other parts switch on and off.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SingletonComponent.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GeneralDataManager.h"

namespace game {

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
};

}  // namespace game
