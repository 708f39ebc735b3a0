/*
 * Arranges the layout groups under a root in two walks of the active hierarchy, and gives the
 * concrete groups what their Arrange needs: which children take part and how much room lies inside
 * the padding. Each group is therefore arranged twice per call, so Arrange must bear being
 * repeated.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {

void ArrangeTree(GameObject& object, bool childrenFirst) {
    if (!object.activeInHierarchy()) return;
    const auto arrangeOwn = [&object] {
        for (LayoutGroup* group : object.GetComponents<LayoutGroup>())
            if (group->enabled()) group->Arrange();
    };
    if (!childrenFirst) arrangeOwn();
    // A copy, so the loop keeps a fixed list even if a group's Arrange changes the hierarchy.
    const std::vector<Transform*> children = object.transform()->children();
    for (Transform* child : children)
        ArrangeTree(*child->gameObject(), childrenFirst);
    if (childrenFirst) arrangeOwn();
}

}  // namespace

void LayoutGroup::ArrangeAll(GameObject& root) {
    // Sizes flow up (a fitted inner list), widths and positions flow down.
    ArrangeTree(root, true);
    ArrangeTree(root, false);
}

std::vector<RectTransform*> LayoutGroup::ArrangedChildren() const {
    std::vector<RectTransform*> arranged;
    for (Transform* child : transform()->children()) {
        GameObject* object = child->gameObject();
        if (!object->activeSelf() || object->IsMarkedForDestroy()) continue;
        if (auto* rect = object->GetComponent<RectTransform>()) arranged.push_back(rect);
    }
    return arranged;
}

float LayoutGroup::InnerHeight(float neededHeight) const {
    auto* own = GetComponent<RectTransform>();
    // The size is set before the height is read back below. With needed 200, top 10 and bottom 5,
    // the group becomes 215 high and 200 is returned.
    if (fitHeightToContent && own)
        own->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                       neededHeight + padding.top + padding.bottom);
    return (own ? own->rect().height : 0.0f) - padding.top - padding.bottom;
}

float LayoutGroup::InnerWidth() const {
    const auto* own = GetComponent<RectTransform>();
    return (own ? own->rect().width : 0.0f) - padding.left - padding.right;
}

}  // namespace engine
