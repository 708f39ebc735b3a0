#include "game/combat/EnemyTemplates.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/BlockCharecterCollider.h"
#include "game/combat/CharacterBody.h"
#include "game/combat/CombatTemplates.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyAttackAndDefence.h"
#include "game/combat/EnemyEnemyCollision.h"
#include "game/combat/EnemyMovementController.h"
#include "game/combat/EnemyPatroling.h"
#include "game/combat/EnemyVision.h"
#include "game/combat/GunController.h"
#include "game/combat/HitEffect.h"
#include "game/combat/PoolManager.h"
#include "game/combat/RobotVehicleSpriteControll.h"
#include "game/combat/TuningRecords.h"
#include "game/combat/VisionCone.h"
#include "game/level/LevelLayers.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Resources;
using engine::Vector3;

const Vector3 kFlat(90.0f, 0.0f, 0.0f);
// The body stands on the floor (its foot just above it, so it never rubs the floor boxes).
constexpr float kBodyRadius = 1.3f;
constexpr float kBodyHeight = 4.0f;
const Vector3 kBodyCentre(0.0f, 2.05f, 0.0f);
// Other enemies bump into this; a little wider than the body so that they turn apart before
// they push each other round.
constexpr float kBlockerRadius = 1.6f;
constexpr float kBumpRadius = 2.2f;
// The eye sits low so the drawn cone lies under the character pictures and its rays meet
// crates as well as walls.
const Vector3 kEye(0.0f, 1.0f, 0.0f);
constexpr float kRobotScale = 0.6f;
const engine::Color kConeNear(1.0f, 0.86f, 0.25f, 0.34f);
const engine::Color kConeFar(1.0f, 0.55f, 0.2f, 0.16f);

engine::LayerMask ConeObstacles() {
    return engine::LayerBit(LevelLayers::kWall) | engine::LayerBit(LevelLayers::kCover);
}

// The gun a fresh template holds, so that a copy placed without a level build still fights.
void Default_Gun(GunController& gun) {
    if (auto record = TuningRecords::Gun(EnemyTemplates::kDefaultGun)) gun.gunInventoryItem = record->item;
    gun.is_PlayerGun = false;
}

// What every enemy carries whatever it looks like. Returns the body capsule.
engine::CapsuleCollider* Add_Enemy_Parts(GameObject& root, const char* name, GunController* gun,
                                         engine::Animator* animator,
                                         const std::vector<engine::SpriteRenderer*>& flashParts, bool aim) {
    root.name = name;
    root.tag = "Enemy";
    root.layer = LevelLayers::kEnemy;

    auto* capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule->radius = kBodyRadius;
    capsule->height = kBodyHeight;
    capsule->center = kBodyCentre;
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->mass = 50.0f;
    body->freezeRotation = true;
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->radius = 1.2f;
    agent->SetAcceleration(40.0f);
    agent->SetStoppingDistance(0.1f);

    GameObject* eye = GameObject::Create("Eye", root.transform());
    eye->transform()->SetLocalPosition(kEye);

    GameObject* blocker = GameObject::Create("Blocker", root.transform());
    blocker->tag = "EnemyCollisionBlocker";
    blocker->layer = LevelLayers::kEnemyBlocker;
    auto* blockerCapsule = blocker->AddComponent<engine::CapsuleCollider>();
    blockerCapsule->radius = kBlockerRadius;
    blockerCapsule->height = kBodyHeight;
    blockerCapsule->center = kBodyCentre;
    auto* block = root.AddComponent<BlockCharecterCollider>();
    block->player = capsule;
    block->blocker = blockerCapsule;

    GameObject* bump = GameObject::Create("EnemyCollision", root.transform());
    bump->layer = LevelLayers::kEnemy;
    auto* bumpVolume = bump->AddComponent<engine::SphereCollider>();
    bumpVolume->isTrigger = true;
    bumpVolume->radius = kBumpRadius;
    bumpVolume->center = kBodyCentre;
    // A collider without a body of its own stays static even while its parent moves, and two
    // static colliders never meet: the kinematic body makes the volume meet the other
    // enemies' blockers.
    bump->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    bump->AddComponent<EnemyEnemyCollision>();

    root.AddComponent<Enemy>();
    root.AddComponent<EnemyPatroling>();
    root.AddComponent<EnemyVision>()->eye = eye->transform();
    root.AddComponent<PoolManager>();
    auto* attack = root.AddComponent<EnemyAttackAndDefence>();
    attack->gunController = gun;
    auto* anim = root.AddComponent<EnemyMovementController>();
    anim->animator = animator;
    anim->is_Play_Aim_Animation = aim;
    for (engine::SpriteRenderer* part : flashParts)
        anim->hitEffects.emplace_back(part->gameObject()->AddComponent<HitEffect>());
    return capsule;
}

void Register_Soldier(const char* path, const char* name, bool aim) {
    Resources::RegisterTemplate(path, [name, aim](GameObject& root) {
        const CharacterBody body = CharacterBody::Build(root, GeneralDataManager::CharacterType::Enemy);
        Default_Gun(*body.gunController);
        Add_Enemy_Parts(root, name, body.gunController, body.animator,
                        {body.upperBody, body.head, body.leftLeg, body.rightLeg, body.gun}, aim);
    });
}

engine::SpriteRenderer* Flat_Part(const char* name, engine::Transform* parent, const std::string& picture,
                                  int order) {
    GameObject* object = GameObject::Create(name, parent);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::Sprites::Load(picture);
    renderer->sortingOrder = order;
    return renderer;
}

void Register_Robot_Vehicle() {
    Resources::RegisterTemplate(EnemyTemplates::kRobotVehiclePath, [](GameObject& root) {
        const std::string sheet = "Sprites/RobotVehicle/RobotVehicle1/";
        GameObject* shadow = GameObject::Create("Shadow", root.transform());
        shadow->transform()->SetLocalPosition({0.3f, 0.05f, -0.3f});
        shadow->transform()->SetLocalEulerAngles(kFlat);
        shadow->transform()->SetLocalScale(Vector3(1.6f));
        Flat_Part("Picture", shadow->transform(), "Sprites/Effects/CharacterShadow",
                  CharacterBody::kShadowOrder);

        GameObject* picture = GameObject::Create("Sprite", root.transform());
        picture->transform()->SetLocalPosition({0.0f, 1.5f, 0.0f});
        picture->transform()->SetLocalEulerAngles(kFlat);
        picture->transform()->SetLocalScale(Vector3(kRobotScale));
        engine::SpriteRenderer* wheel =
            Flat_Part("Wheel", picture->transform(), sheet + "Wheel1", CharacterBody::kLegOrder);
        engine::SpriteRenderer* hull =
            Flat_Part("Body", picture->transform(), sheet + "Body", CharacterBody::kBodyOrder);
        auto* animator = picture->AddComponent<engine::Animator>();
        animator->SetController(engine::AnimatorController::Load("Animations/RobotVehicle/RobotVehicle"));
        auto* looks = picture->AddComponent<RobotVehicleSpriteControll>();
        looks->upperBodySprite = hull;
        looks->wheelSprite = wheel;

        // The cannon's mouth: bullets leave from the front edge of the hull.
        GameObject* mount = GameObject::Create("Gun", hull->transform());
        mount->transform()->SetLocalPosition({0.0f, 2.6f, 0.0f});
        GameObject* muzzle = GameObject::Create("Muzzle", mount->transform());
        GameObject* flash = GameObject::Create("Flash", muzzle->transform());
        flash->AddComponent<engine::SpriteRenderer>()->sortingOrder = CharacterBody::kFlashOrder;
        flash->SetActive(false);
        GameObject* glow = GameObject::Create("Glow", muzzle->transform());
        Flat_Part("Picture", glow->transform(), "Sprites/Effects/FireGlow", CharacterBody::kFlashOrder);
        glow->SetActive(false);

        auto* gun = root.AddComponent<GunController>();
        gun->spawnPoint = muzzle->transform();
        gun->bulletFlash = flash;
        gun->fireGlow = glow;
        Default_Gun(*gun);
        Add_Enemy_Parts(root, "RobotVehicle", gun, animator, {hull, wheel}, false);
    });
}

void Register_Vision_Cone() {
    Resources::RegisterTemplate(EnemyTemplates::kVisionConePath, [](GameObject& root) {
        root.name = "VisionCone";
        auto* cone = root.AddComponent<VisionCone>();
        cone->show_two_levels = true;
        cone->cone_material = kConeNear;
        cone->cone_far_material = kConeFar;
        cone->obstacle_mask = ConeObstacles();
        cone->sort_order = CharacterBody::kShadowOrder;
    });
}

}  // namespace

void EnemyTemplates::RegisterAll() {
    LevelLayers::Register_Names();
    CombatTemplates::RegisterAll();
    // The layer rules belong to the current scene's physics, so they are set for every scene
    // that asks, also when the templates are registered already.
    // Enemies glide over the floor; only walls, cover and other characters stop them.
    engine::Physics::IgnoreLayerCollision(LevelLayers::kEnemy, LevelLayers::kFloor);
    // The blocker ring is wider than the body: a bullet stopped on it would never reach the
    // body that takes the hit.
    engine::Physics::IgnoreLayerCollision(LevelLayers::kBullet, LevelLayers::kEnemyBlocker);
    if (Resources::HasTemplate(kGuardianPath)) return;
    Register_Soldier(kGuardianPath, "Guardian", true);
    Register_Soldier(kReRizezPath, "Re-Rizez", true);
    Register_Soldier(kHydraPath, "Hydra", false);
    Register_Robot_Vehicle();
    Register_Vision_Cone();
}

}  // namespace game
