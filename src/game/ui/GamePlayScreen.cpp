#include "game/ui/GamePlayScreen.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/combat/Enemy.h"
#include "game/combat/MineController.h"
#include "game/combat/PlayerController.h"
#include "game/core/EventLog.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"
#include "game/core/IAdsService.h"
#include "game/core/LevelEvents.h"
#include "game/core/SoundManager.h"
#include "game/level/LevelLoader.h"
#include "game/level/PathPointDecider.h"
#include "game/ui/FirstLevelIntro.h"
#include "game/widgets/WireButton.h"

namespace game {
namespace {

using GDM = GeneralDataManager;
using Popup = GeneralDataManager::Popup;

// A mine hands back its position through float arithmetic (raised on start, lowered on its
// way out); anything this close is the same spot, as mines lie at least 4 apart.
constexpr float kSameSpot = 1e-3f;

engine::Transform* Level_Effects() {
    LevelLoader* loader = LevelLoader::Inst();
    return loader && loader->bulletImpactFog ? loader->bulletImpactFog->transform() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (engine::GameObject* target = object.Get()) target->SetActive(visible);
}

nlohmann::ordered_json Kill_Details(int killed, int total) {
    return {{"killed", killed}, {"total", total}};
}

}  // namespace

const engine::MethodTable* GamePlayScreen::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable().Add("Game_Over", &GamePlayScreen::Game_Over);
    return &table;
}

std::string GamePlayScreen::Enemy_Text(int killed, int total) {
    return "<color=#43FFD8><size=48>" + std::to_string(killed) + "</size></color>/" + std::to_string(total);
}

void GamePlayScreen::Awake() {
    // The screen of the level before is still there until the end of this frame (a fresh
    // level replaces it in one go): the new one takes over at once.
    if (GamePlayScreen* previous = _instance.Get(); previous && previous->gameObject()->IsMarkedForDestroy())
        _instance = nullptr;
    SingletonComponent::Awake();
    engine::Ref<GamePlayScreen> self = this;
    Wire_Button(pauseButtonObj, this, &GamePlayScreen::PauseButton_Click);
    Wire_Button(mineButtonObj, this, &GamePlayScreen::Set_Mine);
    Wire_Button(skipButtonObj, this, &GamePlayScreen::Skip_Button);
    Enemy::Add_Kill_Listener(this, [self] {
        if (self) self->On_Enemy_Killed();
    });
    LevelEvents::Listen(this, [self](const LevelEvents::Event& event) {
        // The screen of the level before hears nothing of this one.
        if (!self || self->gameObject()->IsMarkedForDestroy()) return;
        switch (event.kind) {
            case LevelEvents::Kind::EnemiesPlaced:
                self->Set_Enemy_Text();
                break;
            case LevelEvents::Kind::HeroDied:
                self->Invoke("Game_Over", PlayerController::kGameOverDelay);
                self->Disable_Details(false);
                break;
            case LevelEvents::Kind::HealingStarted:
                self->Disable_Details(true);
                break;
            case LevelEvents::Kind::HealingEnded:
                self->Enable_Details();
                break;
            case LevelEvents::Kind::MineGone:
                self->Remove_Mine_Position(event.position);
                break;
        }
    });
    PlayerProgress::Listen(this, [self](PlayerProgress::Change change) {
        if (!self) return;
        if (change == PlayerProgress::Change::Mines || change == PlayerProgress::Change::Everything)
            self->Set_Mine_Text();
        // The counter shows the level's own coins, which a pickup adds before paying them.
        if (change == PlayerProgress::Change::Coins || change == PlayerProgress::Change::Everything)
            self->Set_Coin_Text();
    });
}

void GamePlayScreen::Start() {
    IAdsService& ads = IAdsService::Current();
    if (!ads.isBanner_Loded()) ads.RequestBannerAd();
    if (GameManager* manager = GameManager::Inst()) {
        manager->CollectedCoinInLevel = 0;
        manager->IsGameComplete = false;
    }
    Set_Coin_Text();
    const int level = PlayerProgress::Data().currentLevelNumber;
    if (levelText) levelText->text = "LEVEL " + std::to_string(level);
    if (LevelLoader* loader = LevelLoader::Inst()) loader->SetUp_Level(level);
    Set_Mine_Text();
    if (SoundManager* sounds = SoundManager::inst.Get()) {
        // One music for the level: whatever the screen before this one left playing ends here.
        sounds->Stop("MusicGameplay");
        sounds->Play("MusicGameplay", true, kMusicDelay);
        sounds->Play("Reload", false, kReloadSoundDelay);
    }
}

void GamePlayScreen::OnDestroy() {
    // NEXT and RETRY destroy this screen at the end of the frame in which the fresh one has
    // already started its music; that one stopped ours, and it keeps its own.
    const bool replaced =
        GDM::ActiveScreen == GDM::Screens::GamePlay && GDM::ActiveScreenObj.Get() != gameObject();
    if (replaced) return;
    if (SoundManager* sounds = SoundManager::inst.Get()) sounds->Stop("MusicGameplay");
}

void GamePlayScreen::Set_Coin_Text() {
    const GameManager* manager = GameManager::Inst();
    if (coinText) coinText->text = std::to_string(manager ? manager->CollectedCoinInLevel : 0);
}

void GamePlayScreen::Set_Mine_Text() {
    if (mineCountText) mineCountText->text = std::to_string(PlayerProgress::Data().mineCount);
}

void GamePlayScreen::Set_Enemy_Text() {
    const GameManager* manager = GameManager::Inst();
    if (enemyCountTxt && manager) enemyCountTxt->text = Enemy_Text(manager->KilledEnemy, manager->TotalEnemy);
}

void GamePlayScreen::Set_Mine() {
    if (PlayerProgress::Data().mineCount <= 0) {
        // Out of mines, the button offers the shop that sells them.
        if (GameManager* manager = GameManager::Inst()) manager->Show_Popup(Popup::Shop, true);
        return;
    }
    engine::GameObject* hero = engine::GameObject::FindWithTag("Player");
    if (!hero || hero->IsMarkedForDestroy()) return;
    const engine::Vector3 at = hero->transform()->position();
    const bool crowded =
        std::any_of(_minePositions.begin(), _minePositions.end(),
                    [&at](const engine::Vector3& p) { return engine::math::Distance(p, at) < kMineSpacing; });
    // Without its template no mine is spent.
    const engine::GameObject* prototype = engine::Resources::Load(mine);
    if (crowded || !prototype) return;
    PlayerProgress::UseMine();
    const engine::Vector3 point = PathPointDecider::Find_Nearest_Position(at, _minePositions);
    _minePositions.push_back(point);
    engine::GameObject* placed =
        engine::Instantiate(prototype, point, engine::math::Euler(90.0f, 0.0f, 0.0f), Level_Effects());
    if (auto* controller = placed->GetComponent<MineController>()) controller->player = hero;
    EventLog::Record("mine", {{"action", "placed"}, {"left", PlayerProgress::Data().mineCount}});
}

void GamePlayScreen::Remove_Mine_Position(const engine::Vector3& position) {
    const auto found = std::find_if(
        _minePositions.begin(), _minePositions.end(),
        [&position](const engine::Vector3& p) { return engine::math::Distance(p, position) < kSameSpot; });
    if (found != _minePositions.end()) _minePositions.erase(found);
}

void GamePlayScreen::PauseButton_Click() {
    if (GameManager* manager = GameManager::Inst()) manager->Show_Popup(Popup::Pause, true);
}

void GamePlayScreen::On_Enemy_Killed() {
    if (const GameManager* manager = GameManager::Inst())
        EventLog::Record("kill", Kill_Details(manager->KilledEnemy, manager->TotalEnemy));
    Set_Enemy_Text();
    Game_Complete_Check();
}

bool GamePlayScreen::Hero_Down() const {
    return IsInvoking("Game_Over") || _gameOver;
}

void GamePlayScreen::Game_Complete_Check() {
    GameManager* manager = GameManager::Inst();
    if (!manager || manager->KilledEnemy < manager->TotalEnemy) return;
    // One countdown per level, and none for a hero already down (a blast that takes the hero
    // and the last enemy together ends the level lost).
    if (_countdownStarted || Hero_Down()) return;
    _countdownStarted = true;
    Disable_Details(false);
    // Won: the first level's tips on how to fight it have nothing left to say.
    if (FirstLevelIntro* intro = GetComponent<FirstLevelIntro>()) intro->Finish();
    manager->IsGameComplete = true;
    // Without a hero the last win's readings stay.
    if (const PlayerController* hero = engine::FindObjectOfType<PlayerController>()) {
        const auto [total, current] = hero->Get_Health_TotalHealth();
        manager->Set_Remaining_Health(total, current);
    }
    EventLog::Record("level_complete", {{"level", PlayerProgress::Data().currentLevelNumber}});
    PlayerProgress::RecordLevelWon();
    Show(sliderObj, true);
    Show(skipButtonObj, true);
    engine::Ref<engine::Image> bar = sliderImg;
    const float from = bar ? bar->fillAmount : 1.0f;
    engine::Ref<GamePlayScreen> self = this;
    _skipTween = engine::Tween::Float(from, 0.0f, kCountdownSeconds,
                                      [bar](float fill) {
                                          if (bar) bar->fillAmount = fill;
                                      })
                     .SetEase(engine::Ease::Linear)
                     .SetOwner(gameObject())
                     .OnComplete([self] {
                         if (self) self->Countdown_Complete();
                     });
}

void GamePlayScreen::Skip_Button() {
    _skipTween.Kill();
    Countdown_Complete();
}

void GamePlayScreen::Countdown_Complete() {
    if (!_countdownStarted || _giftOpened) return;
    _giftOpened = true;
    // Nothing of the fight stays up to show through the gift popup as it fades.
    Show(sliderObj, false);
    Show(skipButtonObj, false);
    if (GameManager* manager = GameManager::Inst()) manager->Show_Popup(Popup::Gift, true);
    if (PlayerController* hero = engine::FindObjectOfType<PlayerController>())
        if (engine::NavMeshAgent* agent = hero->agent.Get()) agent->SetEnabled(false);
    GameManager::Destroy_Damage_Effect_Stay();
}

void GamePlayScreen::Game_Over() {
    // A level already won stays won.
    if (_countdownStarted || _gameOver) return;
    _gameOver = true;
    GameManager::Destroy_Damage_Effect_Stay();
    if (GameManager* manager = GameManager::Inst()) manager->Show_Popup(Popup::GameOver, true);
}

void GamePlayScreen::Disable_Details(bool fromHealthKit) {
    if (!fromHealthKit) Show(enemyCountObj, false);
    Show(pauseButtonObj, false);
    Show(mineButtonObj, false);
}

void GamePlayScreen::Enable_Details() {
    const GameManager* manager = GameManager::Inst();
    // The controls stay down once the level has ended either way.
    if ((manager && manager->IsGameComplete) || Hero_Down()) return;
    Show(pauseButtonObj, true);
    Show(enemyCountObj, true);
    Show(mineButtonObj, true);
}

}  // namespace game
