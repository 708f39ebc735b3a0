#pragma once
// Ref<T>: the only way one scene object should hold on to another. It reads as empty once
// the target has been destroyed, and while a hierarchy is being copied every Ref that is
// copy-constructed registers itself so that references into the copied hierarchy can be
// pointed at the copies afterwards.
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class RefBase;

// Active while Instantiate copies a hierarchy (one per thread, nested copies share the outer).
class CloneContext {
  public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    static CloneContext* Current();
    void Map(const Object* original, Object* copy) { copies_[original] = copy; }
    void Track(RefBase* ref) { refs_.push_back(ref); }
    // Points every tracked reference whose target was copied at the copy.
    void Remap();

  private:
    std::unordered_map<const Object*, Object*> copies_;
    std::vector<RefBase*> refs_;
    CloneContext* outer_;
};

class RefBase {
  public:
    RefBase() = default;
    explicit RefBase(const Object* target) : token_(target ? target->Token() : nullptr) {}
    RefBase(const RefBase& other) : token_(other.token_) {
        if (auto* context = CloneContext::Current()) context->Track(this);
    }
    RefBase& operator=(const RefBase& other) = default;

    Object* Raw() const { return token_ ? token_->target : nullptr; }
    void Reset() { token_.reset(); }
    void Retarget(const Object* target) { token_ = target ? target->Token() : nullptr; }

  private:
    std::shared_ptr<LifeToken> token_;
};

template <class T>
class Ref : public RefBase {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : RefBase(static_cast<T*>(other.Get())) {}
    Ref(const Ref& other) = default;
    Ref& operator=(const Ref& other) = default;
    Ref& operator=(T* target) {
        Retarget(target);
        return *this;
    }

    T* Get() const { return static_cast<T*>(Raw()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
};

}  // namespace engine
