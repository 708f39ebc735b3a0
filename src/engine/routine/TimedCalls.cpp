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
        // A repeating call whose period is shorter than the frame catches up: one call per
        // period passed, so a fade driven by it ends on time at any frame rate.
        for (int calls = 0; calls < kMaxCallsPerFrame; ++calls) {
            Entry& entry = entries_[i];
            if (entry.cancelled) break;
            if (!entry.ownerToken->target) {
                entry.cancelled = true;
                break;
            }
            if (clock_.time + Clock::kDueTolerance < entry.due) break;
            const bool repeats = entry.repeatRate > 0;
            if (entry.repeatRate < 0)
                entry.cancelled = true;
            else if (repeats)
                entry.due += entry.repeatRate;
            else
                // A zero rate would fire without end in one frame; it fires once per frame instead.
                entry.due = clock_.time + Clock::kDueTolerance * 2;
            // The call may schedule more calls and so move the vector: copy what it needs first.
            Call call = entry.call;
            auto* owner = static_cast<Component*>(entry.ownerToken->target);
            call(*owner);
            if (!repeats) break;
        }
        // Past the cap (a period far below the frame) the rest of the backlog is dropped.
        Entry& entry = entries_[i];
        if (!entry.cancelled && entry.repeatRate > 0 && entry.due + Clock::kDueTolerance <= clock_.time)
            entry.due = clock_.time + entry.repeatRate;
    }
    --depth_;
    if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace engine
