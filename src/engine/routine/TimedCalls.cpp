#include "engine/routine/TimedCalls.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

void TimedCalls::Schedule(Component& owner, std::string key, Call call, float delay, float repeatRate) {
    entries_.push_back(Entry{&owner, owner.Token(), std::move(key), std::move(call),
                             clock_.time + std::max(0.0f, delay), repeatRate});
}

void TimedCalls::Cancel(const Component& owner) {
    for (auto& e : entries_)
        if (e.owner == &owner) e.cancelled = true;
}

void TimedCalls::Cancel(const Component& owner, std::string_view key) {
    for (auto& e : entries_)
        if (e.owner == &owner && e.key == key) e.cancelled = true;
}

bool TimedCalls::IsPending(const Component& owner) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.owner == &owner && !e.cancelled && e.ownerToken->target;
    });
}

bool TimedCalls::IsPending(const Component& owner, std::string_view key) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.owner == &owner && e.key == key && !e.cancelled && e.ownerToken->target;
    });
}

void TimedCalls::RunDue() {
    ++depth_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].cancelled) continue;
        if (!entries_[i].ownerToken->target) {
            entries_[i].cancelled = true;
            continue;
        }
        if (clock_.time + Clock::kDueTolerance < entries_[i].due) continue;
        if (entries_[i].repeatRate < 0)
            entries_[i].cancelled = true;
        else if (entries_[i].repeatRate > 0)
            entries_[i].due += entries_[i].repeatRate;
        else
            // A zero rate would fire without end in one frame; it fires once per frame instead.
            entries_[i].due = clock_.time + Clock::kDueTolerance * 2;
        // The call may schedule more calls and so move the vector: copy what it needs first.
        Call call = entries_[i].call;
        auto* owner = static_cast<Component*>(entries_[i].ownerToken->target);
        call(*owner);
    }
    --depth_;
    if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace engine
