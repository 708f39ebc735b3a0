/*
 * Shows the player's hero, next level, score and coins, and sends the screen's buttons on to the
 * game manager. Being enabled refreshes the labels, starts the delayed music and pops in the hot
 * pack button; after that a PlayerProgress listener repeats the two label refreshes while the
 * screen is active. The popup buttons go through one helper, while the play button reaches the
 * gameplay screen from an interstitial's callback.
 */
#include "game/ui/HomeScreen.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/Application.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Tween.h"
#include "engine/ui/NumberFormat.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"
#include "game/core/IAdsService.h"
#include "game/core/SoundManager.h"

namespace game {
namespace {

using Popup = GeneralDataManager::Popup;

// Works byte by byte. The lambda takes unsigned char because toupper is undefined for negative
// values, which a plain char above 127 can become.
std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void Open(Popup popup) {
    if (GameManager* manager = GameManager::Inst()) manager->Show_Popup(popup, true);
}

}  // namespace

void HomeScreen::Awake() {
    SingletonComponent::Awake();
    // The listener tests this reference before using the screen. It can skip an inactive screen
    // because OnEnable refreshes the same texts on the next showing.
    engine::Ref<HomeScreen> self = this;
    // Popups over the home screen pay and spend; the counters follow whatever changed.
    PlayerProgress::Listen(this, [self](PlayerProgress::Change) {
        if (!self || !self->gameObject()->activeInHierarchy()) return;
        self->Set_Coin_Text();
        self->Set_Text();
    });
}

void HomeScreen::OnEnable() {
    Set_Text();
    StartCoroutine(PlayHomeMusic());
    Set_Coin_Text();
    PopInHotPack();
    // Every later visit home asks too, so the check's second call (the first only counts)
    // comes at the run's next visit instead of never; the stored date keeps prompts days apart.
    if (_started) Ask_For_Rate_Check();
}

void HomeScreen::Ask_For_Rate_Check() {
    if (GameManager* manager = GameManager::Inst()) manager->Invoke("Show_Rate_Popup", kRateCheckDelay);
}

void HomeScreen::Start() {
    if (moreGameBtn)
        moreGameBtn->SetActive(engine::Application::platform() == engine::RuntimePlatform::Android);
    Ask_For_Rate_Check();
    _started = true;
}

void HomeScreen::OnDisable() {
    if (SoundManager* sounds = SoundManager::inst.Get()) sounds->Stop("HomeBg");
}

engine::Routine HomeScreen::PlayHomeMusic() {
    co_await engine::WaitForSeconds(kMusicDelay);
    // The launch screen can still be up when the delay ends; the music then stays off for this
    // showing.
    if (GeneralDataManager::ActiveScreen == GeneralDataManager::Screens::Launch) co_return;
    if (SoundManager* sounds = SoundManager::inst.Get()) sounds->Play("HomeBg", true, 0.0f);
}

void HomeScreen::PopInHotPack() {
    engine::GameObject* button = hotPackButton.Get();
    if (!button) return;
    // Zero scale hides the button through the 1.4 second delay; it then grows for 0.2 seconds and
    // is full size after 1.6.
    button->transform()->SetLocalScale(engine::Vector3(0.0f));
    engine::Ref<engine::GameObject> target = button;
    engine::Tween::Float(0.0f, 1.0f, kHotPackPopSeconds,
                         [target](float scale) {
                             if (target) target->transform()->SetLocalScale(engine::Vector3(scale));
                         })
        .SetDelay(kHotPackDelay)
        .SetEase(engine::Ease::Linear)
        .SetOwner(button);
}

void HomeScreen::Set_Text() {
    const GameData& data = PlayerProgress::Data();
    if (playerText) playerText->text = "HEROES\n<size=50>" + UpperCase(data.currentPlayerName) + "</size>";
    if (playText)
        playText->text = "START GAME\n<size=50>LEVEL " + std::to_string(data.currentLevelNumber) + "</size>";
    // The path joins hero and gun names, so each pairing has its own picture. If none loads, the
    // image keeps the sprite it had.
    if (heroImage)
        if (engine::SpriteRef picture = engine::Sprites::Load(
                "Sprites/UI/Equipped/" + data.currentPlayerName + "/" + data.currentGunName))
            heroImage->sprite = picture;
    if (scoreText) {
        // The text must be set before its width is measured: a score 120 units wide gives a rect
        // of 320.
        scoreText->text = engine::FormatThousands(data.score);
        if (scoreRect)
            scoreRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                                 scoreText->preferredWidth() + 200.0f);
    }
}

void HomeScreen::Set_Coin_Text() {
    GameManager::Set_CoinText(coinText.Get(), coinRect.Get());
}

void HomeScreen::Play_Button() {
    // The level opens inside the callback, so the manager is looked up at that moment and not when
    // the button is pressed.
    IAdsService::Current().ShowInterstitialAd("loaded", [] {
        if (GameManager* manager = GameManager::Inst()) manager->Show_Screen(GameManager::Screens::GamePlay);
    });
}

void HomeScreen::PlayerSelect_Button() {
    Open(Popup::PlayerSelection);
}
void HomeScreen::Shop_Button_Click() {
    Open(Popup::Shop);
}
void HomeScreen::Setting_Button_Click() {
    Open(Popup::Settings);
}
void HomeScreen::DailyReward_Button_Click() {
    Open(Popup::DailyReward);
}
void HomeScreen::HotPackButton() {
    Open(Popup::HotPack);
}
void HomeScreen::Show_MoreGameScreen() {
    Open(Popup::MoreGames);
}

}  // namespace game
