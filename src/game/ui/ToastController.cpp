/*
 * Start sizes the toast to its message, then looks for a height clear of buttons, and last sets up
 * both fades; the size must come first because the search tests the toast's real rectangle.
 * placedFor_ remembers the popup or screen the toast was placed against, and LateUpdate searches
 * again when a different one is on top.
 */
#include "game/ui/ToastController.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/routine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "game/core/GeneralDataManager.h"

namespace game {
namespace {

// The comparisons are strict, so a toast spanning 395 to 525 does not overlap a button that begins
// at 525.
bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// What the player presses now: the popup on top, else the screen.
engine::GameObject* Top_Layer() {
    // A popup that is set but inactive counts as none. Null means that neither layer is active,
    // which leaves no buttons to avoid.
    engine::GameObject* layer = GeneralDataManager::ActivePopUpObj.Get();
    if (!layer || !layer->activeInHierarchy()) layer = GeneralDataManager::ActiveScreenObj.Get();
    return layer && layer->activeInHierarchy() ? layer : nullptr;
}

std::vector<engine::Rect> Pressable_Buttons(engine::GameObject* layer) {
    std::vector<engine::Rect> rects;
    if (!layer) return rects;
    // Buttons that cannot be pressed now are left out, so the toast may cover them. The rectangles
    // are canvas ones, to compare with the toast's own.
    for (const engine::Button* button : layer->GetComponentsInChildren<engine::Button>(false))
        if (const auto* rect = button->GetComponent<engine::RectTransform>();
            rect && button->IsInteractable())
            rects.push_back(rect->canvasRect());
    return rects;
}

}  // namespace

void ToastController::Start() {
    Fit_Message();
    Keep_Clear_Of_Buttons();
    engine::Ref<engine::CanvasGroup> group = thisGrp;
    if (!group) return;
    // Holds a Ref and tests it on each call, since the group may be gone while a tween still runs.
    auto setAlpha = [group](float alpha) {
        if (group) group->alpha = alpha;
    };
    group->alpha = 0.0f;
    engine::Tween::Float(0.0f, 1.0f, kFadeSeconds, setAlpha).SetOwner(gameObject());
    engine::Ref<engine::GameObject> self = gameObject();
    // Created together with the fade in, so its delay includes that fade: full alpha from 0.33 s
    // to 2.1 s, and removal at about 2.43 s.
    engine::Tween::Float(1.0f, 0.0f, kFadeSeconds, setAlpha)
        .SetDelay(kFadeOutAfter)
        .SetOwner(gameObject())
        .OnComplete([self] {
            if (self) engine::Destroy(self.Get());
        });
}

void ToastController::LateUpdate() {
    if (Top_Layer() != placedFor_.Get()) Keep_Clear_Of_Buttons();
}

void ToastController::Keep_Clear_Of_Buttons() {
    auto* rect = GetComponent<engine::RectTransform>();
    engine::Transform* parent = rect ? rect->transform()->parent() : nullptr;
    const auto* area = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!area) return;
    placedFor_ = Top_Layer();
    const std::vector<engine::Rect> buttons = Pressable_Buttons(placedFor_.Get());
    const float half = rect->sizeDelta.y * 0.5f;
    // The limits are for the toast's centre: at the least height of 130, half is 65 and the lowest
    // centre is 150 + 65 = 215.
    const float lowest = kBottomStrip + half;
    const float highest = area->rect().height - kTopStrip - half;
    // Tests a height by moving the toast there, so a successful try leaves it in place and the
    // search can simply return.
    auto clearAt = [&](float y) {
        rect->anchoredPosition.y = y;
        const engine::Rect at = rect->canvasRect();
        for (const engine::Rect& button : buttons)
            if (Overlaps(at, button)) return false;
        return true;
    };
    constexpr float kStep = 10.0f;
    // Tries 460, 450, 470, 440, 480 and so on, the lower one first at equal distance. Each side
    // drops out at its own limit, and the loop ends when both have.
    for (float shift = 0.0f; kUsualY + shift <= highest || kUsualY - shift >= lowest; shift += kStep) {
        if (kUsualY - shift >= lowest && clearAt(kUsualY - shift)) return;
        if (kUsualY + shift <= highest && clearAt(kUsualY + shift)) return;
    }
    // Buttons everywhere: the usual place.
    rect->anchoredPosition.y = kUsualY;
}

void ToastController::Fit_Message() {
    auto* rect = GetComponent<engine::RectTransform>();
    engine::Text* label = gameObject()->GetComponentInChildren<engine::Text>(true);
    if (!rect || !label) return;
    // The message set by the game manager after the copy was made; lay it out once, in canvas
    // units, at the width its lines get.
    engine::TextLayoutSettings settings;
    settings.family = label->font;
    settings.lineSpacing = label->lineSpacing;
    // 920 - 2 * 50 leaves 820 units for a line.
    settings.wrapWidth = kWidth - 2.0f * kPaddingX;
    const engine::TextStyle style{label->fontSize, label->color, label->bold};
    const auto runs = label->richText ? engine::RichText::Parse(label->text, style)
                                      : engine::RichText::Plain(label->text, style);
    const engine::TextBlock block = engine::TextLayout::Lay(runs, settings);
    // A block 60 high needs 120 with its padding and is raised to 130; one 150 high gives 210.
    rect->sizeDelta = {kWidth, std::max(kMinHeight, static_cast<float>(block.height) + 2.0f * kPaddingY)};
}

}  // namespace game
