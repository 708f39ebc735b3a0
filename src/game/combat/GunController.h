#pragma once
// One character's gun: its catalogue record and persisted upgrade record, the muzzle, the
// flash and glow pictures and the bullet template. The firing itself is FireGun's.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/GameData.h"
#include "game/core/GunInventoryItem.h"

namespace game {

class GunController : public engine::ComponentOf<GunController> {
  public:
    GunInventoryItem gunInventoryItem;
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::GameObject> bulletFlash;
    engine::Ref<engine::GameObject> fireGlow;
    engine::Ref<engine::GameObject> bullet;
    engine::SpriteRef gunSprite;
    float firerate = 0.95f;
    float minFireRate = 0.95f;
    engine::Ref<engine::GameObject> Gun;
    bool is_PlayerGun = true;
    GunProperties gunProperties;

    static constexpr float kFlashTime = 0.04f;
    static constexpr float kGlowTime = 0.1f;

    // Seconds between shots for a fire-rate value.
    static float Fire_Interval(float value);

    GunInventoryItem::Type Get_Gun_Type() const { return gunInventoryItem.type; }
    float Get_Gun_Firerate() const { return firerate; }
    float Get_Gun_Damage() const { return gunProperties.damage.currentValue; }
    float Get_Gun_Min_Damage() const { return gunProperties.damage.min; }
    float Get_Gun_Accuracy() const { return gunProperties.accuracy.currentValue; }
    float Get_Gun_Min_Accuracy() const { return gunProperties.accuracy.min; }
    float Get_Gun_Min_Firerate() const { return minFireRate; }
    int Get_Gun_Range() const { return gunInventoryItem.range; }
    engine::GameObject* Get_Gun_Bullet() const { return bullet.Get(); }
    const engine::SpriteRef& Get_Gun_Sprite() const { return gunSprite; }
    engine::Transform* Get_Bullet_Spawn_Point() const { return spawnPoint.Get(); }
    const GunInventoryItem& GetGunInventoryItem() const { return gunInventoryItem; }
    GunInventoryItem::GunSizeType GetGunSizeType() const { return gunInventoryItem.gunSize; }

    void Bullet_Flash();
    void Fire_Glow(const engine::Color& color);
    void Bow_Animation();
    // Takes this gun's pictures, bullet and cadence from the record it holds now; runs at
    // start, and again whenever the level build hands an enemy another gun record.
    void Apply_Gun_Record();

    const engine::MethodTable* Methods() const override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    void Hide_Flash();
    void Hide_Glow();
    void Place_Muzzle();
};

}  // namespace game
