/*
 * Hands out ready-made copies of a template instead of creating one per request. CreatePool fills
 * a queue with switched-off copies under a new holder, and Get_Object rotates that queue and lets
 * Reuse place the copy and wake it. Destroying the holders takes the copies below them along.
 */
#include "game/combat/PoolManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/combat/PoolObject.h"

namespace game {

PoolManager::ObjectInstance::ObjectInstance(engine::GameObject* object)
    : gameObject(object), transform(object->transform()) {
    object->SetActive(false);
    // Looked up once here, so Reuse need not search the object on each shot.
    poolObjectScript = object->GetComponent<PoolObject>();
    hasPoolObjectComponent = static_cast<bool>(poolObjectScript);
}

void PoolManager::ObjectInstance::Reuse(const engine::Vector3& position, const engine::Quaternion& rotation) {
    engine::GameObject* object = gameObject.Get();
    if (!object) return;
    // Activation comes before OnObjectReuse, which needs the bullet that PoolObject::OnEnable
    // looks up.
    object->SetActive(true);
    transform->SetPositionAndRotation(position, rotation);
    if (hasPoolObjectComponent)
        if (PoolObject* pooled = poolObjectScript.Get()) pooled->OnObjectReuse();
}

PoolManager* PoolManager::instance() {
    if (!_instance) _instance = engine::FindObjectOfType<PoolManager>();
    return _instance.Get();
}

std::uint32_t PoolManager::KeyOf(const engine::GameObject* prefab) {
    return static_cast<std::uint32_t>(prefab->GetInstanceID());
}

void PoolManager::CreatePool(const engine::GameObject* prefab, int poolSize, engine::Transform* parent) {
    if (!prefab) return;
    const std::uint32_t key = KeyOf(prefab);
    // The first call for a template wins: asking for 50 and later for 100 with another parent
    // leaves 50 copies with the first owner.
    if (poolDictionary.contains(key)) return;
    std::deque<ObjectInstance>& queue = poolDictionary[key];
    engine::GameObject* holder = engine::GameObject::Create(prefab->name + " pool");
    _holders.emplace_back(holder);
    engine::GameObject* shooter = parent ? parent->gameObject() : gameObject();
    for (int i = 0; i < poolSize; ++i) {
        engine::GameObject* copy = engine::Instantiate(prefab, holder->transform());
        if (auto* pooled = copy->GetComponent<PoolObject>()) pooled->owner = shooter;
        queue.emplace_back(copy);
    }
}

void PoolManager::OnDestroy() {
    for (const auto& holder : _holders)
        if (holder) engine::Destroy(holder.Get());
    _holders.clear();
}

engine::GameObject* PoolManager::Get_Object(const engine::GameObject* prefab, const engine::Vector3& position,
                                            const engine::Quaternion& rotation) {
    if (!prefab) return nullptr;
    const std::uint32_t key = KeyOf(prefab);
    // A template without a pool gets 100 copies owned by the manager's own object.
    if (!poolDictionary.contains(key)) CreatePool(prefab, 100, transform());
    std::deque<ObjectInstance>& queue = poolDictionary[key];
    // Copies die with their shooter; a queue whose copies are all gone has nothing to give.
    for (std::size_t tries = queue.size(); tries > 0; --tries) {
        // Taken by value, because pop_front destroys the front element. A dead entry is not put
        // back, so with three entries and the first one dead, the second is handed out and two
        // remain.
        ObjectInstance instance = queue.front();
        queue.pop_front();
        if (!instance.gameObject) continue;
        queue.push_back(instance);
        queue.back().Reuse(position, rotation);
        return instance.gameObject.Get();
    }
    engine::Log::Warning("pool of ", prefab->name, " has no live objects");
    return nullptr;
}

}  // namespace game
