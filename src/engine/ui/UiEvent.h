#pragma once
// A list of callbacks that UI elements raise (a click, a new slider value).
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }
    // Listeners added while raising wait for the next time.
    void Invoke(Args... args) const {
        const std::vector<Listener> current = listeners_;
        for (const Listener& listener : current)
            listener(args...);
    }

  private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
