/*
 * Pays out a coin on the hero's touch and shows the amount as a drifting label. OnTriggerStay
 * filters the contacts and passes the first valid one to Collect, which plays the closing
 * animation, has Show_Coin_Text book the coins and spawn the label, and schedules the removal.
 * is_Closed is what keeps the payment to a single one.
 */
#include "game/combat/CoinCollectionController.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Tween.h"
#include "game/core/EventLog.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralDataManager.h"
#include "game/core/SoundManager.h"
#include "game/level/LevelLoader.h"

namespace game {

const engine::MethodTable* CoinCollectionController::Methods() const {
    // Lets the closing clip's event find the sound method by its name.
    static const engine::MethodTable table = engine::MethodTable().Add(
        "Play_CoinCollect_Sound", &CoinCollectionController::Play_CoinCollect_Sound);
    return &table;
}

void CoinCollectionController::Play_CoinCollect_Sound() {
    if (SoundManager* sound = SoundManager::inst.Get()) sound->Play("CoinCollect");
}

void CoinCollectionController::OnTriggerStay(engine::Collider* other) {
    // A stay contact repeats while the hero stands on the coin, and the coin lives on for
    // kRemoveDelay after the pick-up; without is_Closed each repeat would pay again.
    if (is_Closed || !other || !other->CompareTag("Player")) return;
    Collect();
}

void CoinCollectionController::Collect() {
    if (engine::Animator* anim = animator.Get()) {
        anim->SetBool("Close", true);
        anim->Play("CloseAnim");
        anim->SetBool("Close", false);
    }
    Show_Coin_Text();
    engine::Destroy(gameObject(), kRemoveDelay);
    is_Closed = true;
}

void CoinCollectionController::Show_Coin_Text() {
    // The coins count even when the floating text cannot be shown.
    if (GameManager* manager = GameManager::Inst()) manager->CollectedCoinInLevel += coinToGive;
    PlayerProgress::AddCoins(coinToGive);
    EventLog::Record("pickup", {{"kind", "coin"}, {"amount", coinToGive}});
    const engine::GameObject* prototype = coinTextObj.Get();
    if (!prototype) return;
    LevelLoader* loader = LevelLoader::Inst();
    // Without a loader or fog container the label is created with no parent.
    engine::Transform* container =
        loader && loader->bulletImpactFog ? loader->bulletImpactFog->transform() : nullptr;
    engine::GameObject* label = engine::Instantiate(prototype, transform()->position(),
                                                    engine::math::Euler(90.0f, 0.0f, 0.0f), container);
    coinText = label;
    text = label->GetComponent<WorldText>();
    // For coinToGive 5 the label reads "+5"; Refresh follows the change of text so that the
    // picture can take it up.
    if (WorldText* words = text.Get()) {
        words->text = "+" + std::to_string(coinToGive);
        words->Refresh();
    }
    engine::Transform* at = label->transform();
    const engine::Vector3 from = at->position();
    // The callback keeps a raw pointer into the label, hence the label as the tween's owner.
    engine::Tween::Vector(from, from + engine::Vector3(kTextDrift, 0.0f, 0.0f), kTextDriftTime,
                          [at](const engine::Vector3& position) { at->SetPosition(position); })
        .SetOwner(label);
    if (auto* picture = label->GetComponent<engine::SpriteRenderer>())
        engine::Tween::Colour(engine::Color::White(), engine::Color(1.0f, 1.0f, 1.0f, 0.0f), kTextFadeTime,
                              [picture](const engine::Color& colour) { picture->color = colour; })
            .SetOwner(label);
    // The label goes when the fade ends, after 1 of the drift's 2 seconds, so it does not cover
    // the full 3 units.
    engine::Destroy(label, kTextFadeTime);
}

}  // namespace game
