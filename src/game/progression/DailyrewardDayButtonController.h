#pragma once
// One day slot of the daily reward popup and its three looks: a day still to come, the day
// that can be claimed now, and a day already collected.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"

namespace game {

class DailyrewardDayButtonController final : public engine::ComponentOf<DailyrewardDayButtonController> {
  public:
    engine::Ref<engine::Gradient> gradient;
    engine::Ref<engine::Outline> outLine;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::GameObject> overlayImageObj;

    void Set_Default(const engine::Color& buttonDefaultColor);
    void Set_TodayReward(const engine::Color& buttonDefaultColor);
    void Set_Collected(const engine::Color& buttonDefaultColor);

  protected:
    bool WantsFrameCalls() const override { return false; }

  private:
    void Apply(const engine::Color& background, const engine::Color& caption, bool highlighted,
               bool collected);
};

}  // namespace game
