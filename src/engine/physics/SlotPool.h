#pragma once
// Storage behind generational handles: freed slots are reused, and each reuse bumps the slot's
// generation so that handles to the old occupant stop resolving.
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class SlotPool {
  public:
    struct Slot {
        std::uint32_t generation = 0;
        bool alive = false;
        T value{};
    };

    // Returns the slot index; the new generation is Generation(index).
    std::uint32_t Allocate(T value) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        Slot& slot = slots_[index];
        slot.alive = true;
        ++slot.generation;
        slot.value = std::move(value);
        return index;
    }

    void Free(std::uint32_t index) {
        Slot& slot = slots_[index];
        slot.alive = false;
        slot.value = T{};
        free_.push_back(index);
    }

    T* Find(std::uint32_t index, std::uint32_t generation) {
        if (index >= slots_.size() || generation == 0) return nullptr;
        Slot& slot = slots_[index];
        return slot.alive && slot.generation == generation ? &slot.value : nullptr;
    }
    const T* Find(std::uint32_t index, std::uint32_t generation) const {
        return const_cast<SlotPool*>(this)->Find(index, generation);
    }

    // Direct access for slots known to be alive (indices stored inside the world).
    T& operator[](std::uint32_t index) { return slots_[index].value; }
    const T& operator[](std::uint32_t index) const { return slots_[index].value; }
    std::uint32_t Generation(std::uint32_t index) const { return slots_[index].generation; }

    template <class F>
    void ForEachAlive(F&& visit) {
        for (std::uint32_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].alive) visit(i, slots_[i].value);
        }
    }
    template <class F>
    void ForEachAlive(F&& visit) const {
        for (std::uint32_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].alive) visit(i, slots_[i].value);
        }
    }

  private:
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
