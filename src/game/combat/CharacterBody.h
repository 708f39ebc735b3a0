#pragma once
// Builds the picture hierarchy every character template shares, under the character's root:
//   root → "Shadow" (flat), "Sprite" (flat, carries the body Animator) →
//          "Legs/LeftLeg", "Legs/RightLeg", "UpperBody", "Gun" → "Muzzle" → "Flash", "Glow", "Head".
// The pictures themselves are put up when the character starts (AgentSpriteControll for
// heroes and enemies), so one template serves every hero or every enemy type.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GeneralDataManager.h"

namespace game {

class GunController;
class AgentSpriteControll;

struct CharacterBody {
    // Draw order of the parts, bottom to top.
    static constexpr int kShadowOrder = 3;
    static constexpr int kLegOrder = 4;
    static constexpr int kBodyOrder = 5;
    static constexpr int kGunOrder = 6;
    static constexpr int kHeadOrder = 7;
    static constexpr int kFlashOrder = 8;

    engine::GameObject* sprite = nullptr;  // the flat "Sprite" child
    engine::Animator* animator = nullptr;  // on `sprite`; controller set at start by gun size
    engine::SpriteRenderer* upperBody = nullptr;
    engine::SpriteRenderer* gun = nullptr;
    engine::SpriteRenderer* head = nullptr;
    engine::SpriteRenderer* leftLeg = nullptr;
    engine::SpriteRenderer* rightLeg = nullptr;
    engine::Transform* muzzle = nullptr;            // child of "Gun"; bullets start here
    engine::GameObject* flash = nullptr;            // muzzle flash, hidden
    engine::GameObject* glow = nullptr;             // muzzle glow, hidden
    GunController* gunController = nullptr;         // on root
    AgentSpriteControll* spriteControll = nullptr;  // on `sprite`

    // Adds the hierarchy under `root`, a GunController on root (a hero's gun loads the chosen
    // gun; an enemy's takes the record its builder sets) and an AgentSpriteControll on
    // "Sprite", all wired to each other.
    static CharacterBody Build(engine::GameObject& root, GeneralDataManager::CharacterType agentType);
};

}  // namespace game
