#pragma once
// Bullet pools keyed by template; every character template carries its own manager, so no
// two shooters share a pool. Each queue is a ring: Get_Object hands out the oldest copy and
// puts it straight back at the tail, so a pool of 50 reuses its first bullet on the 51st shot
// even while that bullet still flies.
//
// The copies are not children of the shooter: a flying bullet under a character would be
// carried and swung round whenever the character walks or turns. They sit in a holder at the
// top of the scene instead, each knowing its owner (PoolObject.owner, the `parent` given to
// CreatePool, which is how a hit finds who fired), and the holders go when the manager does,
// so a character's bullets still die with it.
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class PoolObject;

class PoolManager : public engine::ComponentOf<PoolManager> {
  public:
    struct ObjectInstance {
        engine::Ref<engine::GameObject> gameObject;
        engine::Ref<engine::Transform> transform;
        bool hasPoolObjectComponent = false;
        engine::Ref<PoolObject> poolObjectScript;

        explicit ObjectInstance(engine::GameObject* object);
        void Reuse(const engine::Vector3& position, const engine::Quaternion& rotation);
    };

    std::unordered_map<std::uint32_t, std::deque<ObjectInstance>> poolDictionary;

    // The scene's pool manager, found on first use (and again once the found one is gone).
    static PoolManager* instance();

    void CreatePool(const engine::GameObject* prefab, int poolSize, engine::Transform* parent);
    // nullptr only when the template is missing or its whole pool has been destroyed.
    engine::GameObject* Get_Object(const engine::GameObject* prefab, const engine::Vector3& position,
                                   const engine::Quaternion& rotation);

    // A template's identity as the pool keys it.
    static std::uint32_t KeyOf(const engine::GameObject* prefab);

  protected:
    void OnDestroy() override;
    bool WantsFrameCalls() const override { return false; }

  private:
    static inline engine::Ref<PoolManager> _instance;
    std::vector<engine::Ref<engine::GameObject>> _holders;
};

}  // namespace game
