/*
 * Finds a named button in a UI tree and taps it through the finger once it has held still. Press
 * picks the button and hands it to Press_Element, which remembers a single candidate between
 * calls, so a tap needs repeated calls for the same element, and switching elements restarts the
 * wait.
 */
#include "AutoplayPresser.h"

#include <functional>

#include "AutoplayScreen.h"
#include "engine/ui/Button.h"

namespace app {

const engine::GameObject* AutoplayPresser::Find_Button(const engine::GameObject& root,
                                                       std::string_view name) {
    const engine::GameObject* found = nullptr;
    std::function<void(const engine::GameObject&)> visit = [&](const engine::GameObject& object) {
        // An inactive object hides its whole subtree; once a match is found, the remaining visits
        // return at once.
        if (found || !object.activeInHierarchy()) return;
        if (object.name == name && object.GetComponent<engine::Button>()) {
            found = &object;
            return;
        }
        for (const engine::Transform* child : object.transform()->children())
            visit(*child->gameObject());
    };
    visit(root);
    return found;
}

bool AutoplayPresser::Press(AutoplayFinger& finger, const engine::GameObject& root,
                            const std::vector<std::string_view>& names, double time) {
    for (std::string_view name : names) {
        const engine::GameObject* button = Find_Button(root, name);
        if (!button) continue;
        // A button that is there but not interactable still ends the search, so later names are
        // not tried.
        if (button->GetComponent<engine::Button>()->IsInteractable()) Press_Element(finger, *button, time);
        return true;
    }
    return false;
}

bool AutoplayPresser::Press_Element(AutoplayFinger& finger, const engine::GameObject& element, double time,
                                    std::optional<engine::Vector2> at) {
    if (!at) at = AutoplayScreen::Of_Element(element);
    if (!at || !AutoplayScreen::Reaches(*at, element)) return false;
    // Settled means in the same place all along, not only reachable.
    if (candidate_ != element.GetInstanceID() || glm::distance(*at, candidateAt_) > 1.0f) {
        // candidateAt_ keeps the first spot, so slow drift adds up: at 0.4 pixels a frame the wait
        // restarts on the third frame, at 1.2.
        candidate_ = element.GetInstanceID();
        candidateSince_ = time;
        candidateAt_ = *at;
    }
    if (time - candidateSince_ >= kSettle && time - lastTap_ >= kTapSpacing && !finger.busy()) {
        finger.Tap(*at);
        lastTap_ = time;
        candidate_ = 0;
    }
    return true;
}

}  // namespace app
