/*
 * Owns a scene's objects, steps their components through each frame and removes them again. A
 * component enters through Attach or CopyHierarchy, is listed per phase, is woken and enabled once
 * its object is active, waits in pendingStart_ for RunStarts and is then called by RunPhase. In a
 * live scene Destroy marks and queues; ProcessDestruction later makes the final callbacks and
 * frees. Phase lists, start queue and type indexes hold raw pointers, so each must drop a
 * component or go stale before its memory goes. Callbacks may change the scene midway, so many
 * walks use copies or fixed counts.
 */
#include "engine/core/Scene.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/routine/TimedCalls.h"
#include "engine/routine/Tween.h"

namespace engine {
namespace {
Scene* currentScene = nullptr;
Scene* creationTarget = nullptr;
// The largest size_t, which no list position reaches, marks a component as absent from a phase
// list.
constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);
}  // namespace

// clock_ is declared before the three schedulers in the class, so it already exists when they
// receive it.
Scene::Scene(SceneKind kind)
    : kind_(kind),
      routines_(std::make_unique<RoutineScheduler>(clock_)),
      timedCalls_(std::make_unique<TimedCalls>(clock_)),
      tweens_(std::make_unique<TweenManager>(clock_)) {
    if (kind_ == SceneKind::Live && !currentScene) currentScene = this;
}

Scene::~Scene() {
    closing_ = true;
    for (auto& system : systems_)
        system->SceneClosing();
    // Objects go first so their OnDisable/OnDestroy still find the systems and schedulers.
    // Roots are collected first: in the template store Destroy removes at once.
    std::vector<RefBase> roots;
    for (GameObject* root : RootObjects())
        roots.emplace_back(root);
    // A callback run for an earlier root may have affected a later one, so each is read through
    // its token instead of a raw pointer.
    for (auto& root : roots)
        if (Object* object = root.Raw()) Destroy(object);
    // False takes every queued entry, including delayed ones whose time has not come.
    ProcessDestruction(false);
    routines_->Clear();
    timedCalls_->Clear();
    tweens_->Clear();
    objects_.clear();
    typeIndex_.clear();
    // Last added first, each taken out of the list before it dies: a system's destructor may
    // still look up the systems it was added after (the UI detaches from the world drawing).
    while (!systems_.empty()) {
        std::unique_ptr<SceneSystem> last = std::move(systems_.back());
        systems_.pop_back();
        // Cached lookups may still name the system about to die. Clearing them makes a lookup from
        // its destructor search the remaining list.
        systemBySlot_.clear();
        last.reset();
    }
    // Without this the statics would point at a dead scene. No other live scene is promoted in its
    // place.
    if (currentScene == this) currentScene = nullptr;
    if (creationTarget == this) creationTarget = nullptr;
}

// Component and system types share this counter, so either lookup table can contain slots that it
// never fills; those keep their defaults.
std::size_t Scene::NextTypeSlot() {
    static std::size_t next = 0;
    return next++;
}

// Marks stale each built index the component belongs to, base types included: a change to a B
// derived from A drops the lists of both. The component must still be alive, because the test is a
// dynamic_cast.
void Scene::ComponentChanged(Component& component) {
    // Testing built first matters: a slot that was never filled has a null cast.
    for (TypeIndex& index : typeIndex_)
        if (index.built && index.cast(&component)) index.built = false;
}

void Scene::ObjectChanged(const GameObject& object) {
    for (const auto& c : object.components_)
        ComponentChanged(*c);
}

Scene* Scene::Current() {
    return currentScene;
}
void Scene::MakeCurrent() {
    if (IsLive()) currentScene = this;
}
Scene* Scene::CreationTarget() {
    return creationTarget ? creationTarget : currentScene;
}

// Scopes nest by remembering the previous target, so they must end in the reverse order of their
// creation.
Scene::CreationScope::CreationScope(Scene& target) : previous_(creationTarget) {
    creationTarget = &target;
}
Scene::CreationScope::~CreationScope() {
    creationTarget = previous_;
}

// Builds the object with its transform as component 0, a position CopyHierarchy relies on. The
// scene keeps ownership; the returned pointer is a borrowed one.
GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), this));
    GameObject* raw = object.get();
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = raw;
    // Counting the transform as awake from the start keeps RefreshActive from calling Awake on it.
    transform->awoken_ = true;
    raw->transform_ = transform.get();
    raw->components_.push_back(std::move(transform));
    // Remembers the slot in objects_ so that DestroyNow can remove the object without a search.
    raw->sceneIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    ObjectChanged(*raw);
    if (parent) {
        raw->transform_->parent_ = parent;
        parent->children_.push_back(raw->transform_);
        raw->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
    }
    return raw;
}

// Takes ownership and, in a live scene, runs Awake and then OnEnable before returning. On an
// inactive owner both wait until RefreshActive finds it active.
void Scene::Attach(GameObject& owner, std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = &owner;
    owner.components_.push_back(std::move(component));
    ComponentChanged(*c);
    if (!IsLive()) return;
    ListInPhases(*c);
    if (!owner.activeInHierarchy_) return;
    c->awoken_ = true;
    c->Awake();
    // Checked again after Awake, which may have disabled the component, deactivated its owner or
    // destroyed either.
    if (c->enabled_ && owner.activeInHierarchy_ && !c->markedForDestroy_) EnableComponent(*c);
}

void Scene::EnableComponent(Component& c) {
    if (c.enableCalled_) return;
    // Set before the callback, so a nested enable from within OnEnable returns at the check above
    // instead of calling it twice.
    c.enableCalled_ = true;
    c.OnEnable();
    // Opting out of frame calls leaves Start in place: a component that sets itself up there
    // would otherwise silently never start.
    if (!c.started_ && !c.startQueued_) {
        // started_ survives disabling, so Start runs once in a component's life, while
        // startQueued_ prevents a second queue entry.
        c.startQueued_ = true;
        pendingStart_.push_back(&c);
    }
}

// Pairs with EnableComponent: OnDisable runs only after a matching OnEnable. A waiting start entry
// stays queued, and RunStarts discards it.
void Scene::DisableComponent(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    c.OnDisable();
}

void Scene::RefreshActive(GameObject& object, bool parentActive) {
    const bool now = object.activeSelf_ && parentActive;
    // If this object's effective state is unchanged, nothing below it can change through it
    // either, so the whole subtree is skipped.
    if (now == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = now;
    if (IsLive()) {
        // Walks a copy because a callback may add components and reallocate the owner's list.
        std::vector<Component*> components;
        for (auto& c : object.components_)
            components.push_back(c.get());
        for (Component* c : components) {
            if (c->markedForDestroy_) continue;
            if (object.activeInHierarchy_) {
                if (!c->awoken_) {
                    c->awoken_ = true;
                    c->Awake();
                }
                // The flag is read again because Awake may have deactivated the object.
                if (c->enabled_ && object.activeInHierarchy_) EnableComponent(*c);
            } else if (!object.activeInHierarchy_) {
                DisableComponent(*c);
                // Routines end with deactivation and are not resumed on reactivation. Timed calls
                // are not cancelled here.
                routines_->StopAll(*c);
            }
        }
    }
    // Copied because callbacks below may reparent children. The recursion passes the current flag
    // rather than the earlier result, since a callback may have flipped it.
    const std::vector<Transform*> children = object.transform_->children();
    for (Transform* child : children)
        RefreshActive(*child->gameObject(), object.activeInHierarchy_);
}

// Needs an active CloneContext, which it uses unchecked. It copies parents before children and
// runs no Awake or OnEnable; ActivateCopied does that once the whole hierarchy exists.
GameObject* Scene::CopyHierarchy(const GameObject& original, Transform* parent) {
    GameObject* copy = CreateObject(original.name, parent);
    copy->transform_->localPosition_ = original.transform_->localPosition_;
    copy->transform_->localRotation_ = original.transform_->localRotation_;
    copy->transform_->localScale_ = original.transform_->localScale_;
    copy->transform_->Moved();
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->activeSelf_ = original.activeSelf_;
    // CreateObject may have taken true from the parent. Starting from false lets RefreshActive see
    // a change and wake the components.
    copy->activeInHierarchy_ = false;
    CloneContext* context = CloneContext::Current();
    context->Map(&original, copy);
    // Transforms are mapped as well, so references to a copied object's transform follow it to the
    // copy.
    context->Map(original.transform_, copy->transform_);
    // Starts at 1 because CreateObject already made the transform at index 0.
    for (std::size_t i = 1; i < original.components_.size(); ++i) {
        const Component& source = *original.components_[i];
        if (source.markedForDestroy_) continue;
        std::unique_ptr<Component> clone = source.Clone();
        clone->gameObject_ = copy;
        context->Map(&source, clone.get());
        copy->components_.push_back(std::move(clone));
        // Clones bypass Attach, so the type indexes have to be told here.
        ComponentChanged(*copy->components_.back());
    }
    for (Transform* child : original.transform_->children())
        CopyHierarchy(*child->gameObject(), copy->transform_);
    return copy;
}

// Enters the finished copy into the phase lists as a whole before the first callback can alter the
// hierarchy, then activates it from the root down.
void Scene::ActivateCopied(GameObject& root) {
    if (IsLive()) {
        std::vector<GameObject*> stack{&root};
        while (!stack.empty()) {
            GameObject* object = stack.back();
            stack.pop_back();
            for (auto& c : object->components_) {
                ListInPhases(*c);
            }
            for (Transform* child : object->transform_->children())
                stack.push_back(child->gameObject());
        }
    }
    const Transform* parent = root.transform_->parent();
    if (!IsLive()) {
        // Template copies never run; they only need a consistent active state.
        std::vector<GameObject*> stack{&root};
        while (!stack.empty()) {
            GameObject* object = stack.back();
            stack.pop_back();
            const Transform* up = object->transform_->parent();
            // A parent is popped before its children are pushed, so its flag is already final when
            // a child reads it.
            object->activeInHierarchy_ = object->activeSelf_ && (!up || up->gameObject()->activeInHierarchy_);
            for (Transform* child : object->transform_->children())
                stack.push_back(child->gameObject());
        }
        return;
    }
    RefreshActive(root, !parent || parent->gameObject()->activeInHierarchy_);
}

GameObject* Scene::Instantiate(const GameObject& original, Transform* parent, const Vector3& position,
                               const Quaternion& rotation) {
    assert(!CloneContext::Current() && "Instantiate inside a component copy");
    GameObject* copy = nullptr;
    {
        // The context ends before activation. Otherwise an Instantiate called from Awake would hit
        // the assert above, and Refs copied by callbacks would be tracked too.
        CloneContext context;
        copy = CopyHierarchy(original, parent);
        context.Remap();
    }
    // Placed before activation, so Awake and OnEnable already see the requested position and
    // rotation.
    copy->transform_->SetPosition(position);
    copy->transform_->SetRotation(rotation);
    ActivateCopied(*copy);
    return copy;
}

// Keeps the original's local position, rotation and scale under the new parent.
GameObject* Scene::Instantiate(const GameObject& original, Transform* parent) {
    GameObject* copy = nullptr;
    {
        CloneContext context;
        copy = CopyHierarchy(original, parent);
        context.Remap();
    }
    ActivateCopied(*copy);
    return copy;
}

// Marking hides the whole subtree from lookups and phase calls at once, although its memory stays
// until removal.
void Scene::MarkSubtree(GameObject& object) {
    object.markedForDestroy_ = true;
    for (auto& c : object.components_)
        c->markedForDestroy_ = true;
    for (Transform* child : object.transform_->children())
        MarkSubtree(*child->gameObject());
}

void Scene::Destroy(Object* object, float delay) {
    if (!object) return;
    if (delay > 0.0f) {
        // Not marked yet, so the target keeps running: a delay of 2 at time 10 falls due at 12.
        // The Ref reads empty if the target dies sooner, and the entry is then dropped.
        pendingDestroy_.push_back({Ref<Object>(object), clock_.time + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // A second request for an object already marked is ignored, so it is not queued twice.
        if (go->markedForDestroy_) return;
        MarkSubtree(*go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("a Transform cannot be destroyed; destroy its GameObject");
            return;
        }
        if (c->markedForDestroy_) return;
        c->markedForDestroy_ = true;
    }
    // The negative time makes the entry due at the next pass.
    pendingDestroy_.push_back({Ref<Object>(object), -1.0f});
    if (!IsLive()) ProcessDestruction(false);
}

void Scene::DestroyAllExceptKeepAlive() {
    // RootObjects returns its own list, so immediate removal in a template store does not disturb
    // the walk. Only a root's flag is consulted; children share its fate.
    for (GameObject* root : RootObjects())
        if (!root->keepAlive_) Destroy(root);
}

void Scene::ProcessDestruction(bool dueOnly) {
    // OnDestroy may destroy more; keep going until nothing due is left.
    for (;;) {
        std::vector<Object*> due;
        std::vector<PendingDestroy> later;
        for (auto& pending : pendingDestroy_) {
            Object* target = pending.target.Get();
            if (!target) continue;
            if (dueOnly && pending.dueTime > clock_.time + Clock::kDueTolerance)
                later.push_back(pending);
            else
                due.push_back(target);
        }
        // Replaced before any callback runs, so requests made by callbacks join the next round of
        // the loop.
        pendingDestroy_ = std::move(later);
        if (due.empty()) return;
        // Delayed entries are marked only now, when their time has come.
        for (Object* target : due) {
            // All targets are marked before the first callback, so lookups made from callbacks
            // already skip the doomed ones.
            if (auto* go = dynamic_cast<GameObject*>(target))
                MarkSubtree(*go);
            else if (auto* c = dynamic_cast<Component*>(target))
                c->markedForDestroy_ = true;
        }
        std::vector<RefBase> refs;
        for (Object* target : due)
            refs.emplace_back(target);
        for (auto& ref : refs) {
            Object* target = ref.Raw();
            if (!target) continue;  // went with an ancestor
            if (auto* go = dynamic_cast<GameObject*>(target))
                DestroyNow(*go);
            else if (auto* c = dynamic_cast<Component*>(target))
                DestroyComponentNow(*c);
        }
    }
}

// Callbacks come first, while the component is still attached; then each list forgets it, and the
// final erase frees it. The reference is dead after that.
void Scene::DestroyComponentNow(Component& c) {
    GameObject& owner = *c.gameObject_;
    if (IsLive()) {
        DisableComponent(c);
        if (c.awoken_) c.OnDestroy();
        routines_->StopAll(c);
        timedCalls_->Cancel(c);
    }
    UnlistFromPhases(c);
    if (c.startQueued_) std::erase(pendingStart_, &c);
    // Must precede the erase, because the type test needs a living component.
    ComponentChanged(c);
    std::erase_if(owner.components_, [&](const auto& owned) { return owned.get() == &c; });
}

// Removes an object with all its descendants in stages: callbacks, detaching, unlisting, freeing.
// Unlisting covers the entire subtree before the first object is freed.
void Scene::DestroyNow(GameObject& root) {
    // Gathers level by level: a root with children A and B, and C under A, gives root, A, B, C.
    // The outer loop uses an index because the list grows during the walk.
    auto collect = [&root] {
        std::vector<GameObject*> subtree{&root};
        for (std::size_t i = 0; i < subtree.size(); ++i)
            for (Transform* child : subtree[i]->transform_->children())
                subtree.push_back(child->gameObject());
        return subtree;
    };
    if (IsLive()) {
        const std::vector<GameObject*> subtree = collect();
        // Every OnDisable in the subtree comes before the first OnDestroy, so no component is torn
        // down while a relative is still enabled.
        for (GameObject* object : subtree)
            for (auto& c : object->components_)
                DisableComponent(*c);
        for (GameObject* object : subtree)
            for (auto& c : object->components_)
                if (c->awoken_) {
                    // Cleared first, so a component gets OnDestroy once at most.
                    c->awoken_ = false;
                    c->OnDestroy();
                }
    }
    // Collected again: callbacks may have added children that must not outlive their parent.
    const std::vector<GameObject*> subtree = collect();
    // The surviving parent must not keep a pointer to the freed transform.
    if (Transform* parent = root.transform_->parent_) std::erase(parent->children_, root.transform_);
    for (GameObject* object : subtree) {
        for (auto& c : object->components_) {
            routines_->StopAll(*c);
            timedCalls_->Cancel(*c);
            UnlistFromPhases(*c);
            if (c->startQueued_) std::erase(pendingStart_, c.get());
        }
    }
    for (GameObject* object : subtree) {
        // Read afresh for each object, since an earlier removal may have moved this one to another
        // slot.
        const std::size_t index = object->sceneIndex_;
        std::unique_ptr<GameObject> owned = std::move(objects_[index]);
        ObjectChanged(*owned);
        if (index + 1 != objects_.size()) {
            // The last object fills the gap: removing slot 1 of 5 moves slot 4 into 1 and updates
            // its index. This avoids shifting the list but changes its order, so the moved
            // object's type indexes go stale too.
            objects_[index] = std::move(objects_.back());
            objects_[index]->sceneIndex_ = index;
            ObjectChanged(*objects_[index]);
        }
        objects_.pop_back();
        // Freed only once the list is whole again, so lookups from its destructors never meet the
        // emptied slot.
        owned.reset();
    }
}

void Scene::RunStarts() {
    // Takes the queue away first, so components enabled by a Start wait for the next call instead
    // of extending this walk.
    std::vector<Component*> queued = std::move(pendingStart_);
    pendingStart_.clear();
    for (Component* c : queued) {
        // Switched off before it got to start (a pooled copy waits in its pool like that): it is
        // queued again when it is enabled, so no frame walks over it meanwhile.
        if (c->started_ || !c->enableCalled_) {
            c->startQueued_ = false;
            continue;
        }
        if (c->enableCalled_ && c->isActiveAndEnabled()) {
            c->startQueued_ = false;
            c->started_ = true;
            c->Start();
        } else {
            // startQueued_ stays true, matching the new entry, so EnableComponent will not add
            // another.
            pendingStart_.push_back(c);
        }
    }
}

void Scene::ListInPhases(Component& c) {
    if (!c.WantsFrameCalls()) return;
    for (int phase = 0; phase < 3; ++phase) {
        // Skips phases known to be unused and those already listed, so repeated calls are
        // harmless. With unusedPhases_ at binary 101, only the update phase is considered.
        if (c.unusedPhases_ & (1u << phase) || c.phaseIndex_[phase] != kNotListed) continue;
        c.phaseIndex_[phase] = phases_[phase].size();
        phases_[phase].push_back(&c);
    }
}

void Scene::UnlistFromPhase(Component& c, int phase) {
    const std::size_t index = c.phaseIndex_[phase];
    if (index == kNotListed) return;
    std::vector<Component*>& list = phases_[phase];
    // The last entry takes the vacated place, so removal needs no search or shift but does not
    // keep call order.
    list[index] = list.back();
    list[index]->phaseIndex_[phase] = index;
    list.pop_back();
    // Has to come last: when the component is itself the final entry, the line that updates the
    // moved index has just written to it.
    c.phaseIndex_[phase] = kNotListed;
}

void Scene::UnlistFromPhases(Component& c) {
    for (int phase = 0; phase < 3; ++phase)
        UnlistFromPhase(c, phase);
}

void Scene::RunPhase(int phase, void (Component::*method)()) {
    std::vector<Component*>& list = phases_[phase];
    std::vector<Component*> unused;
    // Components added during the walk wait for the next frame; none are removed during it.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // enableCalled_ already implies the object is active in the hierarchy.
        if (!c->started_ || !c->enableCalled_ || c->markedForDestroy_) continue;
        (c->*method)();
        if (c->unusedPhases_ & (1u << phase)) unused.push_back(c);
    }
    // Removal waits until after the walk, because swapping the last entry into the current place
    // would make the loop skip it.
    for (Component* c : unused)
        UnlistFromPhase(*c, phase);
}

template <class F>
void Scene::ForEachSystem(F&& call) {
    // Walked from a copy: a system may add another during its phase (a canvas made from a
    // system's frame call adds the UI's systems); the newcomer joins from the next phase.
    systemWalk_.clear();
    for (auto& system : systems_)
        systemWalk_.push_back(system.get());
    for (std::size_t i = 0; i < systemWalk_.size(); ++i)
        call(*systemWalk_[i]);
}

void Scene::Tick(float dt) {
    // Negative steps become zero and long stalls are cut short, which also bounds how many fixed
    // steps one frame must catch up on.
    dt = std::clamp(dt, 0.0f, Clock::kMaximumDeltaTime);
    ++clock_.frameCount;
    clock_.frameDeltaTime = dt;
    clock_.deltaTime = dt;
    clock_.time += dt;
    clock_.realtimeSinceStartup += dt;

    RunStarts();
    clock_.fixedAccumulator += dt;
    // The small allowance lets a sum that rounding left just under a full step still count. Were
    // the step 0.02, an accumulated 0.05 would run two steps and carry about 0.01 into the next
    // frame.
    while (clock_.fixedAccumulator >= Clock::kFixedDeltaTime - 1e-6f) {
        clock_.fixedAccumulator -= Clock::kFixedDeltaTime;
        clock_.inFixedStep = true;
        // Code called in a fixed step reads the fixed length as deltaTime; the frame's own value
        // is restored after the loop.
        clock_.deltaTime = Clock::kFixedDeltaTime;
        clock_.fixedTime += Clock::kFixedDeltaTime;
        RunPhase(kFixedPhase, &Component::FixedUpdate);
        ForEachSystem([](SceneSystem& system) { system.PhysicsStep(Clock::kFixedDeltaTime); });
        routines_->ResumeFixedStep();
        clock_.inFixedStep = false;
    }
    clock_.deltaTime = dt;

    ForEachSystem([](SceneSystem& system) { system.Input(); });
    // Run again so that components enabled during fixed steps or input can start before this
    // frame's Update.
    RunStarts();
    RunPhase(kUpdatePhase, &Component::Update);
    ForEachSystem([dt](SceneSystem& system) { system.AfterUpdate(dt); });
    routines_->ResumeFrame();
    timedCalls_->RunDue();
    tweens_->Update(dt);
    ForEachSystem([dt](SceneSystem& system) { system.Animate(dt); });
    RunPhase(kLatePhase, &Component::LateUpdate);
    ForEachSystem([](SceneSystem& system) { system.Draw(); });
    routines_->ResumeEndOfFrame();
    // True leaves delayed entries queued until their time.
    ProcessDestruction(true);
}

// Returns the first active, unmarked match in list order. With duplicate names that need not be
// the oldest, since removals reorder the list.
GameObject* Scene::FindByName(std::string_view name) const {
    for (const auto& object : objects_)
        if (object->activeInHierarchy_ && !object->markedForDestroy_ && object->name == name)
            return object.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& object : objects_)
        if (object->activeInHierarchy_ && !object->markedForDestroy_ && object->tag == tag)
            return object.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& object : objects_)
        if (object->activeInHierarchy_ && !object->markedForDestroy_ && object->tag == tag)
            found.push_back(object.get());
    return found;
}

// Includes inactive and marked roots; callers filter for themselves.
std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_)
        if (!object->transform_->parent()) roots.push_back(object.get());
    return roots;
}

void Scene::SendApplicationPause(bool paused) {
    // Collected before calling, because a callback may create objects and reallocate the lists
    // being walked.
    std::vector<Component*> targets;
    for (const auto& object : objects_)
        for (const auto& c : object->components_)
            if (c->isActiveAndEnabled()) targets.push_back(c.get());
    for (Component* c : targets)
        c->OnApplicationPause(paused);
}

void Scene::SendApplicationQuit() {
    std::vector<Component*> targets;
    for (const auto& object : objects_)
        for (const auto& c : object->components_)
            if (c->isActiveAndEnabled()) targets.push_back(c.get());
    for (Component* c : targets)
        c->OnApplicationQuit();
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (!original) {
        Log::Error("Instantiate of a missing template");
        return nullptr;
    }
    // A parent decides the scene, so a copy never hangs under an object of another scene. Without
    // a parent or a current scene the result is null.
    Scene* target = parent ? parent->gameObject()->scene() : Scene::Current();
    return target ? target->Instantiate(*original, parent) : nullptr;
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    if (!original) {
        Log::Error("Instantiate of a missing template");
        return nullptr;
    }
    Scene* target = parent ? parent->gameObject()->scene() : Scene::Current();
    return target ? target->Instantiate(*original, parent, position, rotation) : nullptr;
}

void Destroy(Object* object, float delay) {
    if (!object) return;
    Scene* scene = nullptr;
    // The request goes to the object's own scene, which may not be the current one. An object that
    // is neither a GameObject nor a Component is ignored.
    if (auto* go = dynamic_cast<GameObject*>(object))
        scene = go->scene();
    else if (auto* c = dynamic_cast<Component*>(object))
        scene = c->scene();
    if (scene) scene->Destroy(object, delay);
}

}  // namespace engine
