/*
 * Runs the settings popup: it switches music and effects, shows the version and leads to rating,
 * support mail, sharing and the privacy page. Awake connects the buttons, and Start brings
 * switches and version text up to date. Mail and privacy both go through OpenLink, which opens the
 * address and logs it, with the target chosen by platform from the links copied in by the popup's
 * template. Sharing writes to the clipboard instead and reports the outcome in a toast.
 */
#include "game/ui/SettingPopupManager.h"

#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/web/WebRequest.h"
#include "game/core/EventLog.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"
#include "game/core/IAdsService.h"
#include "game/core/SoundManager.h"
#include "game/ui/Clipboard.h"
#include "game/ui/SoundToggles.h"
#include "game/widgets/WireButton.h"

namespace game {
namespace {

// Every platform other than Android gets the "other" address and privacy page.
bool OnAndroid() {
    return engine::Application::platform() == engine::RuntimePlatform::Android;
}

// The event is recorded after each request to open, without regard to whether the platform managed
// it.
void OpenLink(const std::string& url) {
    engine::Application::OpenURL(url);
    EventLog::Record("url_opened", {{"url", url}});
}

}  // namespace

const engine::MethodTable* SettingPopupManager::Methods() const {
    // Built once on the first call and shared by all instances. It makes Destroy_Popup callable by
    // its name, so the string must stay in step with whoever calls it.
    static const engine::MethodTable table =
        engine::MethodTable().Add("Destroy_Popup", &SettingPopupManager::Destroy_Popup);
    return &table;
}

void SettingPopupManager::Awake() {
    Wire_Button(musicButton, this, &SettingPopupManager::OnMusicToggleClick);
    Wire_Button(soundButton, this, &SettingPopupManager::OnSoundToggleClicl);
    Wire_Button(rateButton, this, &SettingPopupManager::Rate_Us_Button_Click);
    Wire_Button(contactButton, this, &SettingPopupManager::Contact_Button_Click);
    Wire_Button(shareButton, this, &SettingPopupManager::Share_Button_Click);
    Wire_Button(privacyButton, this, &SettingPopupManager::Privacy_Policy_Button_Click);
    Wire_Button(closeButton, this, &SettingPopupManager::Close_Popup_Button_Click);
}

void SettingPopupManager::Start() {
    Refresh_Toggles();
    // The label is optional; a layout without one just shows no version.
    if (versionText) versionText->text = "V" + engine::Application::version();
}

void SettingPopupManager::OnDestroy() {
    // Leaving the settings is a quiet moment for an ad that is already waiting.
    IAdsService::Current().ShowInterstitialAd("ShowLoaded", nullptr);
}

// Both switches are drawn from SoundManager's current state, so nothing is cached here that could
// drift from it.
void SettingPopupManager::Refresh_Toggles() {
    ShowToggle(musicToggleBg.Get(), musicOnTogglePoint.Get(), musicOffTogglePoint.Get(),
               SoundManager::IsMusicOn());
    ShowToggle(soundToggleBg.Get(), soundOnTogglePoint.Get(), sdoundOffTogglePoint.Get(),
               SoundManager::IsSoundEffectsOn());
}

void SettingPopupManager::OnMusicToggleClick() {
    ToggleMusic();
    Refresh_Toggles();
}

void SettingPopupManager::OnSoundToggleClicl() {
    ToggleSoundEffects();
    Refresh_Toggles();
}

void SettingPopupManager::Rate_Us_Button_Click() {
    if (GameManager* manager = GameManager::Inst()) manager->Rate_Link_Open();
}

std::string SettingPopupManager::EscapeURL(std::string_view text) {
    // Form escaping would turn spaces into "+", which mail programs keep as a plus sign; the
    // web layer's escaping leaves only unreserved characters, spaces as "%20".
    return engine::WebRequest::EscapeURL(text);
}

std::string SettingPopupManager::SupportMailLink() const {
    const std::string& address = OnAndroid() ? links.androidSupportEmail : links.otherSupportEmail;
    // The subject is built as plain text and escaped as a whole below. A version of 1.2, for
    // example, gives "Zandrel Support V1.2", which becomes "Zandrel%20Support%20V1.2" in the link.
    const std::string subject = std::string(kProductName) + " Support V" + engine::Application::version();
    return "mailto:" + address + "?subject=" + EscapeURL(subject) + "&body=" + EscapeURL("");
}

void SettingPopupManager::Contact_Button_Click() {
    OpenLink(SupportMailLink());
}

// Both store links are included whatever the platform, since the receiver may use a different one.
std::string SettingPopupManager::ShareText() const {
    return "Calling all hunters! 🌲 Let's unite and conquer the wilderness in Zandrel. Are you ready for the "
           "challenge? 💪\nAndroid :\n" +
           GeneralDataManager::AndroidShareAndRateLink + "\nIPhone :\n" + links.iosStoreLink;
}

void SettingPopupManager::Share_Button_Click() {
    // The desktop has no share sheet: the text goes to the clipboard for the player to paste.
    const bool copied = Clipboard::Write(ShareText());
    // Failed copies are logged as well, told apart by the flag.
    EventLog::Record("share", {{"copied", copied}});
    if (GameManager* manager = GameManager::Inst())
        manager->MakeToast(std::string(copied ? kCopiedToast : kShareUnavailableToast));
}

void SettingPopupManager::Privacy_Policy_Button_Click() {
    OpenLink(OnAndroid() ? links.androidPrivacyPolicyUrl : links.otherPrivacyPolicyUrl);
}

void SettingPopupManager::Close_Popup_Button_Click() {
    GameManager::HidePopUp();
}

// Reached by name through the table in Methods; it removes the object directly and doesn't touch
// the popup stack, unlike the close button.
void SettingPopupManager::Destroy_Popup() {
    engine::Destroy(gameObject());
}

}  // namespace game
