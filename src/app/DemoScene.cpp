#include "DemoScene.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StaticBatch.h"

namespace app {
namespace {

using namespace engine;

constexpr int kColumns = 8;
constexpr int kRows = 12;
constexpr float kCell = 5.0f;
const Vector3 kFlat(90.0f, 0.0f, 0.0f);

// A sprite from the art folder, or a plain square of the given colour when the art is absent.
SpriteRef SpriteOr(const char* path, const Color& fallback, float units) {
    if (SpriteRef found = Sprites::Load(path)) return found;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = path;
    sprite->texture =
        std::make_shared<Texture>(8, 8, std::vector<std::uint32_t>(64, Texture::PackRGBA(fallback)));
    sprite->rect = {0, 0, 8, 8};
    sprite->pixelsPerUnit = 8.0f / units;
    return sprite;
}

Vector3 CellCentre(int column, int row) {
    return {kCell * (static_cast<float>(column) - 0.5f * (kColumns - 1)), 0.0f,
            kCell * (static_cast<float>(row) - 0.5f * (kRows - 1))};
}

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

// Walks a loop round the room; a tap or drag sends it to the point under the finger. Its
// path line runs from it to where it is going, the texture scrolling towards the hero.
class DemoWalker : public ComponentOf<DemoWalker> {
  public:
    Ref<LineRenderer> line;
    std::vector<Vector3> loop;
    float speed = 9.0f;

  protected:
    void Update() override {
        if (Input::GetMouseButton(0))
            if (Camera* camera = Camera::main()) {
                const Ray ray = camera->ScreenPointToRay(Input::mousePosition());
                destination_ = ray.GetPoint(ray.origin.y);
                tapped_ = true;
            }
        if (!tapped_ && !loop.empty()) destination_ = loop[next_ % loop.size()];
        const Vector3 here = transform()->position();
        const Vector3 to = math::Horizontal(destination_ - here);
        if (math::Magnitude(to) < 0.2f) {
            tapped_ = false;
            ++next_;
        } else {
            transform()->SetPosition(math::MoveTowards(here, Vector3(destination_.x, here.y, destination_.z),
                                                       speed * Time::deltaTime()));
            transform()->SetEulerAngles({90.0f, std::atan2(to.x, to.z) * 57.29578f, 0});
        }
        if (LineRenderer* path = line.Get()) {
            offset_ += Time::deltaTime() * 5.0f / 10.0f;
            path->material().SetTextureOffset(Material::kMainTexture, {-offset_, 0.0f});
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

// Turns a guard back and forth and rebuilds its cone: a near fan and a fainter far band,
// as the game's vision cones are drawn.
class DemoSweep : public ComponentOf<DemoSweep> {
  public:
    Ref<MeshRenderer> nearCone;
    Ref<MeshRenderer> farBand;
    float angle = 60.0f;
    float nearRange = 7.0f;
    float range = 12.0f;
    int rays = 61;

  protected:
    void Update() override {
        const float yaw = 180.0f + 70.0f * std::sin(Time::time() * 0.8f);
        transform()->SetEulerAngles({0.0f, yaw, 0.0f});
        if (MeshRenderer* cone = nearCone.Get()) Fan(*cone->mesh);
        if (MeshRenderer* band = farBand.Get()) Band(*band->mesh);
    }

  private:
    Vector3 Direction(int i) const {
        const float a =
            (-0.5f * angle + angle * static_cast<float>(i) / static_cast<float>(rays - 1) + 90.0f) *
            3.14159265f / 180.0f;
        return {std::cos(a), 0.0f, std::sin(a)};
    }
    void Fan(Mesh& mesh) const {
        mesh.Clear();
        mesh.vertices.push_back(Vector3(0.0f));
        for (int i = 0; i < rays; ++i)
            mesh.vertices.push_back(Direction(i) * nearRange);
        for (int i = 1; i < rays; ++i)
            mesh.triangles.insert(mesh.triangles.end(), {0, i, i + 1});
    }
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
            const bool border = column == 0 || row == 0 || column == kColumns - 1 || row == kRows - 1;
            const bool pillar = (column == 3 && row == 4) || (column == 5 && row == 8);
            const Vector3 at = CellCentre(column, row);
            if (border || pillar) {
                AddSprite("Shadow", level->transform(), at + Vector3(0, 0.5f, 0), shadow, 1);
                AddSprite("Wall", level->transform(), at + Vector3(0, 1.0f, 0), wall, 2);
            } else {
                AddSprite("Floor", level->transform(), at, floors[(column + row) % 4 == 0 ? 1 : 0], 0);
            }
        }
}

}  // namespace

void BuildDemoScene() {
    BuildLevel();

    GameObject* hero = GameObject::Create("Hero");
    hero->tag = "Player";
    hero->transform()->SetPosition(CellCentre(2, 2) + Vector3(0, 2, 0));
    AddSprite("Shadow", hero->transform(), hero->transform()->position() + Vector3(0.3f, -0.5f, -0.3f),
              SpriteOr("Sprites/Effects/CharacterShadow", {0, 0, 0, 0.35f}, 3.0f), 3);
    auto* body = hero->AddComponent<SpriteRenderer>();
    body->sprite = SpriteOr("Sprites/Player/Viktor/SG_Aim/SG_Walk1", {0.2f, 0.6f, 0.9f}, 3.0f);
    body->sortingOrder = 4;
    auto* walker = hero->AddComponent<DemoWalker>();
    walker->loop = {CellCentre(2, 2),  CellCentre(5, 2), CellCentre(6, 6),
                    CellCentre(5, 10), CellCentre(2, 9), CellCentre(1, 5)};

    GameObject* pathLine = GameObject::Create("PathLine");
    auto* line = pathLine->AddComponent<LineRenderer>();
    line->width = 1.2f;
    line->sortingOrder = 3;
    line->color = Color(1.0f, 1.0f, 1.0f, 0.85f);
    if (SpriteRef texture = Sprites::Load("Sprites/Effects/PathLine")) line->texture = texture->texture;
    walker->line = line;

    GameObject* guard = GameObject::Create("Guard");
    guard->tag = "Enemy";
    guard->transform()->SetPosition(CellCentre(5, 5) + Vector3(0, 2, 0));
    auto* sweep = guard->AddComponent<DemoSweep>();
    GameObject* nearObject = GameObject::Create("Cone", guard->transform());
    auto* nearCone = nearObject->AddComponent<MeshRenderer>();
    nearCone->color = Color(1.0f, 0.85f, 0.2f, 0.35f);
    nearCone->sortingOrder = 3;
    GameObject* farObject = GameObject::Create("FarCone", guard->transform());
    auto* farBand = farObject->AddComponent<MeshRenderer>();
    farBand->color = Color(1.0f, 0.85f, 0.2f, 0.15f);
    farBand->sortingOrder = 3;
    sweep->nearCone = nearCone;
    sweep->farBand = farBand;
    GameObject* guardBody = GameObject::Create("Body", guard->transform());
    guardBody->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    guardBody->transform()->SetLocalPosition({0, 0.5f, 0});
    auto* guardSprite = guardBody->AddComponent<SpriteRenderer>();
    guardSprite->sprite = SpriteOr("Sprites/Enemy/Guardian/SG_Aim/SG_Aim", {0.9f, 0.3f, 0.25f}, 3.0f);
    guardSprite->sortingOrder = 4;

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition({0, 30, 0});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 20.0f;
    auto* follow = cameraObject->AddComponent<CameraFollow>();
    follow->AddCameraTarget(hero->transform());
    NumericBoundaries& bounds = follow->numericBoundaries();
    const float halfW = 0.5f * kCell * kColumns, halfH = 0.5f * kCell * kRows;
    bounds = {true, halfH, true, -halfH, true, -halfW, true, halfW};
}

}  // namespace app
