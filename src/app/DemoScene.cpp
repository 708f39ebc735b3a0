/*
 * Builds a self-contained room in code: walls and floor with a navigation mesh, a hero, two
 * guards, a vehicle, a popup and a camera. The Build functions run once and wire objects together;
 * after that, small components do the work each frame, reaching each other through Ref fields that
 * most of them test before use. Taps steer the hero through DemoWalker, while the Escape key and
 * the popup's buttons drive DemoPopup. BuildDemoScene fixes the order: the navigation mesh comes
 * before the guard that walks on it, and the hero before the camera that follows it.
 */
#include "DemoScene.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

using namespace engine;

// The room is 8 by 12 cells of 5 units, so 40 wide and 60 deep, centred on the origin.
constexpr int kColumns = 8;
constexpr int kRows = 12;
constexpr float kCell = 5.0f;
// Degrees in one radian: multiply to get degrees, divide to get radians.
constexpr float kDegrees = 57.29578f;
// Tips an upright picture over to lie on the ground, so that its y axis points along world z.
const Vector3 kFlat(90.0f, 0.0f, 0.0f);

// Draw order of a character's parts, as the art lays them out.
constexpr int kShadowOrder = 3;
constexpr int kLegOrder = 4;
constexpr int kBodyOrder = 5;
constexpr int kGunOrder = 6;
constexpr int kHeadOrder = 7;

// A sprite from the art folder, or a plain square of the given colour when the art is absent.
SpriteRef SpriteOr(const char* path, const Color& fallback, float units) {
    if (SpriteRef found = Sprites::Load(path)) return found;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = path;
    sprite->texture =
        std::make_shared<Texture>(8, 8, std::vector<std::uint32_t>(64, Texture::PackRGBA(fallback)));
    sprite->rect = {0, 0, 8, 8};
    // The 8 pixels must cover the wanted size: for 5 units that is 1.6 pixels per unit, and 8 /
    // 1.6 = 5.
    sprite->pixelsPerUnit = 8.0f / units;
    return sprite;
}

// Column 0 lies at 5 * (0 - 3.5) = -17.5 and column 7 at 17.5; rows run from -27.5 to 27.5. Half a
// cell further out are the edges of the room.
Vector3 CellCentre(int column, int row) {
    return {kCell * (static_cast<float>(column) - 0.5f * (kColumns - 1)), 0.0f,
            kCell * (static_cast<float>(row) - 0.5f * (kRows - 1))};
}

// Takes a world position and lays the sprite flat itself, so the parent should be upright. Parts
// under an already flat picture go through AddPart instead.
SpriteRenderer* AddSprite(const char* name, Transform* parent, const Vector3& position, SpriteRef sprite,
                          int order) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetPosition(position);
    object->transform()->SetEulerAngles(kFlat);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

// A part of a flat character picture: positions are in the picture plane (x right, y forward).
SpriteRenderer* AddPart(const char* name, Transform* parent, const Vector2& at, SpriteRef sprite, int order) {
    // Sets no angles: the part inherits the tilt of its parent, which is why its position can be
    // given in the picture plane.
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition({at.x, at.y, 0.0f});
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

// A clip and its volume from the sound table, by id.
struct TableSound {
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
};

// Reads and parses the whole table on each call, which suits the few sounds set up here. A missing
// or malformed table gives an empty result without a word; only an unknown id is logged.
TableSound SoundFromTable(std::string_view id) {
    const auto table = Resources::LoadText("Sounds/sound_table");
    if (!table) return {};
    // With exceptions switched off, bad JSON comes back as a discarded value, which the array test
    // then turns away.
    const auto entries = nlohmann::json::parse(table->text, nullptr, false);
    if (!entries.is_array()) return {};
    for (const auto& entry : entries)
        if (entry.value("id", "") == id)
            return {AudioClip::Load(entry.value("clip", "")), entry.value("clipVolume", 1.0f)};
    Log::Warning("sound ", id, " is not in the sound table");
    return {};
}

// The source is added even when no clip was found, so callers get a usable pointer either way.
// Nothing plays until someone calls Play.
AudioSource* AddSound(GameObject& object, std::string_view id, bool loop) {
    TableSound sound = SoundFromTable(id);
    auto* source = object.AddComponent<AudioSource>();
    source->clip = std::move(sound.clip);
    source->volume = sound.volume;
    source->loop = loop;
    return source;
}

// After the animation step, shows the same-named picture of the character's own sheet in
// place of the one the shared clip put up, as every character template does.
class DemoPictureSwap : public ComponentOf<DemoPictureSwap> {
  public:
    Ref<SpriteRenderer> target;
    // Replaces the earlier sheet completely. Pictures are keyed by name, so the names in a sheet
    // must equal those the shared clips use.
    void Use(std::string_view sheet) {
        pictures_.clear();
        for (const SpriteRef& picture : Sprites::LoadAll(sheet))
            pictures_[picture->name] = picture;
    }

  protected:
    void LateUpdate() override {
        SpriteRenderer* renderer = target.Get();
        if (!renderer || !renderer->sprite) return;
        // The replacement carries the same name, so running this again on an unchanged picture
        // finds the same one. A picture without a namesake in the sheet stays as the clip set it.
        if (auto it = pictures_.find(renderer->sprite->name); it != pictures_.end())
            renderer->sprite = it->second;
    }

  private:
    std::map<std::string, SpriteRef, std::less<>> pictures_;
};

// Handles to the parts the builders still have to wire up. They are plain pointers, and nothing
// here deletes the objects through them.
struct Character {
    GameObject* root;
    Animator* animator;  // on the "Sprite" child
    Transform* gun;
};

// The hierarchy the character templates use: root (position, yaw) → "Shadow" and "Sprite"
// (lying flat, with the Animator) → "Legs/LeftLeg", "Legs/RightLeg", "UpperBody", "Gun", "Head".
Character BuildCharacter(const char* name, const std::string& folder, bool bigGun, const char* gunPicture,
                         const Vector3& position) {
    GameObject* root = GameObject::Create(name);
    root->transform()->SetPosition(position);
    // Hung on the root and placed in world coordinates, which is why the root is positioned first.
    // The offset pushes it a little to the side and down.
    AddSprite("Shadow", root->transform(), position + Vector3(0.25f, -0.5f, -0.25f),
              SpriteOr("Sprites/Effects/CharacterShadow", {0, 0, 0, 0.35f}, 5.0f), kShadowOrder);
    // The tilt sits on this child and not on the root. The root can then be turned by a plain yaw,
    // and the parts below can use flat picture coordinates.
    GameObject* picture = GameObject::Create("Sprite", root->transform());
    picture->transform()->SetLocalEulerAngles(kFlat);

    GameObject* legs = GameObject::Create("Legs", picture->transform());
    const SpriteRef leg = Sprites::Load("Sprites/" + folder + "/Leg");
    AddPart("LeftLeg", legs->transform(), {-0.62f, -0.1f}, leg, kLegOrder);
    AddPart("RightLeg", legs->transform(), {0.62f, -0.1f}, leg, kLegOrder);
    // Folder and file share the name, as in "Sprites/Player/Viktor/SG_Aim/SG_Aim". The same flag
    // picks the controller below, and the two have to agree so that the clips' picture names are
    // found in this sheet.
    const std::string sheet = bigGun ? "LG_Aim" : "SG_Aim";
    SpriteRenderer* body =
        AddPart("UpperBody", picture->transform(), {0.0f, 0.0f},
                Sprites::Load("Sprites/" + folder + "/" + sheet + "/" + sheet), kBodyOrder);
    SpriteRenderer* gun =
        AddPart("Gun", picture->transform(), {0.0f, 1.0f}, Sprites::Load(gunPicture), kGunOrder);
    AddPart("Head", picture->transform(), {0.0f, 0.0f}, Sprites::Load("Sprites/" + folder + "/Head"),
            kHeadOrder);

    auto* animator = picture->AddComponent<Animator>();
    animator->SetController(
        AnimatorController::Load(bigGun ? "Animations/BigGun/BigGun" : "Animations/SmallGun/SmallGun"));
    auto* swap = picture->AddComponent<DemoPictureSwap>();
    // Only the upper body is swapped; legs, gun and head keep the pictures given above.
    swap->target = body;
    swap->Use("Sprites/" + folder + "/" + sheet);
    return {root, animator, gun->transform()};
}

// Walks a loop (or, when it follows taps, to where the player taps), faces where it goes and
// tells the animator. The hero's path line runs from it to where it is going, the texture
// scrolling towards the hero.
class DemoWalker : public ComponentOf<DemoWalker> {
  public:
    // The line may be left unset, and the vehicle does so; the walker then just moves.
    Ref<Animator> animator;
    Ref<LineRenderer> line;
    std::vector<Vector3> loop;
    float speed = 9.0f;
    float animationSpeed = 1.3f;  // "MoveSpeed": above 0.8 the body runs
    bool followsTaps = false;

  protected:
    void Update() override {
        // Tests for a held button, not a fresh press, so dragging keeps moving the goal. Presses
        // over the interface are left to the popup.
        if (followsTaps && Input::GetMouseButton(0) && !EventSystem::IsPointerOverUI())
            if (Camera* camera = Camera::main()) {
                const Ray ray = camera->ScreenPointToRay(Input::mousePosition());
                // Works because the view looks straight down: from a camera at height 30, going 30
                // units along the ray ends at y = 0. A tilted camera would need a real
                // intersection with the ground.
                destination_ = ray.GetPoint(ray.origin.y);
                tapped_ = true;
            }
        // The loop gives the goal only while no tap is pending. Taking the remainder lets next_
        // grow freely and still wrap round.
        if (!tapped_ && !loop.empty()) destination_ = loop[next_ % loop.size()];
        const Vector3 here = transform()->position();
        const Vector3 to = math::Horizontal(destination_ - here);
        const bool moving = math::Magnitude(to) >= 0.2f;
        // Arrival, within 0.2 units. It ends a tapped walk and also advances the loop, so the
        // walker then heads for the following loop point. For this one frame it stands still and
        // "Move" is false.
        if (!moving) {
            tapped_ = false;
            ++next_;
        } else {
            // The goal takes the walker's own height, so it stays level. At speed 9 and 60 frames
            // a second a step is 0.15 units.
            transform()->SetPosition(math::MoveTowards(here, Vector3(destination_.x, here.y, destination_.z),
                                                       speed * Time::deltaTime()));
            // Yaw is measured from +z, hence x before z: heading along +x gives atan2(1, 0), which
            // is 90 degrees.
            transform()->SetEulerAngles({0.0f, std::atan2(to.x, to.z) * kDegrees, 0.0f});
        }
        if (Animator* body = animator.Get()) {
            body->SetFloat("MoveSpeed", animationSpeed);
            body->SetBool("Move", moving);
        }
        if (LineRenderer* path = line.Get()) {
            // The offset grows by half a texture per second and is passed on negated, which sets
            // the direction of the scrolling.
            offset_ += Time::deltaTime() * 0.5f;
            path->material().SetTextureOffset(Material::kMainTexture, {-offset_, 0.0f});
            // Read again after the move, so the line starts where the hero is now and not where it
            // was. Both ends lie at 0.05, just above the floor at 0.
            const Vector3 start = transform()->position();
            const Vector3 end(destination_.x, 0.05f, destination_.z);
            path->SetPositions({{start.x, 0.05f, start.z}, glm::mix(start, end, 0.5f), end});
        }
    }

  private:
    Vector3 destination_{0.0f};
    std::size_t next_ = 0;
    bool tapped_ = false;
    float offset_ = 0.0f;
};

// A guard walking between points on the navigation mesh (its path shows on the debug overlay).
class DemoPatrol : public ComponentOf<DemoPatrol> {
  public:
    Ref<Animator> animator;
    std::vector<Vector3> points;

  protected:
    // Looks for the agent on its own object, so the two components must be added to the same one;
    // without an agent Update does nothing.
    void Start() override { agent_ = GetComponent<NavMeshAgent>(); }
    void Update() override {
        NavMeshAgent* agent = agent_.Get();
        if (!agent || points.empty()) return;
        if (!agent->hasPath() || agent->remainingDistance() < 0.5f) {
            // The index moves on only when the agent accepts the goal, so a refused point is asked
            // for again in the next frame.
            if (agent->SetDestination(points[next_ % points.size()])) ++next_;
        }
        if (Animator* body = animator.Get()) {
            // At the speed of 3.5 set in BuildCharacters this gives 0.35, well below the 0.8 above
            // which the body runs.
            body->SetFloat("MoveSpeed", agent->speed() / 10.0f);
            body->SetBool("Move", math::Magnitude(agent->velocity()) > 1.0f);
        }
    }

  private:
    Ref<NavMeshAgent> agent_;
    std::size_t next_ = 0;
};

// Turns a guard back and forth and rebuilds its cone: a near fan and a fainter far band,
// as the game's vision cones are drawn. It aims once, shoots every so often (its bow draws
// along) and flinches now and then, so every body clip shows.
class DemoSweep : public ComponentOf<DemoSweep> {
  public:
    Ref<MeshRenderer> nearCone;
    Ref<MeshRenderer> farBand;
    Ref<Animator> body;
    Ref<Animator> bow;
    float angle = 60.0f;
    float nearRange = 7.0f;
    float range = 12.0f;
    // With 61 rays over 60 degrees they lie one degree apart. There must be at least 2, since
    // Direction divides by rays - 1.
    int rays = 61;

  protected:
    void Start() override {
        if (Animator* animator = body.Get()) animator->SetTrigger("Aim");
    }
    void Update() override {
        // Swings between 110 and 250 degrees, there and back in about 7.9 seconds (2 pi / 0.8).
        const float yaw = 180.0f + 70.0f * std::sin(Time::time() * 0.8f);
        transform()->SetEulerAngles({0.0f, yaw, 0.0f});
        // The meshes are rebuilt from the fields in each frame, in the guard's own space. Turning
        // comes from the root's yaw, as the cones are its children.
        if (MeshRenderer* cone = nearCone.Get()) Fan(*cone->mesh);
        if (MeshRenderer* band = farBand.Get()) Band(*band->mesh);
        sinceShot_ += Time::deltaTime();
        if (sinceShot_ >= 1.6f) {
            sinceShot_ = 0.0f;
            // Counts up before testing, so turns 1 to 3 are shots and the 4th is a flinch, which
            // comes round every 6.4 seconds or so. The bow stays still on a flinch.
            if (++shots_ % 4 == 0) {
                if (Animator* animator = body.Get()) animator->SetTrigger("Impact");
            } else {
                if (Animator* animator = body.Get()) animator->SetTrigger("Shoot");
                if (Animator* animator = bow.Get()) animator->SetTrigger("Shoot");
            }
        }
    }

  private:
    // A unit vector in local space, with +z straight ahead. For 60 degrees, ray 0 lies at 60 (x =
    // 0.5), ray 30 at 90 (dead ahead) and ray 60 at 120 (x = -0.5). The added 90 is what turns the
    // middle ray to +z.
    Vector3 Direction(int i) const {
        const float a =
            (-0.5f * angle + angle * static_cast<float>(i) / static_cast<float>(rays - 1) + 90.0f) / kDegrees;
        return {std::cos(a), 0.0f, std::sin(a)};
    }
    // Vertex 0 is the tip and 1 to rays form the arc. Each triangle joins the tip to two
    // neighbours, so 61 rays give 60 triangles and the highest index used is 61.
    void Fan(Mesh& mesh) const {
        mesh.Clear();
        mesh.vertices.push_back(Vector3(0.0f));
        for (int i = 0; i < rays; ++i)
            mesh.vertices.push_back(Direction(i) * nearRange);
        for (int i = 1; i < rays; ++i)
            mesh.triangles.insert(mesh.triangles.end(), {0, i, i + 1});
    }
    // Vertices come in pairs: 2i on the inner arc and 2i + 1 on the outer. Each gap between rays
    // becomes two triangles that run the same way round as those of Fan. The inner arc uses
    // nearRange, so the band starts exactly where the fan ends.
    void Band(Mesh& mesh) const {
        mesh.Clear();
        for (int i = 0; i < rays; ++i) {
            mesh.vertices.push_back(Direction(i) * nearRange);
            mesh.vertices.push_back(Direction(i) * range);
        }
        for (int i = 0; i + 1 < rays; ++i) {
            const int a = 2 * i;
            mesh.triangles.insert(mesh.triangles.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }

    float sinceShot_ = 0.0f;
    int shots_ = 0;
};

// The popup's open and close: the fade and pop of "Animations/Popup/Popup" on its root (the
// CanvasGroup takes the alpha); the close clip ends by calling Disable_This_Object.
class DemoPopup : public ComponentOf<DemoPopup> {
  public:
    // Tells what was last asked for, not what is visible: it turns false as soon as Close is
    // called, while the popup is still fading.
    bool isOpen() const { return open_; }
    void Open() {
        open_ = true;
        // Has to come before the animation, because the end of the last close may have switched
        // the object off. The next line undoes the lock that Close put on the buttons.
        gameObject()->SetActive(true);
        if (auto* group = GetComponent<CanvasGroup>()) group->interactable = true;
        if (auto* animator = GetComponent<Animator>()) animator->Play("Open");
    }
    void Close() {
        open_ = false;
        // No second press while it fades.
        if (auto* group = GetComponent<CanvasGroup>()) group->interactable = false;
        if (auto* animator = GetComponent<Animator>()) animator->Play("Close");
    }
    // Switching off waits for the end of the clip; doing it in Close would cut the fade short.
    void Disable_This_Object() { gameObject()->SetActive(false); }

    const MethodTable* Methods() const override {
        // The close clip calls the method by this text, so the text must stay equal to the name in
        // the clip. The table is built once and shared by all popups.
        static const MethodTable table =
            MethodTable().Add("Disable_This_Object", &DemoPopup::Disable_This_Object);
        return &table;
    }

  protected:
    // The popup only reacts to calls and has no work of its own per frame.
    bool WantsFrameCalls() const override { return false; }

  private:
    bool open_ = true;
};

// The back key opens the popup again or closes it; lives on the canvas, which stays active.
class DemoBackKey : public ComponentOf<DemoBackKey> {
  public:
    Ref<DemoPopup> popup;

  protected:
    void Update() override {
        DemoPopup* target = popup.Get();
        // Reacts to the press only, so holding the key does not flip the popup back and forth.
        // Since isOpen changes at once, a second press during the fade opens it again.
        if (!target || !Input::GetKeyDown(KeyCode::Escape)) return;
        if (target->isOpen())
            target->Close();
        else
            target->Open();
    }
};

// Keeps the coin badge as wide as its icon and amount need.
class DemoBadgeFit : public ComponentOf<DemoBadgeFit> {
  public:
    Ref<Text> amount;
    float fixedWidth = 0.0f;  // icon and padding

  protected:
    // Runs late so that an amount changed during Update is measured in the same frame.
    void LateUpdate() override {
        auto* rect = GetComponent<RectTransform>();
        Text* text = amount.Get();
        if (!rect || !text) return;
        // Rounded up so that the text is not squeezed by a fraction. A width of 95.3 becomes 96,
        // and with a fixed 148 the badge is 244 wide.
        const float textWidth = std::ceil(text->preferredWidth());
        rect->sizeDelta.x = fixedWidth + textWidth;
        if (auto* textRect = text->GetComponent<RectTransform>()) textRect->sizeDelta.x = textWidth;
    }
};

void BuildLevel() {
    GameObject* level = GameObject::Create("Level");
    level->AddComponent<StaticBatch>();
    const SpriteRef floors[2] = {SpriteOr("Sprites/Level/Floor/Concrete1", {0.45f, 0.47f, 0.5f}, kCell),
                                 SpriteOr("Sprites/Level/Floor/Tiles1", {0.55f, 0.55f, 0.5f}, kCell)};
    const SpriteRef wall = SpriteOr("Sprites/Level/Wall/1BOX", {0.2f, 0.22f, 0.28f}, kCell);
    const SpriteRef shadow = SpriteOr("Sprites/Level/Wall/1BOX_Shadow", {0, 0, 0, 0.3f}, kCell);
    for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < kRows; ++row) {
            // The outer ring is solid, and two single cells inside serve as pillars.
            const bool border = column == 0 || row == 0 || column == kColumns - 1 || row == kRows - 1;
            const bool pillar = (column == 3 && row == 4) || (column == 5 && row == 8);
            const Vector3 at = CellCentre(column, row);
            if (border || pillar) {
                // Heights and draw orders rise together: floor 0, shadow 1, wall 2. The
                // characters' parts begin at 3 and so come above the level.
                AddSprite("Shadow", level->transform(), at + Vector3(0, 0.5f, 0), shadow, 1);
                AddSprite("Wall", level->transform(), at + Vector3(0, 1.0f, 0), wall, 2);
                // The solid block behind the picture: what bullets hit and agents walk round.
                GameObject* block = GameObject::Create("Block", level->transform());
                // Centred at 1.5 with a height of 3, so the block stands on the floor and reaches
                // from 0 to 3.
                block->transform()->SetPosition(at + Vector3(0, 1.5f, 0));
                block->AddComponent<BoxCollider>()->size = {kCell, 3.0f, kCell};
                auto* obstacle = block->AddComponent<NavMeshSource>();
                // The same box as the collider. Keep the two equal, or bullets and agents will
                // disagree about where the wall is.
                obstacle->size = {kCell, 3.0f, kCell};
            } else {
                // Tiles go where column plus row divides by 4, which draws diagonal stripes
                // through the concrete.
                AddSprite("Floor", level->transform(), at, floors[(column + row) % 4 == 0 ? 1 : 0], 0);
            }
        }
    // One floor source covers the whole 40 by 60 room, and the blocks take their cells out of it.
    auto* floor = level->AddComponent<NavMeshSource>();
    floor->kind = NavMeshSource::Kind::Floor;
    floor->size = {kCell * kColumns, 0.0f, kCell * kRows};
    // Comes last, once the floor and the blocks are in place for it to pick up. A failure is only
    // logged, and the rest of the scene is still built.
    const NavMeshBuildResult built = level->AddComponent<NavMeshSurface>()->BuildNavMesh();
    if (!built.Ok()) Log::Warning("demo navigation mesh did not build");
}

void BuildCharacters() {
    Character hero = BuildCharacter("Hero", "Player/Viktor", false, "Sprites/Gun/P1", CellCentre(2, 2));
    hero.root->tag = "Player";
    auto* walker = hero.root->AddComponent<DemoWalker>();
    walker->animator = hero.animator;
    walker->followsTaps = true;
    // The first point is where the hero stands, so it counts as reached at once and the walk
    // starts towards the second. DemoWalker goes in straight lines and does not ask the navigation
    // mesh, so these points alone decide the route.
    walker->loop = {CellCentre(2, 2),  CellCentre(5, 2), CellCentre(6, 6),
                    CellCentre(5, 10), CellCentre(2, 9), CellCentre(1, 5)};
    // An object of its own and not a child of the hero, since DemoWalker hands over world
    // positions and the hero turns as it walks.
    GameObject* pathLine = GameObject::Create("PathLine");
    auto* line = pathLine->AddComponent<LineRenderer>();
    line->width = 1.2f;
    line->sortingOrder = kShadowOrder;
    line->color = Color(1.0f, 1.0f, 1.0f, 0.85f);
    if (SpriteRef texture = Sprites::Load("Sprites/Effects/PathLine")) line->texture = texture->texture;
    walker->line = line;

    // The guard holds a bow: the bow's own animator sits on its picture, 0.95 along the gun
    // from the grip (the left hand), and draws on every shot.
    Character guard =
        BuildCharacter("Guard", "Enemy/Guardian", true, "Sprites/Gun/Bow/BowDefault", CellCentre(5, 5));
    guard.root->tag = "Enemy";
    auto* bowPicture = guard.gun->GetComponent<SpriteRenderer>();
    GameObject* bowObject = GameObject::Create("Bow", guard.gun);
    bowObject->transform()->SetLocalPosition({0.0f, 0.95f, 0.0f});
    auto* bow = bowObject->AddComponent<SpriteRenderer>();
    // The picture moves from the gun to the new child: it is copied here and cleared on the gun
    // two lines on. In the other order the bow would be empty, and without the clearing it would
    // be drawn twice.
    bow->sprite = bowPicture->sprite;
    bow->sortingOrder = kGunOrder;
    bowPicture->sprite = nullptr;
    // A separate Animator lets the bow draw while the body plays its own clip; DemoSweep triggers
    // both.
    auto* bowAnimator = bowObject->AddComponent<Animator>();
    bowAnimator->SetController(AnimatorController::Load("Animations/Bow/BowAnimator"));
    auto* sweep = guard.root->AddComponent<DemoSweep>();
    sweep->body = guard.animator;
    sweep->bow = bowAnimator;
    // Both cones are children of the root, so the yaw set by DemoSweep turns them with the guard.
    // They share the shadow's order and so stay under the legs.
    GameObject* nearObject = GameObject::Create("Cone", guard.root->transform());
    nearObject->transform()->SetLocalPosition({0.0f, -0.2f, 0.0f});
    auto* nearCone = nearObject->AddComponent<MeshRenderer>();
    nearCone->color = Color(1.0f, 0.85f, 0.2f, 0.35f);
    nearCone->sortingOrder = kShadowOrder;
    GameObject* farObject = GameObject::Create("FarCone", guard.root->transform());
    farObject->transform()->SetLocalPosition({0.0f, -0.2f, 0.0f});
    auto* farBand = farObject->AddComponent<MeshRenderer>();
    // The same colour as the near cone at less than half the opacity, which makes the far band
    // fainter.
    farBand->color = Color(1.0f, 0.85f, 0.2f, 0.15f);
    farBand->sortingOrder = kShadowOrder;
    sweep->nearCone = nearCone;
    sweep->farBand = farBand;

    Character patrol =
        BuildCharacter("Patrol", "Enemy/RE-Rizez", false, "Sprites/Gun/SMG1", CellCentre(6, 9));
    patrol.root->tag = "Enemy";
    // The agent does the moving here; DemoPatrol only hands it goals and reads its speed back for
    // the animation.
    auto* agent = patrol.root->AddComponent<NavMeshAgent>();
    agent->SetSpeed(3.5f);
    agent->radius = 1.0f;
    auto* route = patrol.root->AddComponent<DemoPatrol>();
    route->animator = patrol.animator;
    route->points = {CellCentre(6, 10), CellCentre(2, 10), CellCentre(1, 7), CellCentre(6, 7)};
}

// A robot vehicle rolling round the lower room: body over a wheel picture cycled by its
// controller, with the heavy tank's own pictures swapped in.
void BuildVehicle() {
    GameObject* root = GameObject::Create("RobotVehicle");
    root->tag = "Enemy";
    const Vector3 start = CellCentre(1, 1);
    root->transform()->SetPosition(start);
    auto* shadow =
        AddSprite("Shadow", root->transform(), start + Vector3(0.25f, -0.5f, -0.25f),
                  SpriteOr("Sprites/Effects/CharacterShadow", {0, 0, 0, 0.35f}, 5.0f), kShadowOrder);
    // The character's shadow picture, enlarged by 15 percent for the bigger body.
    shadow->transform()->SetLocalScale(Vector3(1.15f));
    GameObject* picture = GameObject::Create("Sprite", root->transform());
    picture->transform()->SetLocalEulerAngles(kFlat);
    const std::string sheet = "Sprites/RobotVehicle/RobotVehicle2";
    SpriteRenderer* wheel =
        AddPart("Wheel", picture->transform(), {0, 0}, Sprites::Load(sheet + "/Wheel1"), kLegOrder);
    AddPart("Body", picture->transform(), {0, 0}, Sprites::Load(sheet + "/Body"), kBodyOrder);
    auto* animator = picture->AddComponent<Animator>();
    animator->SetController(AnimatorController::Load("Animations/RobotVehicle/RobotVehicle"));
    auto* swap = picture->AddComponent<DemoPictureSwap>();
    // Here the controller animates the wheel, so that is the part whose pictures are swapped; the
    // body above it stays the same.
    swap->target = wheel;
    swap->Use(sheet);
    auto* walker = root->AddComponent<DemoWalker>();
    walker->animator = animator;
    walker->speed = 6.0f;
    walker->animationSpeed = 1.0f;
    // A rectangle over rows 1 to 3, starting at the vehicle's own cell. followsTaps stays false,
    // so taps do not divert it.
    walker->loop = {CellCentre(1, 1), CellCentre(6, 1), CellCentre(6, 3), CellCentre(1, 3)};
}

// Leaves anchors and pivot at their defaults. Callers that need others set them on the returned
// rect.
RectTransform* UiBox(const char* name, Transform* parent, const Vector2& at, const Vector2& size) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return rect;
}

Text* Label(Transform* parent, const Vector2& at, const Vector2& size, std::string text, int fontSize) {
    auto* label = UiBox("Text", parent, at, size)->gameObject()->AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->alignment = TextAnchor::MiddleCenter;
    // Keeps the text from catching the press meant for the button beneath it.
    label->raycastTarget = false;
    return label;
}

Button* MakeButton(const char* name, Transform* parent, const Vector2& at, const char* picture,
                   const char* caption) {
    RectTransform* rect = UiBox(name, parent, at, {340.0f, 150.0f});
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->sprite = Sprites::Load(picture);
    image->type = Image::Type::Sliced;
    Text* label = Label(rect->transform(), {0.0f, 6.0f}, {320.0f, 120.0f}, caption, 56);
    label->bold = true;
    // The button goes on the object that has the image, so the whole picture is its area. The
    // caller adds the listener.
    return rect->gameObject()->AddComponent<Button>();
}

std::string TitleFor(int mission) {
    return "<size=84>Zandrel</size>\n<color=#FFD23F>Mission " + std::to_string(mission) + "</color>";
}

void BuildPopup() {
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->sortingOrder = 10;
    // The click sound sits on the canvas and not on the popup, so it is not switched off when the
    // popup's object is.
    AudioSource* click = AddSound(*canvasObject, "Click", false);

    // A child of the canvas beside the popup, so the hint stays on screen after the popup closes.
    RectTransform* hintBack = UiBox("Hint", canvas->transform(), {0.0f, -880.0f}, {820.0f, 90.0f});
    auto* hintImage = hintBack->gameObject()->AddComponent<Image>();
    hintImage->sprite = Sprites::Load("Sprites/UI/Panel/Toast");
    hintImage->type = Image::Type::Sliced;
    // Lets taps on the hint pass through, so they still send the hero walking.
    hintImage->raycastTarget = false;
    Label(hintBack->transform(), {0.0f, 0.0f}, {800.0f, 80.0f},
          "Tap to walk  \xC2\xB7  Esc: popup  \xC2\xB7  F1: debug", 38);

    RectTransform* root = UiBox("Popup", canvas->transform(), {0, 0}, {0, 0});
    root->Stretch();
    // CanvasGroup, DemoPopup and Animator must all sit on this one object, because DemoPopup finds
    // the other two with GetComponent.
    auto* group = root->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.0f;  // the open clip fades it in
    auto* dim = UiBox("Dim", root->transform(), {0, 0}, {0, 0});
    dim->Stretch();
    dim->gameObject()->AddComponent<Image>()->color = Color(0.02f, 0.03f, 0.06f, 0.55f);

    RectTransform* panel = UiBox("Panel", root->transform(), {0.0f, 80.0f}, {900.0f, 860.0f});
    auto* panelImage = panel->gameObject()->AddComponent<Image>();
    panelImage->sprite = Sprites::Load("Sprites/UI/Panel/Popup");
    panelImage->type = Image::Type::Sliced;
    Text* title = Label(panel->transform(), {0.0f, 230.0f}, {800.0f, 260.0f}, TitleFor(1), 60);

    RectTransform* badge = UiBox("CoinBadge", panel->transform(), {0.0f, 20.0f}, {260.0f, 100.0f});
    auto* badgeImage = badge->gameObject()->AddComponent<Image>();
    badgeImage->sprite = Sprites::Load("Sprites/UI/Panel/Badge");
    badgeImage->type = Image::Type::Sliced;
    RectTransform* coin = UiBox("Coin", badge->transform(), {58.0f, 0.0f}, {72.0f, 72.0f});
    coin->anchorMin = coin->anchorMax = {0.0f, 0.5f};
    auto* coinImage = coin->gameObject()->AddComponent<Image>();
    coinImage->sprite = Sprites::Load("Sprites/UI/Icon/Coin");
    coinImage->raycastTarget = false;
    Text* coins = Label(badge->transform(), {108.0f, 0.0f}, {100.0f, 80.0f}, FormatThousands(950), 52);
    coins->bold = true;
    auto* amountRect = coins->GetComponent<RectTransform>();
    // Anchor and pivot at the left edge make 108 the place where the text begins. When
    // DemoBadgeFit widens it, it grows to the right and stays clear of the coin.
    amountRect->anchorMin = amountRect->anchorMax = {0.0f, 0.5f};
    amountRect->pivot = {0.0f, 0.5f};
    auto* fit = badge->gameObject()->AddComponent<DemoBadgeFit>();
    fit->amount = coins;
    // 108 before the amount and 40 after it. Change the first number together with the label's
    // position.
    fit->fixedWidth = 108.0f + 40.0f;

    auto* popup = root->gameObject()->AddComponent<DemoPopup>();
    auto* fade = root->gameObject()->AddComponent<Animator>();
    fade->SetController(AnimatorController::Load("Animations/Popup/Popup"));

    Button* play =
        MakeButton("PlayButton", panel->transform(), {-200.0f, -270.0f}, "Sprites/UI/Button/Green", "Play");
    Button* close =
        MakeButton("CloseButton", panel->transform(), {200.0f, -270.0f}, "Sprites/UI/Button/Red", "Close");
    // Shared ownership keeps the counter alive after this function returns, since the listener
    // holds a copy of the pointer. The other captures are plain pointers, so those objects have to
    // live as long as the button can be pressed.
    auto mission = std::make_shared<int>(1);
    play->onClick.AddListener([click, title, coins, mission] {
        click->Play();
        ++*mission;
        title->text = TitleFor(*mission);
        // The amount grows with the square: mission 1 gives 950, the same as the label's first
        // text, mission 2 gives 2200 and mission 3 gives 5950. The LL makes the whole product
        // 64-bit.
        coins->text = FormatThousands(950 + 1250LL * (*mission - 1) * (*mission - 1));
        Log::Info("demo popup: Play pressed, mission ", *mission);
    });
    close->onClick.AddListener([click, popup] {
        click->Play();
        popup->Close();
    });
    // DemoBackKey sits on the canvas because a component on the popup would be switched off with
    // it and could not open it again.
    canvasObject->AddComponent<DemoBackKey>()->popup = popup;
}

// Starts the home music once the scene runs.
class DemoMusic : public ComponentOf<DemoMusic> {
  protected:
    void Start() override {
        // AddSound leaves the source silent, and this starts it. Without a source on the same
        // object nothing happens.
        if (auto* source = GetComponent<AudioSource>()) source->Play();
    }
};

void BuildCamera(Transform* target) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    // The height also serves DemoWalker, which uses the ray's starting height as the distance down
    // to the floor.
    cameraObject->transform()->SetPosition({0, 30, 0});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 20.0f;
    auto* follow = cameraObject->AddComponent<CameraFollow>();
    follow->AddCameraTarget(target);
    // A reference to the component's own limits, so the assignment below takes effect without a
    // setter.
    NumericBoundaries& bounds = follow->numericBoundaries();
    const float halfW = 0.5f * kCell * kColumns, halfH = 0.5f * kCell * kRows;
    // Pairs of a switch and a limit: 30 and -30 along the depth, then -20 and 20 across. These are
    // the outer edges of the room, derived from the cell constants, so they follow a change of its
    // size.
    bounds = {true, halfH, true, -halfH, true, -halfW, true, halfW};
    AddSound(*cameraObject, "HomeBg", true);
    cameraObject->AddComponent<DemoMusic>();
}

}  // namespace

void BuildDemoScene() {
    BuildLevel();
    BuildCharacters();
    BuildVehicle();
    BuildPopup();
    // The hero is found by name and the result is used at once, so BuildCharacters has to run
    // earlier and the name "Hero" must stay the same in both places.
    BuildCamera(GameObject::Find("Hero")->transform());
}

}  // namespace app
