#pragma once
// Makes a character look like itself: picks the body animation by the size of its gun, puts
// up its own head, legs and gun, and after every animation step swaps the shared upper-body
// picture for the same-named one of the character's own sheet.
#include <map>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "game/core/GeneralDataManager.h"
#include "game/core/GunInventoryItem.h"

namespace game {

class GunController;

class AgentSpriteControll : public engine::ComponentOf<AgentSpriteControll> {
  public:
    GeneralDataManager::CharacterType agentType = GeneralDataManager::CharacterType::Player;
    engine::Ref<engine::SpriteRenderer> upperBodySprite;
    engine::Ref<engine::SpriteRenderer> gun;
    engine::Ref<engine::SpriteRenderer> head;
    engine::Ref<engine::SpriteRenderer> leftLeg;
    engine::Ref<engine::SpriteRenderer> rightLeg;
    engine::Ref<engine::Animator> animator;
    std::map<std::string, engine::SpriteRef, std::less<>> sprites;
    engine::Ref<GunController> gunControll;
    engine::SpriteRef legSprite;

    static constexpr const char* kSmallGunController = "Animations/SmallGun/SmallGun";
    static constexpr const char* kBigGunController = "Animations/BigGun/BigGun";
    static constexpr const char* kBowController = "Animations/Bow/BowAnimator";
    // Where a bow's picture sits along the gun: the left hand.
    static constexpr float kBowGrip = 0.95f;

    // The body controller and sheet for a gun size.
    static const char* Body_Controller(GunInventoryItem::GunSizeType size);
    static const char* Sheet_Name(GunInventoryItem::GunSizeType size);
    // "Player/<hero>", "Enemy/<enemy type name>", or "Player/Viktor" when the kind is unknown.
    std::string Character_Folder() const;

    // Puts up every picture for the gun and character now (the start routine calls it once
    // the level build has set the records).
    void Set_Up_Sprites();

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    engine::Routine Set_Up_At_End_Of_Frame();
    std::string Character_Name() const;
};

}  // namespace game
