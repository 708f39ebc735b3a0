#pragma once
// Base of the components that place their children (lists, grids). Layout runs before
// the UI is drawn and before the pointer is routed, so a child added this frame is in
// place when it first shows. Inactive children take no room.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class GameObject;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
  public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Sets the group's own height to what its children need (the content of a scroll view).
    bool fitHeightToContent = false;

    virtual void Arrange() = 0;
    // Arranges every active group under `root`; inner groups size themselves first.
    static void ArrangeAll(GameObject& root);

  protected:
    bool WantsFrameCalls() const override { return false; }
    std::vector<RectTransform*> ArrangedChildren() const;
    // Applies fitHeightToContent; returns the height the children are placed in.
    float InnerHeight(float neededHeight) const;
    float InnerWidth() const;
};

}  // namespace engine
