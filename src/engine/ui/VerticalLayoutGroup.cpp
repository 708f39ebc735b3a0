/*
 * Sums the children's heights and gaps, lets the alignment share out the height left over, then
 * walks down from the top edge placing each child by its pivot.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void VerticalLayoutGroup::Arrange() {
    const std::vector<RectTransform*> children = ArrangedChildren();
    float needed = 0.0f;
    for (const RectTransform* child : children)
        needed += child->sizeDelta.y;
    // The guard matters because size() - 1 is unsigned and would wrap for an empty list.
    if (!children.empty()) needed += spacing * static_cast<float>(children.size() - 1);

    const float innerHeight = InnerHeight(needed);
    const float innerWidth = InnerWidth();
    const Vector2 align = AlignmentFactors(childAlignment);
    float top = padding.top + (innerHeight - needed) * align.y;
    for (RectTransform* child : children) {
        const float height = child->sizeDelta.y;
        child->anchorMin.y = child->anchorMax.y = 1.0f;
        // The offset runs down from the top anchor to the pivot: top 10, height 40 and pivot 0.5
        // give -(10 + 20) = -30.
        child->anchoredPosition.y = -(top + height * (1.0f - child->pivot.y));
        if (controlChildWidth) {
            child->anchorMin.x = 0.0f;
            child->anchorMax.x = 1.0f;
            child->sizeDelta.x = -(padding.left + padding.right);
            child->anchoredPosition.x = padding.left - (padding.left + padding.right) * child->pivot.x;
        } else {
            const float width = child->sizeDelta.x;
            child->anchorMin.x = child->anchorMax.x = 0.0f;
            child->anchoredPosition.x =
                padding.left + (innerWidth - width) * align.x + width * child->pivot.x;
        }
        top += height + spacing;
    }
}

}  // namespace engine
