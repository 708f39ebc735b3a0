#pragma once
// Turns the set of touching pairs of each step into enter, stay and exit events.
#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

struct TouchingPair {
    std::uint64_t key = 0;  // PairKey of the two collider slots
    ColliderId a;
    ColliderId b;
    std::uint64_t userDataA = 0;
    std::uint64_t userDataB = 0;
    bool trigger = false;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // from b towards a
};

// Lower slot first, so a pair has one key whichever way round Bullet hands it over.
constexpr std::uint64_t PairKey(std::uint32_t slotA, std::uint32_t slotB) {
    return slotA < slotB ? (std::uint64_t{slotA} << 32) | slotB : (std::uint64_t{slotB} << 32) | slotA;
}

class ContactTracker {
  public:
    // touching: this step's pairs, each key once, with a holding the lower slot. Events come in key order.
    void Update(std::vector<TouchingPair> touching, std::vector<PhysicsEvent>& events);
    // Drops the pairs of a collider that left the world; they end without an exit event.
    void Forget(std::uint32_t colliderSlot);

  private:
    std::vector<TouchingPair> previous_;  // sorted by key
};

}  // namespace engine
