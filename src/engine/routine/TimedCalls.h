#pragma once
// Calls scheduled on a component after a delay, once or repeating. They keep running while
// the component is disabled or its object inactive, and end with the component.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

class Component;

class TimedCalls {
  public:
    using Call = std::function<void(Component&)>;
    explicit TimedCalls(const Clock& clock) : clock_(clock) {}

    // repeatRate < 0 calls once.
    void Schedule(Component& owner, std::string key, Call call, float delay, float repeatRate);
    void Cancel(const Component& owner);
    void Cancel(const Component& owner, std::string_view key);
    bool IsPending(const Component& owner) const;
    bool IsPending(const Component& owner, std::string_view key) const;
    void RunDue();
    void Clear() { entries_.clear(); }

  private:
    // Enough for a 1 ms period through a 10 s frame; beyond it the backlog is dropped.
    static constexpr int kMaxCallsPerFrame = 10000;
    struct Entry {
        const Component* owner;
        std::shared_ptr<LifeToken> ownerToken;
        std::string key;
        Call call;
        double due;
        float repeatRate;
        bool cancelled = false;
    };
    const Clock& clock_;
    std::vector<Entry> entries_;
    int depth_ = 0;
};

}  // namespace engine
