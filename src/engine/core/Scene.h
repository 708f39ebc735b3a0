#pragma once
// The scene: owns every object, runs the frame in one fixed order and applies structural
// changes (destruction) only at the end of a frame. One frame:
//   starts due → fixed steps (FixedUpdate, physics step, routines waiting for the step)
//   → input → Update → systems' after-update (navigation) → routines and timed calls due → tweens → animation
//   → LateUpdate → draw → routines waiting for the end of the frame → destruction of marked objects.
// Engine services that take part in the frame (physics, input, animation, drawing) plug
// in as SceneSystems; the core knows none of them.
#include <algorithm>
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
        for (const auto& object : objects_) {
            if (object->markedForDestroy_ || (!includeInactive && !object->activeInHierarchy_)) continue;
            if (auto* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& object : objects_) {
            if (object->markedForDestroy_ || (!includeInactive && !object->activeInHierarchy_)) continue;
            for (T* c : object->GetComponents<T>())
                found.push_back(c);
        }
        return found;
    }
    GameObject* FindByName(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    std::vector<GameObject*> RootObjects() const;
    std::size_t ObjectCount() const { return objects_.size(); }

    template <class S>
    S* FindSystem() const {
        for (const auto& s : systems_)
            if (auto* typed = dynamic_cast<S*>(s.get())) return typed;
        return nullptr;
    }
    template <class S, class... Args>
    S& GetOrAddSystem(Args&&... args) {
        if (S* existing = FindSystem<S>()) return *existing;
        auto owned = std::make_unique<S>(std::forward<Args>(args)...);
        S& ref = *owned;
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

    void Register(std::unique_ptr<GameObject> object);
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

    SceneKind kind_;
    Clock clock_;
    std::vector<std::unique_ptr<GameObject>> objects_;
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
