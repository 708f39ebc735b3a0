#pragma once
// The settings popup on the home screen: music and effects switches, the version, and the ways
// out of the game (rating, support mail, sharing, the privacy page).
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameContent.h"

namespace game {

class SettingPopupManager : public engine::ComponentOf<SettingPopupManager> {
  public:
    static constexpr std::string_view kProductName = "Zandrel";
    static constexpr std::string_view kCopiedToast = "Copied to clipboard!";
    static constexpr std::string_view kShareUnavailableToast = "Sharing Not Available!";

    engine::Ref<engine::Image> musicToggleBg;
    engine::Ref<engine::Image> soundToggleBg;
    engine::Ref<engine::GameObject> musicOnTogglePoint;
    engine::Ref<engine::GameObject> musicOffTogglePoint;
    engine::Ref<engine::GameObject> soundOnTogglePoint;
    engine::Ref<engine::GameObject> sdoundOffTogglePoint;
    engine::Ref<engine::Text> versionText;

    engine::Ref<engine::Button> musicButton;
    engine::Ref<engine::Button> soundButton;
    engine::Ref<engine::Button> rateButton;
    engine::Ref<engine::Button> contactButton;
    engine::Ref<engine::Button> shareButton;
    engine::Ref<engine::Button> privacyButton;
    engine::Ref<engine::Button> closeButton;

    GameLinks links;

    void OnMusicToggleClick();
    void OnSoundToggleClicl();
    void Rate_Us_Button_Click();
    void Contact_Button_Click();
    void Share_Button_Click();
    void Privacy_Policy_Button_Click();
    void Close_Popup_Button_Click();
    void Destroy_Popup();

    // URL escaping with spaces as "%20": mail programs show a "+" literally.
    static std::string EscapeURL(std::string_view text);
    std::string SupportMailLink() const;
    std::string ShareText() const;

    const engine::MethodTable* Methods() const override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Refresh_Toggles();
};

}  // namespace game
