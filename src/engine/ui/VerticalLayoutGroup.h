#pragma once
// Stacks the children top to bottom at their own heights, spacing apart.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup final : public ComponentOf<VerticalLayoutGroup, LayoutGroup> {
  public:
    float spacing = 0.0f;
    // Children take the full inner width instead of keeping their own.
    bool controlChildWidth = false;

    void Arrange() override;
};

}  // namespace engine
