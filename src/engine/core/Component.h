#pragma once
// A behaviour attached to a GameObject. The scene calls its lifecycle in one fixed order:
// Awake and OnEnable when the object first becomes active (at instantiation when it is),
// Start before the first frame update (so a builder can set fields between instantiating
// and starting), then FixedUpdate per physics step, Update, LateUpdate per frame, and
// OnDisable / OnDestroy when it is switched off or removed at the end of a frame.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider;
struct Collision;
class Routine;
struct RoutineHandle;

class Component;

// Methods a component exposes by name, for timed calls by name and animation events.
class MethodTable {
  public:
    template <class C>
    MethodTable& Add(std::string name, void (C::*method)()) {
        entries_[std::move(name)] = [method](Component& c) { (static_cast<C&>(c).*method)(); };
        return *this;
    }
    const std::function<void(Component&)>* Find(std::string_view name) const {
        auto it = entries_.find(std::string(name));
        return it == entries_.end() ? nullptr : &it->second;
    }

  private:
    std::unordered_map<std::string, std::function<void(Component&)>> entries_;
};

class Component : public Object {
  public:
    Component() = default;
    // Copies the derived class's fields only; ownership and lifecycle state start fresh.
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    ~Component() override;

    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual const char* TypeName() const = 0;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    Scene* scene() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool IsStarted() const { return started_; }

    template <class T>
    T* GetComponent() const;

    // Timed routines run on this component; they stop when its object is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Timed calls, by exposed name or by member function of the calling component's class.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float repeatRate);
    template <class C>
    void Invoke(void (C::*method)(), float delay) {
        ScheduleCall(
            MemberKey(method), [method](Component& c) { (static_cast<C&>(c).*method)(); }, delay, -1);
    }
    template <class C>
    void InvokeRepeating(void (C::*method)(), float delay, float repeatRate) {
        ScheduleCall(
            MemberKey(method), [method](Component& c) { (static_cast<C&>(c).*method)(); }, delay, repeatRate);
    }
    template <class C>
    void CancelInvoke(void (C::*method)()) {
        CancelInvoke(std::string_view(MemberKey(method)));
    }
    template <class C>
    bool IsInvoking(void (C::*method)()) const {
        return IsInvoking(std::string_view(MemberKey(method)));
    }
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    virtual const MethodTable* Methods() const { return nullptr; }
    // Calls an exposed method; false when this component has none by that name.
    bool CallMethod(std::string_view method);

    // Physics and application events; the physics layer and the application call these.
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions note that the class does not use the phase, and the scene stops
    // calling it there; overrides must not call them.
    virtual void Update() { unusedPhases_ |= 1u << 1; }
    virtual void FixedUpdate() { unusedPhases_ |= 1u << 0; }
    virtual void LateUpdate() { unusedPhases_ |= 1u << 2; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Transforms and pure data components opt out of the per-frame walk (Update, FixedUpdate,
    // LateUpdate); Start still runs once.
    virtual bool WantsFrameCalls() const { return true; }

  private:
    friend class Scene;
    friend class GameObject;

    template <class M>
    static std::string MemberKey(M method) {
        std::string key(sizeof(method) + 1, '&');
        std::memcpy(key.data() + 1, &method, sizeof(method));
        return key;
    }
    void ScheduleCall(std::string key, std::function<void(Component&)> call, float delay, float repeatRate);

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;
    bool markedForDestroy_ = false;
    bool startQueued_ = false;
    unsigned unusedPhases_ = 0;
    std::size_t phaseIndex_[3] = {static_cast<std::size_t>(-1), static_cast<std::size_t>(-1),
                                  static_cast<std::size_t>(-1)};
};

// Gives a component class its copy and type name: `class Mine : public ComponentOf<Mine>`.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    const char* TypeName() const override { return TypeNameOf(); }
    static const char* TypeNameOf() {
        static const std::string name = Demangle(typeid(Derived).name());
        return name.c_str();
    }

  private:
    static std::string Demangle(const char* mangled);
};

std::string DemangleTypeName(const char* mangled);

template <class Derived, class Base>
std::string ComponentOf<Derived, Base>::Demangle(const char* mangled) {
    return DemangleTypeName(mangled);
}

}  // namespace engine
