/*
 * Builds the mine, the health kit, the coin and the coin's text as templates. RegisterAll hands
 * one builder for each path to the resources, and a builder fills the root it is given with
 * pictures, a trigger volume, an animator and the controller that ties them together. The mine and
 * the coin also load another template, the burst and the text, so those paths must be registered
 * before their builders run.
 */
#include "game/combat/PickupTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/CameraZoomTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/CoinCollectionController.h"
#include "game/combat/CombatTemplates.h"
#include "game/combat/HealthKitController.h"
#include "game/combat/MineController.h"
#include "game/combat/WorldText.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// Position and angles are local to the parent. The renderer is returned so that a builder can go
// on to change its colour or scale.
engine::SpriteRenderer* AddPicture(GameObject& parent, const char* name, const char* picture,
                                   const Vector3& at, const Vector3& angles, int order) {
    GameObject* object = GameObject::Create(name, parent.transform());
    object->transform()->SetLocalPosition(at);
    object->transform()->SetLocalEulerAngles(angles);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::Sprites::Load(picture);
    renderer->sortingOrder = order;
    return renderer;
}

engine::Animator* AddAnimator(GameObject& object, const char* controller) {
    auto* animator = object.AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Load(controller));
    return animator;
}

// As a trigger the sphere reports who is inside it without blocking their way.
void AddTrigger(GameObject& object, float radius) {
    auto* volume = object.AddComponent<engine::SphereCollider>();
    volume->radius = radius;
    volume->isTrigger = true;
}

// The radius of 1.5 is how close a character must come to set the mine off; the blast's reach is
// MineController's own. The player reference is not set here: whoever places the mine has to fill
// it in, or the mine never arms.
void BuildMine(GameObject& root) {
    AddPicture(root, "Sprite", "Sprites/Pickup/Mine", Vector3(0.0f), Vector3(0.0f),
               PickupTemplates::kFloorItemOrder);
    AddTrigger(root, 1.5f);
    auto* mine = root.AddComponent<MineController>();
    mine->animator = AddAnimator(root, "Animations/Mine/Mine");
    // A mine goes off with the same burst as an enemy.
    mine->mineBlast = engine::Resources::Load(PickupTemplates::kMineBlastPath);
}

void BuildHealthKit(GameObject& root) {
    auto* light = AddPicture(root, "Light", "Sprites/Pickup/HealthKitLight", Vector3(0.0f), Vector3(0.0f),
                             PickupTemplates::kLightOrder);
    light->color.a = 0.85f;
    // Local -z points up once the kit lies flat, so -0.1 puts the case just above its light.
    AddPicture(root, "Sprite", "Sprites/Pickup/HealthKit", Vector3(0.0f, 0.0f, -0.1f), Vector3(0.0f),
               PickupTemplates::kFloorItemOrder);
    GameObject* bar = GameObject::Create("HealthBar", root.transform());
    bar->transform()->SetLocalPosition({-2.0f, 2.6f, -0.5f});
    AddPicture(*bar, "Back", "Sprites/Pickup/HealthKitBarBack", Vector3(0.0f), Vector3(0.0f),
               PickupTemplates::kOverlayOrder);
    // The fill starts at zero width, so the bar is empty when first shown. It sorts one above the
    // back, 10 over 9, and would otherwise compete with it for the same place.
    AddPicture(*bar, "Fill", "Sprites/Pickup/HealthKitBarFill", Vector3(0.08f, 0.0f, -0.01f), Vector3(0.0f),
               PickupTemplates::kOverlayOrder + 1)
        ->transform()
        ->SetLocalScale({0.0f, 1.0f, 1.0f});
    bar->SetActive(false);

    auto* volume = root.AddComponent<engine::BoxCollider>();
    // The 6 runs along local z, which is the world's height when the kit lies flat.
    volume->size = {4.5f, 4.5f, 6.0f};
    volume->isTrigger = true;
    auto* zoom = root.AddComponent<engine::CameraZoomTrigger>();
    // Same footprint as the trigger volume. Change both together, or the zoom and the healing will
    // begin at different edges.
    zoom->zoneSize = {4.5f, 4.5f};
    zoom->zoomSize = PickupTemplates::kHealZoomSize;
    zoom->zoomDuration = 0.5f;

    engine::Animator* animator = AddAnimator(root, "Animations/HealthKit/HealthKit");
    // It runs only while the hero stands in the kit.
    animator->SetEnabled(false);
    auto* kit = root.AddComponent<HealthKitController>();
    kit->animator = animator;
    kit->healthUpgradeBar = bar;
    // What the controller gets as its light is the "Light" picture's object, not a light source.
    kit->pointLight = light->gameObject();
}

// The renderer gets no sprite here; WorldText receives the renderer together with the text colour.
void BuildCoinText(GameObject& root) {
    auto* picture = root.AddComponent<engine::SpriteRenderer>();
    picture->sortingOrder = PickupTemplates::kTextOrder;
    auto* label = root.AddComponent<WorldText>();
    label->textColor = engine::Color(1.0f, 0.86f, 0.25f, 1.0f);
    label->spriteRenderer = picture;
}

// How far below a coin its volume reaches (plus a unit above it).
constexpr float kCoinReach = 8.0f;

void BuildCoin(GameObject& root) {
    AddPicture(root, "Sprite", "Sprites/Pickup/Coin", Vector3(0.0f, 0.0f, -0.2f), Vector3(0.0f),
               PickupTemplates::kFloorItemOrder);
    // A coin hangs well above the floor where its enemy fell, over the characters; lying flat,
    // its depth is the world's height, so the volume reaches down to the hero on the floor.
    auto* volume = root.AddComponent<engine::BoxCollider>();
    volume->size = {3.0f, 3.0f, kCoinReach};
    // The centre is 8 / 2 - 1 = 3 and half the depth is 4, so the volume spans local z from -1 to
    // 7: 1 above the coin and 7 below it.
    volume->center = {0.0f, 0.0f, kCoinReach / 2.0f - 1.0f};
    volume->isTrigger = true;
    auto* coin = root.AddComponent<CoinCollectionController>();
    coin->animator = AddAnimator(root, "Animations/Coin/Coin");
    coin->coinTextObj = engine::Resources::Load(PickupTemplates::kCoinTextPath);
}

}  // namespace

// The mine's path stands for the whole set, because it is registered together with the others. The
// combat templates go first and the coin's text precedes the coin, which loads it.
void PickupTemplates::RegisterAll() {
    if (engine::Resources::HasTemplate(kMinePath)) return;
    CombatTemplates::RegisterAll();
    engine::Resources::RegisterTemplate(kMinePath, BuildMine);
    engine::Resources::RegisterTemplate(kHealthKitPath, BuildHealthKit);
    engine::Resources::RegisterTemplate(kCoinTextPath, BuildCoinText);
    engine::Resources::RegisterTemplate(kCoinPath, BuildCoin);
}

}  // namespace game
