/*
 * Creates scene objects and passes structural changes and searches on to a Scene. Creation,
 * attaching and activation use the scene tied to the object or its parent, while the static
 * searches use the current scene and find nothing when there is none. Messages are the exception:
 * they go straight to the object's own components.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string objectName, Scene* scene) : scene_(scene) {
    name = std::move(objectName);
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string objectName, Transform* parent) {
    // A parent decides the scene; the creation target matters only for top-level objects.
    Scene* target = parent ? parent->gameObject()->scene() : Scene::CreationTarget();
    if (!target) {
        Log::Error("GameObject::Create('", objectName, "') with no scene");
        return nullptr;
    }
    return target->CreateObject(std::move(objectName), parent);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    scene_->Attach(*this, std::move(component));
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    const Transform* parent = transform_->parent();
    // The object's own flag is not enough: under an inactive parent it stays inactive in the
    // hierarchy, so the parent's state goes along.
    scene_->RefreshActive(*this, !parent || parent->gameObject()->activeInHierarchy());
}

void GameObject::SendMessage(std::string_view method) {
    // Copied first: a handler may add components.
    std::vector<Component*> targets;
    for (const auto& c : components_)
        targets.push_back(c.get());
    // The mark is read just before each call, so a component that an earlier handler marked for
    // destruction is skipped.
    for (Component* c : targets)
        if (!c->markedForDestroy_) c->CallMethod(method);
}

GameObject* GameObject::Find(std::string_view objectName) {
    Scene* scene = Scene::Current();
    return scene ? scene->FindByName(objectName) : nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
    Scene* scene = Scene::Current();
    return scene ? scene->FindWithTag(t) : nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
    Scene* scene = Scene::Current();
    return scene ? scene->FindAllWithTag(t) : std::vector<GameObject*>{};
}

}  // namespace engine
