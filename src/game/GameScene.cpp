/*
 * Builds the object tree of the game's scene in code and wires it together. State left from an
 * earlier run is cleared first, then the content is loaded and handed to the data manager,
 * followed by the services, the sound table, the camera and the canvas with its screens.
 * GameManager comes near the end because it receives the objects made before it. The popup
 * templates are registered last, against its members and with the parts of the content they show.
 */
#include "game/GameScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/ui/Canvas.h"
#include "game/combat/LevelLoaderSetup.h"
#include "game/core/ATT_Controller.h"
#include "game/core/GameContent.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"
#include "game/core/RewardReceivers.h"
#include "game/core/SoundManager.h"
#include "game/level/CameraRoomController.h"
#include "game/progression/DailyRewardButtonState.h"
#include "game/progression/DailyRewardPopupTemplate.h"
#include "game/progression/GiftPopupTemplate.h"
#include "game/progression/IAPManager.h"
#include "game/progression/SelectionTemplates.h"
#include "game/progression/ShopPopupTemplates.h"
#include "game/services/AdLoaderPanel.h"
#include "game/services/AdsManager.h"
#include "game/services/MoreGameAdManager.h"
#include "game/services/MoreGamesPopupTemplate.h"
#include "game/services/NotificationManager.h"
#include "game/ui/GamePlayTemplates.h"
#include "game/ui/LevelEndPopupTemplates.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/ScreenLayouts.h"
#include "game/widgets/UiKit.h"

namespace game {

using namespace engine;

void GameScene::Build() {
    // A new run: nothing of an earlier scene's navigation or progress carries over.
    GeneralDataManager::ResetStaticState();
    RewardReceivers::Clear();

    // Loaded once and used twice: the data manager is created from it here, and the template
    // registrations at the end take their lists and links from the same object.
    const GameContent content = GameContent::Load();
    GeneralDataManager::Create(content);

    GameObject::Create("NotificationManager")->AddComponent<NotificationManager>();
    GameObject::Create("MoreGameAdManager")->AddComponent<MoreGameAdManager>();
    // Ad removal is looked for from the seventh identifier on; the catalogue lists the same order.
    GameObject::Create("IAPManager")->AddComponent<IAPManager>()->productIDs = {
        "zandrel.coins.pile",  "zandrel.coins.bag", "zandrel.coins.chest", "zandrel.mines.box",
        "zandrel.mines.crate", "zandrel.hotpack",   "zandrel.removeads"};
    AdsManager::Build_Ad_Managers(AdsManager::kUnitIdsPath);

    auto* sounds = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    sounds->soundInfos = SoundManager::LoadSoundTable("Sounds/sound_table");

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition({0.0f, 30.0f, 0.0f});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 20.0f;
    camera->backgroundColor = uikit::kInk;
    // The level build sizes the room to the level and hands the hero to the follow.
    auto* follow = cameraObject->AddComponent<CameraFollow>();
    // The follow and the room controller work from the same view width, so change the constant
    // rather than setting a number here.
    follow->minViewWidth = CameraRoomController::kViewWidth;
    cameraObject->AddComponent<CameraRoomController>()->cameraFollow = follow;
    LevelLoaderSetup::Create_Game_Level_Loader();

    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<RectTransform>()->Stretch();
    Transform* canvas = canvasObject->transform();

    // The canvas receives its children as screens, popups, loading overlay, ad loader and no-click
    // panel. Keep this order when adding one, in case stacking depends on it.
    Transform* screens = uikit::Fill("ScreenRoot", canvas)->transform();
    GameObject* mainBg = BuildMainBackground(screens);
    LaunchScreen* launch = BuildLaunchScreen(screens);
    HomeScreen* home = BuildHomeScreen(screens);
    // Left empty here; GameManager gets it below as screenParent.
    GameObject* gameplaySlot = uikit::Fill("GamePlaySlot", screens)->gameObject();
    GameObject* popups = uikit::Fill("PopupParent", canvas)->gameObject();
    GameObject* loading = BuildLoadingOverlay(canvas);
    GameObject* adLoader = BuildAdLoaderPanel(canvas);
    adLoader->AddComponent<AdLoaderPanel>();
    GameObject* noClick = BuildNoClickPanel(canvas);

    // The members set below point at objects built above, so this block can't move ahead of the
    // canvas.
    GameObject* managerObject = GameObject::Create("GameManager");
    auto* manager = managerObject->AddComponent<GameManager>();
    manager->canvas = canvasObject;
    manager->screenParent = gameplaySlot;
    manager->homeScreen = home->gameObject();
    manager->splashScreen = launch->gameObject();
    manager->mainBg = mainBg;
    manager->popupsParent = popups;
    manager->loadingScreen = loading;
    manager->adLoaderPanel = adLoader;
    manager->noClickPanel = noClick;
    // If the home screen has no child of that name, the member stays as it was and the state
    // component is attached only when the member refers to an object.
    if (Transform* dailyButton = home->transform()->Find("DailyRewardButton"))
        manager->dailyRewardButtonObj = dailyButton->gameObject();
    if (GameObject* dailyButton = manager->dailyRewardButtonObj.Get())
        DailyRewardButtonState::Attach(*dailyButton);
    // Each registration is handed the GameManager members it serves, so the manager has to exist
    // by now. Popups that show game data also take their part of the content.
    RegisterToastTemplate(manager->toastPrefab);
    RegisterExitPopupTemplate(manager->exitPopUpPrefab);
    RegisterSettingPopupTemplate(manager->settingPopUpPrefab, content.links);
    RegisterRateUsPopupTemplate(manager->rateUsPopUpPrefab);
    RegisterSelectionScreenTemplate(manager->selectionScreenPrefab, content.allPlayerData,
                                    content.allGunData);
    RegisterUnlockItemPopupTemplate(manager->unlockItemPopup, content.allPlayerData, content.allGunData);
    RegisterDailyRewardPopupTemplate(manager->dailyRewardPopUpPrefab, content.dailyRewardItemDatas);
    RegisterLevelCompletePopupTemplate(manager->levelCompleteScreenPrefab);
    RegisterGameOverPopupTemplate(manager->gameOverScreenPrefab);
    // Guns come before heroes in this call, the reverse of the selection screen and the unlock
    // popup.
    RegisterGiftPopupTemplate(manager->giftPopup, content.allGunData, content.allPlayerData);
    RegisterMoreGamesPopupTemplate(manager->moreGamePopup);
    RegisterShopPopupTemplate(manager->shopScreenPrefab);
    RegisterFreeCoinPopupTemplate(manager->freeCoinPopupPrefab);
    // This identifier must stay the same as the sixth entry of productIDs above, or the popup
    // would offer a product that the purchase manager does not list.
    RegisterHotPackPopupTemplate(manager->hotPackPopUpPrefab, "zandrel.hotpack");
    RegisterGamePlayTemplates(manager->gamePlayScreenPrefab, manager->pausePopUpPrefab);
    // Sits on the same object as GameManager and is added once the manager's members are set.
    managerObject->AddComponent<ATT_Controller>();
}

}  // namespace game
