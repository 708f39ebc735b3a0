// The settings and rate popups opened through the game manager on the real home screen.
#include <string>
#include <vector>

#include "../core/GameSceneFixture.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"
#include "game/core/SoundManager.h"
#include "game/ui/Clipboard.h"
#include "game/ui/RateUsPopupManager.h"
#include "game/ui/SettingPopupManager.h"
#include "game/ui/ToastController.h"

namespace game {
namespace {

using GDM = GeneralDataManager;

// Tests press the real popup's controls or call its handlers, and links the game tries to open
// land in `opened` instead of leaving the process.
class SettingPopupTest : public GameSceneFixture {
  protected:
    SettingPopupTest() {
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // Both hooks are static and outlast the test. The opener captures this fixture, and the share
    // test's writer captures a local vector that is already gone here, so neither may stay
    // installed.
    ~SettingPopupTest() override {
        engine::Application::SetUrlOpener(nullptr);
        Clipboard::SetWriter(nullptr);
    }

    // A failed ASSERT returns from this helper only, not from the calling test; with no popup up,
    // Open() then gives null.
    void OpenOnHome(GDM::Popup popup) {
        Build();
        // Eight seconds outlast the launch, which takes a seven-second slider plus a 0.4-second
        // fade.
        Seconds(8.0f);
        ASSERT_EQ(GDM::ActiveScreen, GDM::Screens::Home);
        GameManager::Inst()->Show_Popup(popup, true);
        Seconds(0.1f);
        ASSERT_TRUE(GDM::ActivePopUpObj);
    }

    // Gives null both when no popup is up and when the one on top has no Manager, so a non-null
    // result also proves that the right popup opened.
    template <class Manager>
    Manager* Open() {
        return GDM::ActivePopUpObj ? GDM::ActivePopUpObj->GetComponent<Manager>() : nullptr;
    }

    // An entry whose audio source is gone does not count. Comparing with exactly 1 also catches
    // the same track started twice.
    static std::size_t Looping(const std::string& id) {
        std::size_t count = 0;
        for (const auto& entry : SoundManager::inst->loopingAudioSources)
            if (entry.soundInfo.id == id && entry.audioSource) ++count;
        return count;
    }

    // In the order they were opened. Tests compare the whole list, so a link too many fails as
    // well.
    std::vector<std::string> opened;
};

TEST_F(SettingPopupTest, SwitchesFlipTheStoredSettingsAndTheKnobs) {
    OpenOnHome(GDM::Popup::Settings);
    auto* settings = Open<SettingPopupManager>();
    ASSERT_NE(settings, nullptr);
    struct Row {
        // Serves both as the trace label and as the key under which the setting is stored.
        const char* key;
        engine::Button* button;
        engine::GameObject* onKnob;
        engine::GameObject* offKnob;
        engine::Image* track;
    };
    const Row rows[] = {
        {"Music", settings->musicButton.Get(), settings->musicOnTogglePoint.Get(),
         settings->musicOffTogglePoint.Get(), settings->musicToggleBg.Get()},
        {"Sound", settings->soundButton.Get(), settings->soundOnTogglePoint.Get(),
         settings->sdoundOffTogglePoint.Get(), settings->soundToggleBg.Get()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        // The expected track colour is taken from the knob's own image, so restyling the popup
        // needs no change here: the track matches the knob when on and is white when off.
        const engine::Color onColour = row.onKnob->GetComponent<engine::Image>()->color;
        EXPECT_TRUE(row.onKnob->activeSelf());
        EXPECT_EQ(row.track->color, onColour);
        row.button->onClick.Invoke();
        // The default passed is the opposite of the expected value, here and after the second
        // click, so a setting that was never written fails instead of passing by its default.
        EXPECT_EQ(GameStore::GetInt(row.key, 1), 0);
        EXPECT_FALSE(row.onKnob->activeSelf());
        EXPECT_TRUE(row.offKnob->activeSelf());
        EXPECT_EQ(row.track->color, engine::Color::White());
        row.button->onClick.Invoke();
        EXPECT_EQ(GameStore::GetInt(row.key, 0), 1);
        EXPECT_TRUE(row.onKnob->activeSelf());
        EXPECT_EQ(row.track->color, onColour);
    }
}

TEST_F(SettingPopupTest, MusicSwitchStopsAndRestartsTheHomeMusicAtOnce) {
    OpenOnHome(GDM::Popup::Settings);
    auto* settings = Open<SettingPopupManager>();
    ASSERT_NE(settings, nullptr);
    // Without music playing first, the zero after the switch would prove nothing.
    ASSERT_EQ(Looping("HomeBg"), 1u);
    settings->OnMusicToggleClick();
    EXPECT_EQ(Looping("HomeBg"), 0u);
    settings->OnMusicToggleClick();
    EXPECT_EQ(Looping("HomeBg"), 1u);
    // Effects off leaves the music alone.
    settings->OnSoundToggleClicl();
    EXPECT_FALSE(SoundManager::IsSoundEffectsOn());
    EXPECT_EQ(Looping("HomeBg"), 1u);
    // Switching the music back on must resume the home track, not start the level's.
    EXPECT_EQ(Looping("MusicGameplay"), 0u);
}

TEST_F(SettingPopupTest, MailLinkEscapesSubjectAndBody) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // A space becomes %20, not a plus, and a literal plus becomes %2B. Escaping goes by UTF-8
    // byte, so é, bytes C3 A9, gives %C3%A9, while ~ _ - and . stay as they are.
    const Case cases[] = {
        {"Zandrel Support V1.0", "Zandrel%20Support%20V1.0"},
        {"a+b&c=d?e#f", "a%2Bb%26c%3Dd%3Fe%23f"},
        {"é ~_-.", "%C3%A9%20~_-."},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingPopupManager::EscapeURL(c.text), c.escaped) << c.text;

    OpenOnHome(GDM::Popup::Settings);
    auto* settings = Open<SettingPopupManager>();
    ASSERT_NE(settings, nullptr);
    // Set after the popup has opened, so the mail link must take the version at the click. Its
    // ampersand must arrive as %26, or it would end the subject and begin another parameter.
    engine::Application::SetVersion("2.1 beta&x");
    settings->contactButton->onClick.Invoke();
    settings->privacyButton->onClick.Invoke();
    // The version is shared by the whole process, so it is set to 1.0 before the next test can
    // read it.
    engine::Application::SetVersion("1.0");
    EXPECT_EQ(opened,
              (std::vector<std::string>{
                  "mailto:ios-support@zandrel.example?subject=Zandrel%20Support%20V2.1%20beta%26x&body=",
                  "https://www.zandrel.example/privacy/ios"}));
}

TEST_F(SettingPopupTest, VersionLabelAndShareGoesToTheClipboardWithAToast) {
    std::vector<std::string> copied;
    // Captures `copied` by reference, so it may be called only while this test's body runs.
    Clipboard::SetWriter([&copied](const std::string& text) {
        copied.push_back(text);
        return true;
    });
    OpenOnHome(GDM::Popup::Settings);
    auto* settings = Open<SettingPopupManager>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->versionText->text, "V" + engine::Application::version());
    settings->shareButton->onClick.Invoke();
    // Fatal, because copied[0] is read next; it also rules out a second copy from one click.
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(
        copied[0],
        "Calling all hunters! 🌲 Let's unite and conquer the wilderness in Zandrel. Are you ready for the "
        "challenge? 💪\nAndroid :\n" +
            GDM::AndroidShareAndRateLink + "\nIPhone :\nhttps://www.zandrel.example/ios");
    // Ties the store link to this application's identifier, which comparing the message with the
    // same constant would not check.
    EXPECT_NE(GDM::AndroidShareAndRateLink.find(engine::Application::identifier()), std::string::npos);
    Seconds(0.5f);
    const auto* toast = GameManager::Inst()->canvas->GetComponentInChildren<ToastController>(true);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->gameObject()->GetComponentInChildren<engine::Text>(true)->text, "Copied to clipboard!");
}

TEST_F(SettingPopupTest, SettingsRateButtonOpensTheStoreAndMarksTheGameRated) {
    OpenOnHome(GDM::Popup::Settings);
    Open<SettingPopupManager>()->rateButton->onClick.Invoke();
    EXPECT_EQ(opened, std::vector<std::string>{GDM::AndroidShareAndRateLink});
    EXPECT_TRUE(GDM::userGiveRating());
}

TEST_F(SettingPopupTest, RatePopupRateButtonRatesAndClosesAtOnce) {
    OpenOnHome(GDM::Popup::RateUs);
    // Shows that the flag found set below comes from the click.
    ASSERT_FALSE(GDM::userGiveRating());
    auto* rate = Open<RateUsPopupManager>();
    ASSERT_NE(rate, nullptr);
    rate->rateButton->onClick.Invoke();
    EXPECT_EQ(opened, std::vector<std::string>{GDM::AndroidShareAndRateLink});
    EXPECT_TRUE(GDM::userGiveRating());
    EXPECT_TRUE(GDM::CurrentOpenedPopupList.empty());
    // The popup list must be empty straight after the click, but the popup's object gets 0.1
    // seconds to leave its parent.
    Seconds(0.1f);
    EXPECT_EQ(GameManager::Inst()->popupsParent->transform()->children().size(), 0u);
}

// Closing is checked only after a short wait here, so unlike the rate button this one is not held
// to closing within the click.
TEST_F(SettingPopupTest, RatePopupLaterButtonClosesWithoutRating) {
    OpenOnHome(GDM::Popup::RateUs);
    Open<RateUsPopupManager>()->closeButton->onClick.Invoke();
    Seconds(0.1f);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(GDM::userGiveRating());
    EXPECT_TRUE(GDM::CurrentOpenedPopupList.empty());
    EXPECT_EQ(GameManager::Inst()->popupsParent->transform()->children().size(), 0u);
}

}  // namespace
}  // namespace game
