#pragma once
// The pause popup of a running level. While it is open the enemies stand still and the hero
// stops where it is; closing it with its button sends the hero on to where it was walking.
// It also carries the music and effects switches and the way home.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

class PauseScreenController : public engine::ComponentOf<PauseScreenController> {
  public:
    engine::Ref<engine::Image> musicToggleBg;
    engine::Ref<engine::Image> soundToggleBg;
    engine::Ref<engine::GameObject> musicOnTogglePoint;
    engine::Ref<engine::GameObject> musicOffTogglePoint;
    engine::Ref<engine::GameObject> soundOnTogglePoint;
    engine::Ref<engine::GameObject> sdoundOffTogglePoint;
    // The hero's agent and where it was heading when the game was paused.
    engine::Ref<engine::NavMeshAgent> playerAgent;
    engine::Vector3 destination{0.0f};

    engine::Ref<engine::Button> musicButton;
    engine::Ref<engine::Button> soundButton;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Button> closeButton;
    // The window's big resume button closes it the same way.
    engine::Ref<engine::Button> resumeButton;

    void OnMusicToggleClick();
    void OnSoundToggleClicl();
    void Home_Button();
    void CloseButton();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Refresh_Toggles();
};

}  // namespace game
