/*
 * Keeps one process-wide list of listeners, each tied to an owning component. Announcing first
 * drops the dead entries, then calls the rest in the order they registered.
 */
#include "game/core/LevelEvents.h"

#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace game::LevelEvents {
namespace {

struct Subscriber {
    engine::Ref<engine::Component> owner;
    std::function<void(const Event&)> call;
};

std::vector<Subscriber>& Subscribers() {
    static std::vector<Subscriber> subscribers;
    return subscribers;
}

}  // namespace

void Listen(engine::Component* owner, std::function<void(const Event&)> listener) {
    Subscribers().push_back({engine::Ref<engine::Component>(owner), std::move(listener)});
}

void Announce(const Event& event) {
    auto& subscribers = Subscribers();
    std::erase_if(subscribers, [](const Subscriber& s) { return !s.owner || !s.call; });
    // Copied: a listener may end the level or add listeners while this runs.
    const std::vector<Subscriber> now = subscribers;
    // The owner is tested again because an earlier listener in this round may have destroyed it.
    // Listeners added meanwhile first hear the next event.
    for (const Subscriber& s : now)
        if (s.owner) s.call(event);
}

void Clear() {
    Subscribers().clear();
}

}  // namespace game::LevelEvents
