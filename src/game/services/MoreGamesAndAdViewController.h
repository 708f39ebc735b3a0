#pragma once
// The more-games popup: a busy indicator until the saved list is read, then one card per
// promoted game in a grid (the first card is the template of the others). Opening it also
// fetches a new list when one is due; a list still arriving shows at the next opening.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SingletonComponent.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"

namespace game {

class MoreGamesAndAdViewController : public engine::SingletonComponent<MoreGamesAndAdViewController> {
  public:
    static constexpr float kListDelay = 0.2f;

    engine::Ref<engine::GameObject> itemObject;
    engine::Ref<engine::GameObject> contentObj;
    engine::Ref<engine::GameObject> loaderObj;
    engine::Ref<engine::Button> closeButton;

    void CloseThisPopup();
    engine::Routine GenerateList();

  protected:
    void Awake() override;

  private:
    void Fit_Cells();
};

}  // namespace game
