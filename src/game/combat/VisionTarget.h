#pragma once
// Marks what enemies can see (the hero). Every target is listed in order of creation.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class VisionTarget : public engine::ComponentOf<VisionTarget> {
  public:
    bool visible = true;
    static inline std::vector<engine::Ref<VisionTarget>> target_list;

    bool CanBeSeen() const { return visible; }

  protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace game
