#pragma once
// The home screen's daily reward button: a red mark on it while today's reward is waiting,
// gone once it is claimed (checked every second, so midnight brings it back by itself).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class DailyRewardButtonState final : public engine::ComponentOf<DailyRewardButtonState> {
  public:
    static constexpr float kCheckSeconds = 1.0f;

    engine::Ref<engine::GameObject> readyMark;

    // Puts the mark on `button` and the state that shows it.
    static DailyRewardButtonState* Attach(engine::GameObject& button);
    // A day was noted before and it is not today: a claim is possible.
    static bool IsRewardWaiting();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Refresh();
};

}  // namespace game
