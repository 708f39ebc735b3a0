/*
 * Runs the game's screens, its stack of popups and several services used in combat. Show_Screen
 * swaps the single active screen, while Show_Popup and HidePopUp keep three things in step: the
 * list of popup kinds, the active popup object and the children of popupsParent. OnBackKey
 * consults all of that to decide what the key may close. A running level registers its hooks
 * through Set_Level_Hooks, and the manager reaches the level through them. Delayed work runs as
 * named invokes or as coroutines that check their objects again after waiting.
 */
#include "game/core/GameManager.h"

#include <algorithm>
#include <chrono>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/OverlayElements.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "game/core/EventLog.h"
#include "game/core/GameClock.h"
#include "game/core/GameStore.h"
#include "game/core/SoundManager.h"

namespace game {
namespace {

using GDM = GeneralDataManager;

constexpr std::string_view kDailyRewardDateKey = "DailyRewardOpenDate";

struct RegisteredLevel {
    // The hooks count only while this component lives, so a level that goes away need not
    // unregister.
    engine::Ref<engine::Component> owner;
    GameManager::LevelHooks hooks;
};

RegisteredLevel& RunningLevel() {
    static RegisteredLevel level;
    return level;
}

const GameManager::LevelHooks* Level() {
    RegisteredLevel& level = RunningLevel();
    // Callers get null once the owner is gone, so hooks that lead into a destroyed level are not
    // called.
    return level.owner ? &level.hooks : nullptr;
}
constexpr std::string_view kLastRateShowDateKey = "LastRateShowDate";

// The popup objects still open: a popup destroyed this frame is gone for every decision.
std::vector<engine::GameObject*> OpenChildren(const engine::GameObject& parent) {
    std::vector<engine::GameObject*> open;
    for (engine::Transform* child : parent.transform()->children())
        if (!child->gameObject()->IsMarkedForDestroy()) open.push_back(child->gameObject());
    // The order is that of the children; HidePopUp relies on it to find the popup below.
    return open;
}

}  // namespace

bool GameManager::IsOn(const engine::Ref<engine::GameObject>& object) {
    // Looks at the object's own switch only; an inactive parent is not noticed.
    return object && object->activeSelf();
}

const engine::MethodTable* GameManager::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable()
            .Add("Show_DailyReward_Popup", &GameManager::Show_DailyReward_Popup)
            .Add("Show_Free_Coin_PopUp", &GameManager::Show_Free_Coin_PopUp)
            .Add("Show_Rate_Popup", &GameManager::Show_Rate_Popup);
    return &table;
}

void GameManager::Show_Screen(Screens screen) {
    // Asking for the screen already shown does nothing, so restarting gameplay has to pass through
    // another screen.
    if (screen == GDM::ActiveScreen) return;
    if (screen == Screens::GamePlay && !engine::Resources::HasTemplate(gamePlayScreenPrefab)) {
        // The home screen stays up rather than leaving the player on an empty screen.
        engine::Log::Error("no gameplay screen template at ", gamePlayScreenPrefab);
        EventLog::Record("screen_unavailable", {{"screen", GDM::ScreenName(screen)}});
        return;
    }
    // A popup about to open by itself belongs to the screen being left: the daily reward waits
    // for the next visit home, the rate check runs again there.
    if (IsInvoking("Show_DailyReward_Popup")) {
        CancelInvoke("Show_DailyReward_Popup");
        // Remembered here because the cancelled invoke leaves no other trace that a reward was
        // due.
        _dailyRewardOnNextHome = true;
    }
    CancelInvoke("Show_Rate_Popup");
    // Gameplay is created anew for each visit and so is destroyed; the home and splash objects are
    // kept and only switched off.
    if (engine::GameObject* previous = GDM::ActiveScreenObj.Get()) {
        if (GDM::ActiveScreen == Screens::GamePlay)
            engine::Destroy(previous);
        else
            previous->SetActive(false);
    }
    // Set before the new screen comes up, so code that runs as it appears already reads the new
    // value.
    GDM::ActiveScreen = screen;
    switch (screen) {
        case Screens::GamePlay:
            GDM::ActiveScreenObj = engine::Instantiate(engine::Resources::Load(gamePlayScreenPrefab),
                                                       screenParent ? screenParent->transform() : nullptr);
            break;
        case Screens::Home:
            GDM::ActiveScreenObj = homeScreen;
            if (homeScreen) homeScreen->SetActive(true);
            break;
        case Screens::Launch:
            GDM::ActiveScreenObj = splashScreen;
            if (splashScreen) splashScreen->SetActive(true);
            break;
    }
    if (mainBg) mainBg->SetActive(screen != Screens::GamePlay);
    EventLog::Record("screen_shown", {{"screen", GDM::ScreenName(screen)}});
    // exchange clears the flag as it reads it, so a postponed reward is checked once. A visit home
    // without the flag checks nothing here.
    if (screen == Screens::Home && std::exchange(_dailyRewardOnNextHome, false))
        Check_And_Open_DailyReward_Popup();
}

const std::string& GameManager::TemplateFor(Popup popup) const {
    // The result is a reference, so the fallback has to outlive the call. Show_Popup treats an
    // empty path as a missing template.
    static const std::string none;
    switch (popup) {
        case Popup::Settings:
            return settingPopUpPrefab;
        case Popup::Exit:
            return exitPopUpPrefab;
        case Popup::DailyReward:
            return dailyRewardPopUpPrefab;
        case Popup::FreeCoin:
            return freeCoinPopupPrefab;
        case Popup::Pause:
            return pausePopUpPrefab;
        case Popup::HotPack:
            return hotPackPopUpPrefab;
        case Popup::RateUs:
            return rateUsPopUpPrefab;
        case Popup::UnlockItem:
            return unlockItemPopup;
        case Popup::GameOver:
            return gameOverScreenPrefab;
        case Popup::PlayerSelection:
            return selectionScreenPrefab;
        case Popup::LevelComplete:
            return levelCompleteScreenPrefab;
        case Popup::Shop:
            return shopScreenPrefab;
        case Popup::MoreGames:
            return moreGamePopup;
        case Popup::Gift:
            return giftPopup;
    }
    return none;
}

void GameManager::Show_Popup(Popup popup, bool canDestroyPrevious) {
    auto& list = GDM::CurrentOpenedPopupList;
    // Only the top counts: a second request for it is ignored, while a popup further down may be
    // opened again above the others.
    if (!list.empty() && list.back() == popup) return;
    const std::string& path = TemplateFor(popup);
    // Without its template nothing changes: the popup below stays, and the stack holds no
    // entry that no object stands for.
    if (path.empty() || !engine::Resources::HasTemplate(path)) {
        engine::Log::Error("no template for popup ", GDM::PopupName(popup), " at ", path);
        EventLog::Record("popup_unavailable", {{"popup", GDM::PopupName(popup)}});
        return;
    }
    // This has to come before the push, because HidePopUp removes the last list entry and would
    // otherwise drop the new popup's.
    if (GDM::ActivePopUpObj && canDestroyPrevious) HidePopUp();
    list.push_back(popup);
    // When the previous popup was not closed it stays underneath, and HidePopUp finds it again
    // among the children.
    GDM::ActivePopUpObj = engine::Instantiate(engine::Resources::Load(path),
                                              popupsParent ? popupsParent->transform() : nullptr);
    EventLog::Record("popup_opened", {{"popup", GDM::PopupName(popup)}});
}

void GameManager::HidePopUp() {
    auto& list = GDM::CurrentOpenedPopupList;
    engine::GameObject* popup = GDM::ActivePopUpObj.Get();
    // The object went away without passing through here, so the entries left in the list no longer
    // stand for anything.
    if (!popup) {
        list.clear();
        return;
    }
    GameManager* self = Inst();
    // Taken before the popup is closed, so both branches below work on a list that still contains
    // it.
    const std::vector<engine::GameObject*> open =
        self && self->popupsParent ? OpenChildren(*self->popupsParent) : std::vector<engine::GameObject*>{};
    if (engine::Animator* animator = popup->GetComponent<engine::Animator>()) {
        // The closing animation destroys the popup when it ends.
        GDM::ActivePopUpObj = open.size() >= 2 ? open[open.size() - 2] : nullptr;
        // The popup remains a child until its animation ends, but the active object has already
        // moved on: with A and B open and B closing, A becomes active.
        animator->SetTrigger("Close");
    } else {
        engine::Destroy(popup);
        // Without an animation the popup is skipped by identity, and the last of the other open
        // children becomes the active one.
        engine::GameObject* below = nullptr;
        for (engine::GameObject* child : open)
            if (child != popup) below = child;
        GDM::ActivePopUpObj = below;
    }
    // The kind leaves the list at once, even while its object is still animating.
    if (!list.empty()) {
        EventLog::Record("popup_closed", {{"popup", GDM::PopupName(list.back())}});
        list.pop_back();
    }
}

void GameManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBackKey();
}

// Works through the reasons to ignore the key first, then either opens a popup or closes the top
// one. The order matters: with a blocking panel up, not even the pause or exit popup may open.
void GameManager::OnBackKey() {
    if (GDM::ActiveScreen == Screens::Launch) return;
    // A full-screen ad or the payment sheet takes the key; the game under it never sees it.
    if (engine::overlay::FullScreen::AnyUp()) return;
    if (IsOn(noClickPanel) || IsOn(adLoaderPanel) || IsOn(loadingScreen)) return;
    // Covers the time after a level is complete, when pausing it would make no sense.
    if (IsGameComplete && GDM::ActiveScreen == Screens::GamePlay) return;
    // The children are counted, not the list, so a popup still animating closed keeps a second
    // press from opening another one.
    if (!popupsParent || OpenChildren(*popupsParent).empty()) {
        Show_Popup(GDM::ActiveScreen == Screens::GamePlay ? Popup::Pause : Popup::Exit, true);
        return;
    }
    const auto& list = GDM::CurrentOpenedPopupList;
    // An empty list with children left means the last popup is still animating closed.
    if (list.empty()) return;
    const Popup top = list.back();
    // The key cannot dismiss these three; the same three stop the player in CanPlayerMove.
    if (top == Popup::GameOver || top == Popup::LevelComplete || top == Popup::Gift) return;
    HidePopUp();
}

void GameManager::Check_And_Open_DailyReward_Popup() {
    const std::string today = GameClock::FormatDate(GameClock::Now());
    if (!GameStore::HasKey(kDailyRewardDateKey)) {
        // The first check ever only notes the day, so the reward can open by itself on another day
        // at the earliest.
        GDM::dailyRewardOpenDate(today);
        return;
    }
    // The dates are compared as text, so any other day counts, even an earlier one after the clock
    // was set back. During the second of delay, Show_Screen can still postpone the popup.
    if (PlayerProgress::Data().currentLevelNumber > 1 && today != GDM::dailyRewardOpenDate())
        Invoke("Show_DailyReward_Popup", 1.0f);
}

void GameManager::Show_DailyReward_Popup() {
    if (dailyRewardButtonObj) dailyRewardButtonObj->SetActive(true);
    Show_Popup(Popup::DailyReward, true);
}

void GameManager::Show_Free_Coin_PopUp() {
    Show_Popup(Popup::FreeCoin, true);
}

void GameManager::Show_Rate_Popup() {
    // Counted before the other conditions, so calls made offline count too. The first call never
    // prompts.
    ++_currentDayPlayedLevelCount;
    if (!Is_Internet_Available() || GDM::userGiveRating() || _currentDayPlayedLevelCount < 2) return;
    const GameClock::Moment now = GameClock::Now();
    // With no date stored, yesterday is written. The gap is then one day, which is too short, so
    // the prompt can come two days later at the earliest.
    if (!GameStore::HasKey(kLastRateShowDateKey))
        GameStore::SetString(kLastRateShowDateKey, GameClock::FormatDateTime(now - std::chrono::days{1}));
    const std::string stored = GameStore::GetString(kLastRateShowDateKey);
    if (!stored.empty()) {
        const auto last = GameClock::ParseDateTime(stored);
        if (!last) {
            // Kept aside and started over as on a first check, so the prompt is not lost for good.
            const std::string aside = GameStore::Get().SetAside(kLastRateShowDateKey);
            engine::Log::Warning("stored ", kLastRateShowDateKey, " is not a date (kept as ", aside,
                                 "); no rate prompt this time");
            GameStore::SetString(kLastRateShowDateKey, GameClock::FormatDateTime(now - std::chrono::days{1}));
            return;
        }
        // Part days are cut off: 71 hours count as 2 days and do not prompt, 72 hours do. The sign
        // is dropped so that a stored date far in the future, left by a changed clock, does not
        // block the prompt.
        const auto wholeDays = std::chrono::duration_cast<std::chrono::days>(now - *last).count();
        if ((wholeDays < 0 ? -wholeDays : wholeDays) < 3) return;
    }
    // Written when the prompt is due and not when it is answered, so closing it also starts the
    // wait anew.
    GameStore::SetString(kLastRateShowDateKey, GameClock::FormatDateTime(now));
    Show_Popup(Popup::RateUs, true);
}

void GameManager::Rate_Link_Open() {
    engine::Application::OpenURL(GDM::AndroidShareAndRateLink);
    EventLog::Record("url_opened", {{"url", GDM::AndroidShareAndRateLink}});
    // Opening the link while online counts as having rated, and Show_Rate_Popup stays quiet from
    // then on.
    if (Is_Internet_Available()) GDM::userGiveRating(true);
}

void GameManager::MakeToast(const std::string& toastMessage) {
    // One toast at a time: a new message replaces the old one at once.
    if (engine::GameObject* old = _toast.Get()) engine::Destroy(old);
    engine::GameObject* prototype = engine::Resources::Load(toastPrefab);
    if (!prototype) return;
    engine::GameObject* toast = engine::Instantiate(prototype, canvas ? canvas->transform() : nullptr);
    _toast = toast;
    const auto& children = toast->transform()->children();
    // The label is looked for under the first child only, so the template's child order matters.
    if (!children.empty())
        if (auto* label = children.front()->gameObject()->GetComponentInChildren<engine::Text>(true))
            label->text = toastMessage;
    EventLog::Record("toast", {{"text", toastMessage}});
}

bool GameManager::Is_Internet_Available() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void GameManager::Check_Home_BG_Music(bool isPlay) {
    SoundManager* sounds = SoundManager::inst.Get();
    GameManager* self = Inst();
    if (!sounds) return;
    // A request to play is honoured only while the home screen is on; otherwise it stops the
    // music, just as false does.
    if (self && IsOn(self->homeScreen) && isPlay)
        sounds->Play("HomeBg", true, 0.0f);
    else
        sounds->Stop("HomeBg");
}

void GameManager::Check_GamePlay_BG_Music(bool isPlay) {
    SoundManager* sounds = SoundManager::inst.Get();
    if (!sounds) return;
    // Same rule as for the home music, but judged by the active screen's value instead of an
    // object's switch.
    if (GDM::ActiveScreen == Screens::GamePlay && isPlay)
        sounds->Play("MusicGameplay", true, 0.0f);
    else
        sounds->Stop("MusicGameplay");
}

void GameManager::Set_CoinText(engine::Text* text, engine::RectTransform* rectTransform) {
    // The coroutine runs on the manager, so it can outlast the text. Its parameters are Refs,
    // which lets it notice that.
    if (GameManager* self = Inst()) self->StartCoroutine(self->CoinTextRoutine(text, rectTransform));
}

engine::Routine GameManager::CoinTextRoutine(engine::Ref<engine::Text> text,
                                             engine::Ref<engine::RectTransform> rect) {
    // Waiting for the end of the frame lets coin changes made later in this frame show in the
    // number.
    co_await engine::WaitForEndOfFrame();
    if (!text) co_return;
    text->text = std::to_string(PlayerProgress::Data().coin);
    // The width is measured a frame after the text was set; measured too early, it could still be
    // that of the old number.
    co_await engine::NextFrame();
    co_await engine::WaitForEndOfFrame();
    if (!text || !rect) co_return;
    // The fixed 150 is added to the text's width: a number 120 wide gives a box of 270.
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, text->preferredWidth() + 150.0f);
}

void GameManager::Set_Remaining_Health(float totalHealth, float currentHealth) {
    _totalHealth = totalHealth;
    _currentHealth = currentHealth;
    // This is the total minus the current health: 100 and 30 give 70. Level_Complete_Score uses
    // this value, while the coin calculation uses _currentHealth.
    RemainingHealth = _totalHealth - _currentHealth;
}

int GameManager::Calculate_Coin_From_Remaining_Health() const {
    // A hero record without health would divide by zero; it earns nothing instead.
    if (!(_totalHealth > 0.0f)) return 0;
    // Gives 0 to 10 coins while health lies between zero and the total, rounded down: 45 of 100 is
    // 4.5 and earns 4.
    return static_cast<int>(_currentHealth * 10.0f / _totalHealth);
}

int GameManager::Level_Complete_Score() const {
    // Each part is cut to a whole number before adding: 25 coins give 12 and a RemainingHealth of
    // 70 gives 3, so the score is 15, not 16.
    return static_cast<int>(static_cast<float>(CollectedCoinInLevel) * 0.5f) +
           static_cast<int>(RemainingHealth / 20.0f);
}

int GameManager::Game_Over_Score() const {
    // Half the collected coins, rounded down, with no part for health: 25 give 12.
    return static_cast<int>(static_cast<float>(CollectedCoinInLevel) * 0.5f);
}

void GameManager::Start_Fresh_GamePlay() {
    if (loadingScreen) loadingScreen->SetActive(true);
    // The step through Home makes Show_Screen destroy the old gameplay; a direct request would be
    // ignored as already active. A daily reward scheduled on the way is cancelled by the second
    // call and kept for the next visit.
    Show_Screen(Screens::Home);
    Show_Screen(Screens::GamePlay);
}

void GameManager::Leave_Level(std::function<void()> whenCleared) {
    if (loadingScreen) loadingScreen->SetActive(true);
    const LevelHooks* level = Level();
    if (!level || !level->clear) {
        // Nothing was built, so there is nothing to take down.
        if (whenCleared) whenCleared();
        return;
    }
    level->clear(std::move(whenCleared));
}

// Combat services.
namespace {

engine::Transform* Level_Effects() {
    const GameManager::LevelHooks* level = Level();
    // Null without a live level or an effects hook; callers have to expect it.
    return level && level->effects ? level->effects() : nullptr;
}

// A scorch mark a little after the blast; it runs on the game manager, so clearing the level
// does not stop it.
engine::Routine Scorch_Mark(std::string markPath, engine::Vector3 pos) {
    // The path and position are taken by value because the caller's own may be gone after this
    // wait.
    co_await engine::WaitForSeconds(0.3f);
    const engine::GameObject* mark = engine::Resources::Load(markPath);
    // Looked up after the wait, since the level may have ended meanwhile; then no mark is left.
    engine::Transform* container = Level_Effects();
    if (!mark || !container) co_return;
    const float turn = static_cast<float>(engine::Random::Range(0, 360));
    // The height is fixed just above zero whatever the blast's was, and the random turn keeps
    // marks from looking alike.
    engine::Instantiate(mark, {pos.x, 0.1f, pos.z}, engine::math::Euler(90.0f, 0.0f, turn), container);
}

}  // namespace

bool GameManager::CanPlayerMove() const {
    // Searches the whole list, so a blocking popup counts even when another one lies over it.
    const auto open = [](Popup popup) {
        const auto& popups = GeneralDataManager::CurrentOpenedPopupList;
        return std::find(popups.begin(), popups.end(), popup) != popups.end();
    };
    return !open(Popup::LevelComplete) && !IsGamePause && !open(Popup::GameOver) && !open(Popup::Gift);
}

void GameManager::Damage_Effect_Stay_Check(bool isEnable) {
    GameManager* manager = Inst();
    if (!manager) return;
    if (!isEnable) {
        Destroy_Damage_Effect_Stay();
        return;
    }
    // Repeated calls keep the overlay that is up instead of stacking more.
    if (manager->_damageEffectStay) return;
    const engine::GameObject* overlay = engine::Resources::Load(manager->damageEffectStayPrefab);
    if (!overlay) return;
    engine::Transform* root = manager->canvas ? manager->canvas->transform() : nullptr;
    manager->_damageEffectStay = engine::Instantiate(overlay, root);
}

void GameManager::Destroy_Damage_Effect_Stay() {
    GameManager* manager = Inst();
    if (!manager || !manager->_damageEffectStay) return;
    engine::Destroy(manager->_damageEffectStay.Get());
    // Cleared at once, so enabling the effect again in the same frame creates a new overlay
    // instead of relying on the one being destroyed.
    manager->_damageEffectStay = nullptr;
}

void GameManager::Show_Enemy_Blast(const engine::Vector3& pos) {
    // A missing blast template skips only the blast; the scorch mark is still started.
    if (const engine::GameObject* blast = engine::Resources::Load(enemyBlastPrefab))
        engine::Instantiate(blast, {pos.x, 5.5f, pos.z}, engine::math::Euler(90.0f, 0.0f, 0.0f));
    StartCoroutine(Scorch_Mark(enemyBlastMark, pos));
}

void GameManager::Set_MineBlastMark(const engine::Vector3& pos) {
    StartCoroutine(Scorch_Mark(mineBlastMark, pos));
}

void GameManager::Set_Temp_Camera_Target(const engine::Vector3& position) {
    // The camera follows transforms, not points, so an object is made to hold the position. It
    // sits under the level's effects when there are any.
    engine::GameObject* temp = engine::GameObject::Create("Temp", Level_Effects());
    temp->transform()->SetPosition(position);
    engine::Camera* camera = engine::Camera::main();
    auto* follow = camera ? camera->GetComponent<engine::CameraFollow>() : nullptr;
    if (!follow) return;
    // The old targets go first, so the camera is drawn to this point alone.
    follow->RemoveAllCameraTargets();
    follow->AddCameraTarget(temp->transform(), 1.0f, 1.0f, 0.0f, engine::Vector2(0.0f));
}

void GameManager::SetEnemyState(bool isPause) {
    // The pause is passed on only if a live level supplied the hook; otherwise nothing happens.
    if (const LevelHooks* level = Level(); level && level->pauseEnemies) level->pauseEnemies(isPause);
}

void GameManager::Set_Level_Hooks(engine::Component* owner, LevelHooks hooks) {
    // A new registration replaces the earlier one whole, so one level at a time is in charge.
    RunningLevel() = {engine::Ref<engine::Component>(owner), std::move(hooks)};
}

// Returns every number from min up to but not including max once, in random order: 3 and 6 give 3,
// 4 and 5 shuffled. An empty or reversed range gives an empty list.
std::vector<int> GameManager::GenerateRandomNumberList(int min, int max) {
    std::vector<int> numbers;
    if (max <= min) return numbers;
    // Drawing until an unused number comes up costs little for the short lists the level
    // uses; the last few draws are the slow ones.
    std::vector<bool> used(static_cast<std::size_t>(max - min), false);
    while (numbers.size() < used.size()) {
        const int drawn = engine::Random::Range(min, max);
        // The slot is the distance from min, which also allows negative ranges: with min -2, a
        // drawn -1 uses slot 1.
        if (used[static_cast<std::size_t>(drawn - min)]) continue;
        used[static_cast<std::size_t>(drawn - min)] = true;
        numbers.push_back(drawn);
    }
    return numbers;
}

}  // namespace game
