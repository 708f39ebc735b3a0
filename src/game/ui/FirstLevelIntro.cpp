/*
 * Steps a card through the entries of kTips, driven by Update once Start has found the tips due.
 * Update waits for a live hero, opens the first tip, then adds up time and drag time until
 * Tip_Done or the tip's own limit moves it on. Show_Tip resets those timers for each tip, and
 * Close ends the run. The flags due_ and opened_ together decide whether the store is marked as
 * seen, in Close or, failing that, in OnDestroy.
 */
#include "game/ui/FirstLevelIntro.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/Enemy.h"
#include "game/combat/PlayerController.h"
#include "game/core/EventLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameStore.h"
#include "game/core/GeneralDataManager.h"
#include "game/widgets/WireButton.h"

namespace game {

const std::array<FirstLevelIntro::Tip, 4> FirstLevelIntro::kTips{{
    {"DRAG TO WALK", "Hold a finger on the floor and the hero walks there.", "Sprites/Effects/PathArrow",
     7.0f},
    {"TAP AN ENEMY TO TARGET IT", "Your hero fires by itself at a target it can see.",
     "Sprites/Effects/TargetMarker", 7.0f},
    {"STAY OUT OF THE CONES", "An enemy sees everything its light cone covers.",
     "Sprites/Effects/ExclamationMark", 5.0f},
    {"DROP A MINE", "The orange button leaves one at your feet.", "Sprites/UI/Icon/Mine", 6.0f},
}};

bool FirstLevelIntro::Is_Due(int levelNumber) {
    return levelNumber == 1 && GameStore::GetString(kSeenKey) != "True";
}

void FirstLevelIntro::Awake() {
    Wire_Button(skipButton, this, &FirstLevelIntro::Skip);
    if (engine::GameObject* shown = card.Get()) shown->SetActive(false);
}

void FirstLevelIntro::Start() {
    due_ = Is_Due(PlayerProgress::Data().currentLevelNumber);
    minesAtStart_ = PlayerProgress::Data().mineCount;
}

void FirstLevelIntro::Update() {
    if (!due_) return;
    if (!opened_) {
        // The first tip waits for the level to be up: a hero to steer.
        const engine::GameObject* hero = engine::GameObject::FindWithTag("Player");
        // A hero already marked for destruction does not count; the check simply repeats on the
        // next frame.
        if (!hero || hero->IsMarkedForDestroy()) return;
        opened_ = true;
        EventLog::Record("intro", {{"action", "shown"}});
        Show_Tip(0);
        return;
    }
    if (tip_ >= kTips.size()) return;
    const float dt = engine::Time::deltaTime();
    tipTime_ += dt;
    if (const GameManager* manager = GameManager::Inst(); manager && manager->IsClickForPlayerMove)
        dragTime_ += dt;
    // A gentle bob draws the eye without covering more of the floor.
    if (engine::Image* picture = icon.Get()) {
        // The sine runs at 5 radians a second, one swing in about 1.26 s: the first icon slides
        // between x 72 and 108, the others scale between 0.92 and 1.08.
        const float wave = std::sin(tipTime_ * 5.0f);
        if (tip_ == 0)
            picture->GetComponent<engine::RectTransform>()->anchoredPosition.x = 90.0f + 18.0f * wave;
        else
            picture->transform()->SetLocalScale(engine::Vector3(1.0f + 0.08f * wave));
    }
    // A first tip with over 0.4 s of dragging leaves at 1.5 s at the earliest; with no drag it
    // leaves at 7 s.
    if (tipTime_ >= kMinTipSeconds && (Tip_Done() || tipTime_ >= kTips[tip_].seconds)) {
        if (tip_ + 1 < kTips.size())
            Show_Tip(tip_ + 1);
        else
            Close();
    }
}

bool FirstLevelIntro::Tip_Done() const {
    switch (tip_) {
        case 0:
            return dragTime_ > 0.4f;
        case 1: {
            const PlayerController* hero = engine::FindObjectOfType<PlayerController>();
            return hero && hero->_currentTargetEnemy;
        }
        case 3:
            // Measured against the stock read in Start, so a mine dropped during an earlier tip
            // can already satisfy this one.
            return PlayerProgress::Data().mineCount < minesAtStart_;
        // The cones tip has no action to detect and runs its full 5 s.
        default:
            return false;
    }
}

void FirstLevelIntro::Show_Tip(std::size_t index) {
    tip_ = index;
    tipTime_ = 0.0f;
    dragTime_ = 0.0f;
    const Tip& tip = kTips[index];
    if (engine::GameObject* shown = card.Get()) shown->SetActive(true);
    if (titleText) titleText->text = tip.title;
    if (lineText) lineText->text = tip.line;
    if (stepText) stepText->text = std::to_string(index + 1) + "/" + std::to_string(kTips.size());
    if (engine::Image* picture = icon.Get()) {
        picture->sprite = engine::Sprites::Load(tip.icon);
        picture->preserveAspect = true;
        // Undoes whatever the bob left behind, since the first tip moves x and the later ones
        // change only the scale.
        picture->GetComponent<engine::RectTransform>()->anchoredPosition.x = 90.0f;
        picture->transform()->SetLocalScale(engine::Vector3(1.0f));
    }
}

void FirstLevelIntro::Skip() {
    // The recorded tip counts from 0, while the card's step text counts from 1.
    if (opened_ && tip_ < kTips.size()) EventLog::Record("intro", {{"action", "skipped"}, {"tip", tip_}});
    Close();
}

void FirstLevelIntro::Close() {
    tip_ = kTips.size();
    if (engine::GameObject* shown = card.Get()) shown->SetActive(false);
    // Has to come before due_ is cleared; an intro closed before it opened stores nothing.
    if (opened_ && due_) GameStore::SetString(kSeenKey, "True");
    due_ = false;
}

void FirstLevelIntro::OnDestroy() {
    // Leaving the level with tips still up counts as having seen them.
    if (opened_ && due_) GameStore::SetString(kSeenKey, "True");
}

}  // namespace game
