/*
 * Registers builders that assemble the fight's objects in code, keyed by resource path.
 * RegisterAll sets the layer rules and, the first time, runs the Register_ helpers, which hand
 * Resources a lambda that fills in a root object. Builders reach each other by path through
 * Resources::Load: a bullet loads its smoke puff, the hero its death burst and blood mark. The
 * hero's template doubles as the sign that the whole set is registered, so it has to be registered
 * last.
 */
#include "game/combat/CombatTemplates.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/BillboardHealthBar.h"
#include "game/combat/BulletController.h"
#include "game/combat/CharacterBody.h"
#include "game/combat/DamageEffectController.h"
#include "game/combat/GeneralAnimEvents.h"
#include "game/combat/GunController.h"
#include "game/combat/HitEffect.h"
#include "game/combat/PlayerAttackAndDefence.h"
#include "game/combat/PlayerController.h"
#include "game/combat/PlayerMovemetAnimControll.h"
#include "game/combat/PoolManager.h"
#include "game/combat/PoolObject.h"
#include "game/combat/VisionTarget.h"
#include "game/core/SoundManager.h"
#include "game/level/LevelEffectTemplates.h"
#include "game/level/LevelLayers.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Resources;
using engine::Vector3;

const Vector3 kFlat(90.0f, 0.0f, 0.0f);
// Below CharacterBody's orders, which start at 3, so marks on the floor are drawn under shadows
// and characters.
constexpr int kFloorMarkOrder = 1;
// One above the muzzle flash at 8, so bursts and health bars cover the characters.
constexpr int kEffectOrder = 9;
constexpr float kCharacterRadius = 1.3f;
constexpr float kCharacterHeight = 4.0f;

// Adds and fills a renderer but sets no rotation: an object that must lie flat needs kFlat set by
// its builder or a rotation from whoever places it.
engine::SpriteRenderer* Flat_Picture(GameObject& object, const std::string& picture, int order) {
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::Sprites::Load(picture);
    renderer->sortingOrder = order;
    return renderer;
}

// The white flash material every character picture copies.
std::shared_ptr<const engine::Material> Hit_Material() {
    // Built on the first call and then shared. It is handed out as const, so no part can change
    // the blend for the others.
    static const auto material = [] {
        auto made = std::make_shared<engine::Material>();
        made->name = "HitEffect";
        made->SetFloat(HitEffect::kBlend, 0.0f);
        return made;
    }();
    return material;
}

// Turns one bullet name into one template. "PistolBullet" for the hero becomes
// "Prefab/Bullet/Player/PistolBullet" with the picture "Sprites/Bullet/Player/PistolBullet", so
// template and picture must share the name.
void Register_Bullet(const std::string& folder, std::string_view name, bool player) {
    const std::string bulletName(name);
    Resources::RegisterTemplate(
        (player ? CombatTemplates::kPlayerBulletFolder : CombatTemplates::kEnemyBulletFolder) + bulletName,
        [folder, bulletName](GameObject& root) {
            root.name = bulletName;
            // The layer does real work although there is no collider: the sweep takes its
            // collision mask from it.
            root.tag = "Bullet";
            // No collider or body: the bullet sweeps its own path each step (BulletController).
            root.layer = LevelLayers::kBullet;
            auto* bullet = root.AddComponent<BulletController>();
            bullet->fog = Resources::Load(CombatTemplates::kSmokePuffPath);
            root.AddComponent<PoolObject>();
            // The picture sits on a child so that it can lie flat while the root's forward stays
            // the flight direction.
            GameObject* picture = GameObject::Create("Sprite", root.transform());
            picture->transform()->SetLocalEulerAngles(kFlat);
            Flat_Picture(*picture, folder + bulletName, CharacterBody::kFlashOrder);
        });
}

void Register_Effects() {
    Resources::RegisterTemplate(CombatTemplates::kBloodMarkPath, [](GameObject& root) {
        root.name = "BloodMark";
        Flat_Picture(root, "Sprites/Effects/Blood1", kFloorMarkOrder);
    });
    Resources::RegisterTemplate("Prefab/Effects/EnemyBlastMark", [](GameObject& root) {
        root.name = "EnemyBlastMark";
        Flat_Picture(root, "Sprites/Effects/BlastMark", kFloorMarkOrder);
    });
    Resources::RegisterTemplate("Prefab/Effects/MineBlastMark", [](GameObject& root) {
        root.name = "MineBlastMark";
        Flat_Picture(root, "Sprites/Effects/MineBlastMark", kFloorMarkOrder);
    });
    // The hero's death and an enemy's end are the same burst: six frames, then gone.
    for (const char* path : {CombatTemplates::kPlayerDeathPath, "Prefab/Effects/EnemyBlast"})
        Resources::RegisterTemplate(path, [](GameObject& root) {
            root.name = "Blast";
            Flat_Picture(root, "Sprites/Effects/Blast/Blast1", kEffectOrder);
            root.AddComponent<engine::Animator>()->SetController(
                engine::AnimatorController::Load("Animations/Effects/Blast"));
            root.AddComponent<GeneralAnimEvents>();
        });
    Resources::RegisterTemplate(CombatTemplates::kTargetMarkerPath, [](GameObject& root) {
        root.name = "TargetMarker";
        // Slightly higher than a character's shadow at 0.05, with which it shares its draw order.
        root.transform()->SetLocalPosition({0.0f, 0.1f, 0.0f});
        root.transform()->SetLocalEulerAngles(kFlat);
        Flat_Picture(root, "Sprites/Effects/TargetMarker", CharacterBody::kShadowOrder);
    });
}

// Sets up the stretched image both overlays share and returns it, so that a caller can tint it.
engine::Image* Full_Screen_Flash(GameObject& root, const char* name) {
    root.name = name;
    root.AddComponent<engine::RectTransform>()->Stretch();
    auto* image = root.AddComponent<engine::Image>();
    image->sprite = engine::Sprites::Load("Sprites/UI/Overlay/DamageFlash");
    // The image covers the whole screen; as a raycast target it would take the presses meant for
    // the buttons and the play area.
    image->raycastTarget = false;
    return image;
}

void Register_Overlays() {
    Resources::RegisterTemplate(CombatTemplates::kDamageEffectPath, [](GameObject& root) {
        Full_Screen_Flash(root, "DamageEffect");
        // Starts fully transparent, so nothing shows before the animation raises it.
        root.AddComponent<engine::CanvasGroup>()->alpha = 0.0f;
        root.AddComponent<engine::Animator>()->SetController(
            engine::AnimatorController::Load("Animations/Effects/DamageEffect"));
        root.AddComponent<DamageEffectController>();
    });
    Resources::RegisterTemplate("Prefab/Effects/DamageEffectStay", [](GameObject& root) {
        // This one has no animator or controller: it shows at a steady 55% opacity for as long as
        // the object exists.
        Full_Screen_Flash(root, "DamageEffectStay")->color = engine::Color(1, 1, 1, 0.55f);
    });
}

void Register_Health_Bar(const char* path, const char* fill) {
    // The captured fill is a plain pointer, not a copy of the text, so callers must pass a string
    // that outlives the template, such as a literal.
    Resources::RegisterTemplate(path, [fill](GameObject& root) {
        root.name = "HealthBar";
        GameObject* back = GameObject::Create("Back", root.transform());
        back->transform()->SetLocalPosition({0.0f, -0.12f, 0.0f});
        Flat_Picture(*back, "Sprites/Effects/HealthBarBack", kEffectOrder);
        GameObject* bar = GameObject::Create("Fill", root.transform());
        bar->transform()->SetLocalPosition({0.0f, 0.0f, -0.01f});
        // One order above the back, so the fill is drawn over it whatever the camera angle.
        auto* barPicture = Flat_Picture(*bar, std::string("Sprites/Effects/") + fill, kEffectOrder + 1);
        // Only the fill is wired here; cameraTransform and target belong to a particular scene and
        // character, so the template leaves them unset.
        root.AddComponent<BillboardHealthBar>()->healthBar = barPicture;
    });
}

// A looping source with the footstep row's clip and volume; the hero starts and stops it.
engine::AudioSource* Add_Footsteps(GameObject& root) {
    auto* steps = root.AddComponent<engine::AudioSource>();
    steps->loop = true;
    // The loop does not stop at a match, so with several footstep rows the last one wins.
    for (const SoundManager::SoundInfo& row : SoundManager::LoadSoundTable(CombatTemplates::kSoundTablePath))
        if (row.id == CombatTemplates::kFootstepSound) {
            steps->clip = row.audioClip;
            steps->volume = row.clipVolume;
        }
    // Also true when the row exists but carries no clip. The source is returned all the same, so
    // the hero still has one to start and stop.
    if (!steps->clip)
        engine::Log::Warning("the sound table has no ", CombatTemplates::kFootstepSound,
                             " row; the hero walks silently");
    return steps;
}

// Builds the hero in dependency order: movement and collision on the root, then the picture
// hierarchy, then the controllers, which are given pointers to what came before.
void Register_Player() {
    Resources::RegisterTemplate(CombatTemplates::kPlayerPath, [](GameObject& root) {
        root.name = "Player";
        root.tag = "Player";
        root.layer = LevelLayers::kPlayer;
        auto* agent = root.AddComponent<engine::NavMeshAgent>();
        agent->radius = 1.2f;
        agent->angularSpeed = 720.0f;
        agent->SetAcceleration(60.0f);
        agent->SetStoppingDistance(0.2f);
        auto* capsule = root.AddComponent<engine::CapsuleCollider>();
        capsule->radius = kCharacterRadius;
        capsule->height = kCharacterHeight;
        // Centred at the height of the pictures and the muzzle, 1.5, so shots flying level meet
        // the middle of the capsule.
        capsule->center = {0.0f, 1.5f, 0.0f};
        // Kinematic, so the physics solver does not push the root about while the agent moves it.
        root.AddComponent<engine::Rigidbody>()->SetKinematic(true);

        const CharacterBody body = CharacterBody::Build(root, GeneralDataManager::CharacterType::Player);
        auto* player = root.AddComponent<PlayerController>();
        player->agent = agent;
        // One bit per layer, joined so that both walls and cover count.
        player->vision_mask = engine::LayerBit(LevelLayers::kWall) | engine::LayerBit(LevelLayers::kCover);
        player->deathEffect = Resources::Load(CombatTemplates::kPlayerDeathPath);
        player->bloodSplaterMark = Resources::Load(CombatTemplates::kBloodMarkPath);
        player->audioSource = Add_Footsteps(root);
        root.AddComponent<PoolManager>();
        auto* attack = root.AddComponent<PlayerAttackAndDefence>();
        attack->playerController = player;
        attack->gunController = body.gunController;
        root.AddComponent<VisionTarget>();

        // Sits on "Sprite" next to the Animator it drives, not on the root like the other hero
        // controllers.
        auto* anim = body.sprite->AddComponent<PlayerMovemetAnimControll>();
        anim->animator = body.animator;
        anim->playerController = player;
        anim->damageEffectPrefab = Resources::Load(CombatTemplates::kDamageEffectPath);
        // The five character pictures get a HitEffect each, all collected in hitEffects so that
        // one hit can reach the whole figure; shadow, flash and glow are left out.
        for (engine::SpriteRenderer* part :
             {body.upperBody, body.head, body.leftLeg, body.rightLeg, body.gun}) {
            auto* flash = part->gameObject()->AddComponent<HitEffect>();
            flash->materialPrefab = Hit_Material();
            anim->hitEffects.emplace_back(flash);
        }
        // Set last because the animation controller is made after the two components that point
        // back to it.
        player->playerMovemet = anim;
        attack->playerMovemet = anim;
    });
}

}  // namespace

// May be called for every scene: the layer rules are set anew each time, while the templates are
// registered once.
void CombatTemplates::RegisterAll() {
    LevelLayers::Register_Names();
    // The layer rules belong to the current scene's physics: set for every scene that asks.
    // Bullets fly over the floor and through each other.
    engine::Physics::IgnoreLayerCollision(LevelLayers::kBullet, LevelLayers::kBullet);
    engine::Physics::IgnoreLayerCollision(LevelLayers::kBullet, LevelLayers::kFloor);
    // Must stay below the layer rules, or a second scene would go without them. The test holds for
    // the whole set because the hero is registered last.
    if (Resources::HasTemplate(kPlayerPath)) return;
    // The bullets' impact puff lives with the level's effects.
    LevelEffectTemplates::RegisterAll();
    // Six names for two sides give twelve bullet templates.
    for (std::string_view name : kBullets) {
        Register_Bullet("Sprites/Bullet/Player/", name, true);
        Register_Bullet("Sprites/Bullet/Enemy/", name, false);
    }
    Register_Effects();
    Register_Overlays();
    Register_Health_Bar(kPlayerHealthBarPath, "HealthBarFillPlayer");
    Register_Health_Bar(kEnemyHealthBarPath, "HealthBarFillEnemy");
    // Keep this last: the guard above relies on it, and the paths the hero's builder loads are
    // registered by the calls before it.
    Register_Player();
}

}  // namespace game
