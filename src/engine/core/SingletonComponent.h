#pragma once
// Base of the scene components that exist once. The first instance created registers
// itself; later ones live on unregistered. Inst returns the registered instance while its
// object exists, and otherwise searches the scene for an active one each time it is asked
// (the search result is not kept).
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

template <class T>
class SingletonComponent : public ComponentOf<T> {
  public:
    static T* Inst() {
        if (T* registered = _instance.Get()) return registered;
        return FindObjectOfType<T>();
    }

  protected:
    // Registration runs at creation; a derived class that overrides Awake and does not call
    // this base never registers.
    void Awake() override {
        T* self = static_cast<T*>(this);
        T* registered = _instance.Get();
        if (registered && registered != self) return;
        _instance = self;
    }

    static inline Ref<T> _instance;
};

}  // namespace engine
