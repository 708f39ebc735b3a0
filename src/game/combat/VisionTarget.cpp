/*
 * Each target lists itself on Awake; on destruction it leaves the list and sweeps out references
 * that have gone empty.
 */
#include "game/combat/VisionTarget.h"

#include <algorithm>

namespace game {

void VisionTarget::Awake() {
    target_list.emplace_back(this);
}

void VisionTarget::OnDestroy() {
    std::erase_if(target_list, [this](const engine::Ref<VisionTarget>& t) { return !t || t.Get() == this; });
}

}  // namespace game
