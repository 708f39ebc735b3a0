#pragma once
// The coin a killed enemy leaves. The hero picks it up by touching it, once: the coins go to
// the level's count and the balance at once, a "+N" floats away from the spot and the coin
// closes and is gone two seconds later.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/combat/WorldText.h"

namespace game {

class CoinCollectionController : public engine::ComponentOf<CoinCollectionController> {
  public:
    static constexpr float kRemoveDelay = 2.0f;
    static constexpr float kTextDrift = 3.0f;
    static constexpr float kTextDriftTime = 2.0f;
    static constexpr float kTextFadeTime = 1.0f;

    bool is_Closed = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> coinTextObj;
    int coinToGive = 0;
    engine::Ref<engine::GameObject> coinText;
    engine::Ref<WorldText> text;

    // Animation event of the closing clip.
    void Play_CoinCollect_Sound();

    const engine::MethodTable* Methods() const override;

  protected:
    void OnTriggerStay(engine::Collider* other) override;

  private:
    void Collect();
    void Show_Coin_Text();
};

}  // namespace game
