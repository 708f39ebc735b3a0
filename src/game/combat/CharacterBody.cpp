/*
 * Assembles a character from code: child objects for the pictures, then the two controllers that
 * work on them. Build goes from the root down, since each part needs its parent's transform, and
 * adds the controllers last, when the renderers they point to exist. The returned struct holds
 * plain pointers into the hierarchy and owns nothing, so it is of use only while the character
 * lives.
 */
#include "game/combat/CharacterBody.h"

#include "engine/render/Sprite.h"
#include "game/combat/AgentSpriteControll.h"
#include "game/combat/GunController.h"

namespace game {
namespace {

// Lying flat: the picture's +y is the character's forward.
const engine::Vector3 kFlat(90.0f, 0.0f, 0.0f);
// The pictures float above the floor, level with the muzzle, so a bullet never grazes the
// floor or slips under a wall's lower edge.
constexpr float kPictureHeight = 1.5f;

// Makes one child with an empty renderer; its sprite is left unset. The offset is in the flat
// picture's plane, so y runs along the character's forward: the gun's {0, 1} puts it one unit
// ahead of the centre.
engine::SpriteRenderer* Part(const char* name, engine::Transform* parent, const engine::Vector2& at,
                             int order) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition({at.x, at.y, 0.0f});
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sortingOrder = order;
    return renderer;
}

}  // namespace

CharacterBody CharacterBody::Build(engine::GameObject& root, GeneralDataManager::CharacterType agentType) {
    CharacterBody body;
    engine::GameObject* shadow = engine::GameObject::Create("Shadow", root.transform());
    // The shadow hangs on the root, not on "Sprite", so it stays just above the floor instead of
    // rising to picture height. The offset is in the root's space and turns with the character.
    shadow->transform()->SetLocalPosition({0.25f, 0.05f, -0.25f});
    shadow->transform()->SetLocalEulerAngles(kFlat);
    auto* shadowPicture = shadow->AddComponent<engine::SpriteRenderer>();
    shadowPicture->sprite = engine::Sprites::Load("Sprites/Effects/CharacterShadow");
    shadowPicture->sortingOrder = kShadowOrder;

    body.sprite = engine::GameObject::Create("Sprite", root.transform());
    body.sprite->transform()->SetLocalPosition({0.0f, kPictureHeight, 0.0f});
    body.sprite->transform()->SetLocalEulerAngles(kFlat);
    // Parts under this transform inherit its height and flat rotation, so they need only an offset
    // in the plane.
    engine::Transform* picture = body.sprite->transform();

    // A bare grouping node without a renderer; it stays at the origin of "Sprite", so the leg
    // offsets mirror each other about the body's centre line.
    engine::GameObject* legs = engine::GameObject::Create("Legs", picture);
    body.leftLeg = Part("LeftLeg", legs->transform(), {-0.62f, -0.1f}, kLegOrder);
    body.rightLeg = Part("RightLeg", legs->transform(), {0.62f, -0.1f}, kLegOrder);
    body.upperBody = Part("UpperBody", picture, {0.0f, 0.0f}, kBodyOrder);
    body.gun = Part("Gun", picture, {0.0f, 1.0f}, kGunOrder);
    body.head = Part("Head", picture, {0.0f, 0.0f}, kHeadOrder);

    // Being a child of the gun, the muzzle follows any move or turn of it, and flash and glow go
    // along.
    engine::GameObject* muzzle = engine::GameObject::Create("Muzzle", body.gun->transform());
    body.muzzle = muzzle->transform();
    body.flash = engine::GameObject::Create("Flash", body.muzzle);
    body.flash->AddComponent<engine::SpriteRenderer>()->sortingOrder = kFlashOrder;
    body.flash->SetActive(false);
    body.glow = engine::GameObject::Create("Glow", body.muzzle);
    auto* glowPicture = body.glow->AddComponent<engine::SpriteRenderer>();
    // The glow gets its picture here, while the flash renderer above is left without one.
    glowPicture->sprite = engine::Sprites::Load("Sprites/Effects/FireGlow");
    glowPicture->sortingOrder = kFlashOrder;
    body.glow->SetActive(false);

    body.animator = body.sprite->AddComponent<engine::Animator>();

    // Created before the AgentSpriteControll, which is handed a pointer to it below.
    body.gunController = root.AddComponent<GunController>();
    body.gunController->is_PlayerGun = agentType == GeneralDataManager::CharacterType::Player;
    body.gunController->spawnPoint = body.muzzle;
    body.gunController->bulletFlash = body.flash;
    body.gunController->fireGlow = body.glow;
    body.gunController->Gun = body.gun->gameObject();

    body.spriteControll = body.sprite->AddComponent<AgentSpriteControll>();
    body.spriteControll->agentType = agentType;
    body.spriteControll->upperBodySprite = body.upperBody;
    body.spriteControll->gun = body.gun;
    body.spriteControll->head = body.head;
    body.spriteControll->leftLeg = body.leftLeg;
    body.spriteControll->rightLeg = body.rightLeg;
    body.spriteControll->animator = body.animator;
    body.spriteControll->gunControll = body.gunController;
    return body;
}

}  // namespace game
