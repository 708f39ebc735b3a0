/*
 * Compares the pairs touching in this step with those remembered from the last one and reports the
 * difference as events. With both lists sorted by key, a single merge walk finds it.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

namespace engine {
namespace {

PhysicsEvent MakeEvent(const TouchingPair& pair, PhysicsEventKind triggerKind, PhysicsEventKind contactKind) {
    return PhysicsEvent{pair.trigger ? triggerKind : contactKind,
                        pair.a,
                        pair.b,
                        pair.userDataA,
                        pair.userDataB,
                        pair.point,
                        pair.normal};
}

}  // namespace

void ContactTracker::Update(std::vector<TouchingPair> touching, std::vector<PhysicsEvent>& events) {
    std::sort(touching.begin(), touching.end(),
              [](const TouchingPair& l, const TouchingPair& r) { return l.key < r.key; });
    auto before = previous_.begin();
    auto now = touching.begin();
    while (before != previous_.end() || now != touching.end()) {
        // With keys 1 and 3 before and 3 and 5 now, the walk gives exit for 1, stay for 3 and
        // enter for 5.
        if (now == touching.end() || (before != previous_.end() && before->key < now->key)) {
            events.push_back(
                MakeEvent(*before++, PhysicsEventKind::TriggerExit, PhysicsEventKind::ContactExit));
        } else if (before == previous_.end() || now->key < before->key) {
            events.push_back(
                MakeEvent(*now++, PhysicsEventKind::TriggerEnter, PhysicsEventKind::ContactEnter));
        } else {
            // A stay event takes its point and normal from the new pair; an exit has only the
            // remembered ones.
            events.push_back(MakeEvent(*now++, PhysicsEventKind::TriggerStay, PhysicsEventKind::ContactStay));
            ++before;
        }
    }
    previous_ = std::move(touching);
}

void ContactTracker::Forget(std::uint32_t colliderSlot) {
    // Erasing keeps the order of the rest, so the list stays sorted for the next merge.
    std::erase_if(previous_, [colliderSlot](const TouchingPair& pair) {
        return pair.a.index == colliderSlot || pair.b.index == colliderSlot;
    });
}

}  // namespace engine
