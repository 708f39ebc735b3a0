#pragma once
// The scene: owns every object, runs the frame in one fixed order and applies structural
// changes (destruction) only at the end of a frame. One frame:
//   starts due → fixed steps (FixedUpdate, physics step, routines waiting for the step)
//   → input → Update → systems' after-update (navigation) → routines and timed calls due → tweens → animation
//   → LateUpdate → draw → routines waiting for the end of the frame → destruction of marked objects.
// Engine services that take part in the frame (physics, input, animation, drawing) plug
// in as SceneSystems; the core knows none of them.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

class RoutineScheduler;
class TimedCalls;
class TweenManager;

class SceneSystem {
  public:
    virtual ~SceneSystem() = default;
    // Lower runs first within a phase.
    virtual int Order() const { return 0; }
    virtual void PhysicsStep(float /*dt*/) {}
    virtual void Input() {}
    // Right after every component's Update (navigation agents move here).
    virtual void AfterUpdate(float /*dt*/) {}
    virtual void Animate(float /*dt*/) {}
    virtual void Draw() {}
    // Called before the scene's objects are torn down.
    virtual void SceneClosing() {}
};

enum class SceneKind { Live, TemplateStore };

class Scene {
  public:
    explicit Scene(SceneKind kind = SceneKind::Live);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The live scene game code works in. The first live scene made becomes current.
    static Scene* Current();
    void MakeCurrent();
    // Where GameObject::Create puts parentless objects: normally Current(), the template
    // store while a template is being built.
    static Scene* CreationTarget();
    class CreationScope {
      public:
        explicit CreationScope(Scene& target);
        ~CreationScope();
        CreationScope(const CreationScope&) = delete;
        CreationScope& operator=(const CreationScope&) = delete;

      private:
        Scene* previous_;
    };

    bool IsLive() const { return kind_ == SceneKind::Live; }

    // One whole frame of dt seconds.
    void Tick(float dt);

    GameObject* CreateObject(std::string name, Transform* parent);
    // Deep copy of `original` (from this or any scene, templates included) placed under
    // `parent` in this scene; references inside the copied hierarchy point at the copies.
    GameObject* Instantiate(const GameObject& original, Transform* parent, const Vector3& position,
                            const Quaternion& rotation);
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    // Removal happens at the end of the frame (after `delay` seconds when given).
    void Destroy(Object* object, float delay = 0.0f);
    // Destroys everything not marked keep-alive at the end of this frame.
    void DestroyAllExceptKeepAlive();

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const IndexedComponent& entry : IndexOf<T>())
            if (Findable(entry, includeInactive)) return static_cast<T*>(entry.typed);
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const IndexedComponent& entry : IndexOf<T>())
            if (Findable(entry, includeInactive)) found.push_back(static_cast<T*>(entry.typed));
        return found;
    }
    GameObject* FindByName(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    std::vector<GameObject*> RootObjects() const;
    std::size_t ObjectCount() const { return objects_.size(); }

    // Looked up on every ray and every sound, so the answer is kept per type until the list of
    // systems changes.
    template <class S>
    S* FindSystem() const {
        const std::size_t slot = TypeSlot<S>();
        if (slot >= systemBySlot_.size()) systemBySlot_.resize(slot + 1);
        KnownSystem& known = systemBySlot_[slot];
        if (!known.looked) {
            known.looked = true;
            known.system = nullptr;
            for (const auto& s : systems_)
                if (auto* typed = dynamic_cast<S*>(s.get())) {
                    known.system = typed;
                    break;
                }
        }
        return static_cast<S*>(known.system);
    }
    template <class S, class... Args>
    S& GetOrAddSystem(Args&&... args) {
        if (S* existing = FindSystem<S>()) return *existing;
        auto owned = std::make_unique<S>(std::forward<Args>(args)...);
        S& ref = *owned;
        systemBySlot_.clear();
        systems_.push_back(std::move(owned));
        std::stable_sort(systems_.begin(), systems_.end(),
                         [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
        return ref;
    }

    RoutineScheduler& routines() { return *routines_; }
    TimedCalls& timedCalls() { return *timedCalls_; }
    TweenManager& tweens() { return *tweens_; }
    const Clock& clock() const { return clock_; }

    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

  private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    void Attach(GameObject& owner, std::unique_ptr<Component> component);
    void RefreshActive(GameObject& object, bool parentActive);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void MarkSubtree(GameObject& object);
    void ProcessDestruction(bool dueOnly);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void RunStarts();
    enum Phase { kFixedPhase = 0, kUpdatePhase = 1, kLatePhase = 2 };
    void ListInPhases(Component& component);
    void UnlistFromPhase(Component& component, int phase);
    void UnlistFromPhases(Component& component);
    void RunPhase(int phase, void (Component::*method)());
    template <class F>
    void ForEachSystem(F&& call);
    GameObject* CopyHierarchy(const GameObject& original, Transform* parent);
    void ActivateCopied(GameObject& object);

    // A small number per C++ type, handed out on first use, to index the lookups below.
    static std::size_t NextTypeSlot();
    template <class T>
    static std::size_t TypeSlot() {
        static const std::size_t slot = NextTypeSlot();
        return slot;
    }

    // Every component of one type, in the order a walk over the objects meets them, rebuilt
    // only after a component of that type came or went or its object moved in the scene's
    // order: the game asks for all enemies every frame, and a walk over every object of a
    // large level with a cast per component cost more than the enemies' own thinking. Bullets
    // and effects come and go every frame, so a change drops only the lists it touches.
    // Whether each one counts (active, being destroyed) is asked at lookup, as that changes
    // without components coming or going.
    struct IndexedComponent {
        Component* component;
        void* typed;  // the component as the indexed type
    };
    struct TypeIndex {
        bool built = false;
        void* (*cast)(Component*) = nullptr;  // the component as the type, or null
        std::vector<IndexedComponent> entries;
    };
    template <class T>
    static void* CastTo(Component* c) {
        return dynamic_cast<T*>(c);
    }
    template <class T>
    const std::vector<IndexedComponent>& IndexOf() const {
        const std::size_t slot = TypeSlot<T>();
        if (slot >= typeIndex_.size()) typeIndex_.resize(slot + 1);
        TypeIndex& index = typeIndex_[slot];
        if (!index.built) {
            index.cast = &CastTo<T>;
            index.entries.clear();
            for (const auto& object : objects_)
                for (const auto& c : object->components_)
                    if (auto* typed = dynamic_cast<T*>(c.get())) index.entries.push_back({c.get(), typed});
            index.built = true;
        }
        return index.entries;
    }
    static bool Findable(const IndexedComponent& entry, bool includeInactive) {
        const GameObject& object = *entry.component->gameObject_;
        return !entry.component->markedForDestroy_ && !object.markedForDestroy_ &&
               (includeInactive || object.activeInHierarchy_);
    }
    // The component came, goes, or its object moved in the scene's order.
    void ComponentChanged(Component& component);
    void ObjectChanged(const GameObject& object);

    struct KnownSystem {
        bool looked = false;
        void* system = nullptr;  // as the looked-up type
    };

    SceneKind kind_;
    Clock clock_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    mutable std::vector<TypeIndex> typeIndex_;
    mutable std::vector<KnownSystem> systemBySlot_;
    // Per phase, the components that take part in it (those that turn out not to override
    // the phase's method drop out after their first call).
    std::vector<Component*> phases_[3];
    std::vector<Component*> pendingStart_;
    struct PendingDestroy {
        Ref<Object> target;
        double dueTime;
    };
    std::vector<PendingDestroy> pendingDestroy_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    std::vector<SceneSystem*> systemWalk_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TimedCalls> timedCalls_;
    std::unique_ptr<TweenManager> tweens_;
    bool closing_ = false;
};

// Game-code shorthands that act on the current scene.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
void Destroy(Object* object, float delay = 0.0f);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    Scene* scene = Scene::Current();
    return scene ? scene->FindObjectOfType<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    Scene* scene = Scene::Current();
    return scene ? scene->FindObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}

}  // namespace engine
