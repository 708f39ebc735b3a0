/*
 * Dresses a character according to its gun size and name. Start finds the gun controller and
 * defers the setup to the end of the frame; the setup then picks the body animation, loads the
 * character's own pictures and indexes its upper-body sheet by picture name. From then on
 * LateUpdate uses that index to replace whatever picture the animation has put on the body.
 */
#include "game/combat/AgentSpriteControll.h"

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "game/combat/Enemy.h"
#include "game/combat/GunController.h"
#include "game/combat/PlayerController.h"

namespace game {

const char* AgentSpriteControll::Body_Controller(GunInventoryItem::GunSizeType size) {
    // Only Small is told apart, so a bow gets the big-gun body here and the LG_Aim sheet below.
    return size == GunInventoryItem::GunSizeType::Small ? kSmallGunController : kBigGunController;
}

const char* AgentSpriteControll::Sheet_Name(GunInventoryItem::GunSizeType size) {
    return size == GunInventoryItem::GunSizeType::Small ? "SG_Aim" : "LG_Aim";
}

void AgentSpriteControll::Start() {
    // A controller assigned beforehand is kept; the parents are searched only when there is none.
    if (!gunControll) gunControll = gameObject()->GetComponentInParent<GunController>();
    StartCoroutine(Set_Up_At_End_Of_Frame());
}

engine::Routine AgentSpriteControll::Set_Up_At_End_Of_Frame() {
    // The level build sets the gun and tuning records in the frame the character appears.
    co_await engine::WaitForEndOfFrame();
    Set_Up_Sprites();
}

// Falls back to the fixed name when the expected parent component is missing or an enemy has no
// info yet.
std::string AgentSpriteControll::Character_Name() const {
    switch (agentType) {
        case GeneralDataManager::CharacterType::Player:
            if (const auto* player = gameObject()->GetComponentInParent<PlayerController>())
                return player->playerInfo.playerName;
            break;
        case GeneralDataManager::CharacterType::Enemy:
            if (const auto* enemy = gameObject()->GetComponentInParent<Enemy>(); enemy && enemy->enemyInfo)
                return enemy->enemyInfo->enemyName;
            break;
    }
    return "Viktor";
}

std::string AgentSpriteControll::Character_Folder() const {
    const char* kind = agentType == GeneralDataManager::CharacterType::Enemy ? "Enemy" : "Player";
    return std::string(kind) + "/" + Character_Name();
}

void AgentSpriteControll::Set_Up_Sprites() {
    const GunController* gunController = gunControll.Get();
    // Without a gun controller the character is set up as if it held a small gun, and the gun
    // picture is left alone.
    const GunInventoryItem::GunSizeType size =
        gunController ? gunController->GetGunSizeType() : GunInventoryItem::GunSizeType::Small;
    if (engine::Animator* body = animator.Get())
        body->SetController(engine::AnimatorController::Load(Body_Controller(size)));
    engine::SpriteRenderer* gunPicture = gun.Get();
    if (size == GunInventoryItem::GunSizeType::Bow && gunPicture) {
        // The bow is held in the left hand, along the gun from the grip, and draws by itself.
        engine::GameObject* bow = engine::GameObject::Create("Bow", gunPicture->transform());
        bow->transform()->SetLocalPosition({0.0f, kBowGrip, 0.0f});
        auto* bowPicture = bow->AddComponent<engine::SpriteRenderer>();
        bowPicture->sortingOrder = gunPicture->sortingOrder;
        bow->AddComponent<engine::Animator>()->SetController(
            engine::AnimatorController::Load(kBowController));
        gunPicture->sprite = nullptr;
        // From here the member and the local both mean the bow's renderer, so the gun sprite set
        // further down lands on the bow and not on the emptied original.
        gun = bowPicture;
        gunPicture = bowPicture;
    }
    const std::string folder = "Sprites/" + Character_Folder();
    if (engine::SpriteRenderer* face = head.Get()) face->sprite = engine::Sprites::Load(folder + "/Head");
    legSprite = engine::Sprites::Load(folder + "/Leg");
    if (engine::SpriteRenderer* leg = leftLeg.Get()) leg->sprite = legSprite;
    if (engine::SpriteRenderer* leg = rightLeg.Get()) leg->sprite = legSprite;
    if (gunPicture && gunController) gunPicture->sprite = gunController->gunSprite;
    const std::string sheet = Sheet_Name(size);
    // Cleared first so that pictures of a previous sheet can't be matched by name.
    sprites.clear();
    for (const engine::SpriteRef& picture : engine::Sprites::LoadAll(folder + "/" + sheet))
        sprites[picture->name] = picture;
    // The first two letters of the sheet select the idle picture: "SG_Aim" gives "SG_Idle" and
    // "LG_Aim" gives "LG_Idle".
    if (engine::SpriteRenderer* body = upperBodySprite.Get())
        if (auto it = sprites.find(sheet.substr(0, 2) + "_Idle"); it != sprites.end())
            body->sprite = it->second;
}

void AgentSpriteControll::LateUpdate() {
    // Until the setup has run there is nothing to swap in.
    if (sprites.empty()) return;
    engine::SpriteRenderer* body = upperBodySprite.Get();
    if (!body || !body->sprite) return;
    // The replacement has the same name, so repeating the swap changes nothing. A picture the
    // sheet lacks stays as the animation set it.
    if (auto it = sprites.find(body->sprite->name); it != sprites.end()) body->sprite = it->second;
}

}  // namespace game
