#pragma once
// The first level's four tips, one after the other on a card under the top row: drag to walk,
// tap an enemy to target it, stay out of the cones, drop a mine. The card takes no taps (the
// level plays on under it); each tip moves on when the player has done what it says or after a
// few seconds, and SKIP ends them all. Shown once: the store remembers it from the first time
// it closes, whatever closed it.
#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class FirstLevelIntro : public engine::ComponentOf<FirstLevelIntro> {
  public:
    // Ours alone; "True" once the tips have been shown.
    static constexpr std::string_view kSeenKey = "IntroductionSeen";
    // A tip stays at least this long, so one done at once can still be read.
    static constexpr float kMinTipSeconds = 1.5f;

    struct Tip {
        const char* title;
        const char* line;
        const char* icon;
        float seconds;  // when it moves on by itself
    };
    static const std::array<Tip, 4> kTips;

    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> lineText;
    engine::Ref<engine::Text> stepText;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> skipButton;

    // Whether the tips are due on this level number with the store as it is.
    static bool Is_Due(int levelNumber);
    void Skip();
    // The level is over: the tips close, as seen, without counting as skipped.
    void Finish() { Close(); }
    // The tip on show; kTips.size() once closed, or before the level is up.
    std::size_t Current_Tip() const { return tip_; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Show_Tip(std::size_t index);
    bool Tip_Done() const;
    void Close();

    std::size_t tip_ = kTips.size();
    bool due_ = false;
    bool opened_ = false;
    float tipTime_ = 0.0f;
    float dragTime_ = 0.0f;
    int minesAtStart_ = 0;
};

}  // namespace game
