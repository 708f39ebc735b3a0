// Offscreen frames with the software device: where sprites land and what they cover.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StaticBatch.h"

using namespace engine;

namespace {

// That makes 10 pixels per unit. With the camera above the origin, world x lands on column 50 +
// 10x and world z on row 50 - 10z.
constexpr int kSize = 100;  // output pixels; the camera shows 10 x 10 world units

// Makes a new texture on each call, so changing the pixels of one sprite leaves the others alone.
// At 10 pixels per unit a 40 x 10 picture is 4 x 1 world units.
SpriteRef SolidSprite(int w, int h, Color color) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture>(
        w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), Texture::PackRGBA(color)));
    sprite->rect = {0, 0, w, h};
    sprite->pixelsPerUnit = 10.0f;
    return sprite;
}

class WorldDrawing : public ::testing::Test {
  protected:
    // Screen and device get the same size, so the screen points the camera computes can be
    // compared with pixels read from the device.
    void SetUp() override {
        Screen::SetSize(kSize, kSize);
        device = std::make_unique<SoftwareRenderDevice>(kSize, kSize);
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->transform()->SetPosition({0, 20, 0});
        camera = cameraObject->AddComponent<Camera>();
        // Half the visible height: 5 units up and 5 down fill the 100 rows.
        camera->orthographicSize = 5.0f;
        camera->backgroundColor = Color::Black();
    }

    SpriteRenderer* AddSprite(const Vector3& position, const Vector3& euler, SpriteRef sprite,
                              Transform* parent = nullptr) {
        GameObject* object = GameObject::Create("Sprite", parent);
        object->transform()->SetPosition(position);
        object->transform()->SetEulerAngles(euler);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = std::move(sprite);
        return renderer;
    }

    // Draws the scene as it stands and returns the pixels by value, so a test can change objects,
    // draw again and still compare with an earlier frame. The render system is created on the
    // first call.
    std::vector<std::uint32_t> Frame() {
        scene.GetOrAddSystem<RenderSystem>().RenderFrame(*device);
        return device->ReadPixels();
    }
    // Row 0 is the top of the picture, so y runs down here, against the bottom-left origin of
    // screen points. Both x and y must lie in 0..99.
    static Color At(const std::vector<std::uint32_t>& pixels, int x, int y) {
        return Texture::UnpackRGBA(pixels[static_cast<std::size_t>(y * kSize + x)]);
    }

    Scene scene;
    std::unique_ptr<SoftwareRenderDevice> device;
    Camera* camera = nullptr;
    const Color red{1, 0, 0, 1};
    const Color black = Color::Black();
};

TEST_F(WorldDrawing, SpriteLandsWhereTheCameraMapsItsWorldPoint) {
    AddSprite({2, 0, 3}, {90, 0, 0}, SolidSprite(10, 10, red));
    const Vector3 screen = camera->WorldToScreenPoint({2, 0, 3});
    // From the centre: 50 + 2 * 10 = 70 across and 50 + 3 * 10 = 80 up, which is row 20 from the
    // top.
    EXPECT_FLOAT_EQ(screen.x, 70.0f);
    EXPECT_FLOAT_EQ(screen.y, 80.0f);  // bottom-left origin: z up is screen up
    const auto pixels = Frame();
    // 1 x 1 unit around (70, 20) in top-left pixel rows.
    EXPECT_EQ(At(pixels, 70, 20), red);
    // The sprite covers columns 65 to 75 and rows 15 to 25. This point is just inside a corner,
    // the next two are just outside an edge.
    EXPECT_EQ(At(pixels, 66, 16), red);
    EXPECT_EQ(At(pixels, 63, 20), black);
    EXPECT_EQ(At(pixels, 70, 27), black);
    EXPECT_EQ(At(pixels, 50, 50), black);

    // The way back is checked in x and z only, since the view is straight down and y would depend
    // on the depth.
    const Vector3 back = camera->ScreenToWorldPoint({70, 80, 0});
    EXPECT_NEAR(back.x, 2.0f, 1e-4f);
    EXPECT_NEAR(back.z, 3.0f, 1e-4f);
    const Ray ray = camera->ScreenPointToRay(Vector2(70, 80));
    EXPECT_EQ(ray.direction, Vector3(0, -1, 0));
    EXPECT_NEAR(ray.origin.x, 2.0f, 1e-4f);
    EXPECT_NEAR(ray.origin.z, 3.0f, 1e-4f);
}

TEST_F(WorldDrawing, RotatedSpriteCoversTheTurnedRectangle) {
    // A 4 x 1 unit bar: its long side is local x.
    struct Case {
        Vector3 euler;
        std::vector<std::pair<int, int>> covered, uncovered;
    };
    // The bar reaches 20 pixels from the centre along its length and 5 across. At yaw 45 the point
    // (60, 60) is about 14 pixels out along the bar and so covered, while (60, 40) is as far out
    // across it and stays black.
    const std::vector<Case> cases = {
        {{90, 0, 0}, {{35, 50}, {64, 50}}, {{50, 40}, {50, 60}}},   // flat, long side along x
        {{90, 90, 0}, {{50, 35}, {50, 64}}, {{40, 50}, {60, 50}}},  // yaw 90: long side along z
        {{90, 45, 0}, {{60, 60}, {40, 40}}, {{60, 40}, {40, 60}}},  // yaw 45: x goes to -z, right-down
        {{0, 0, 0}, {}, {{50, 50}, {40, 50}}},                      // standing on edge: nothing seen
    };
    for (const Case& c : cases) {
        SpriteRenderer* bar = AddSprite({0, 0, 0}, c.euler, SolidSprite(40, 10, red));
        const auto pixels = Frame();
        for (auto [x, y] : c.covered)
            EXPECT_EQ(At(pixels, x, y), red) << "euler " << c.euler.y << " at " << x << "," << y;
        for (auto [x, y] : c.uncovered)
            EXPECT_EQ(At(pixels, x, y), black) << "euler " << c.euler.y << " at " << x << "," << y;
        // All bars lie at the origin, so one left active would cover points the next case expects
        // to be black.
        bar->gameObject()->SetActive(false);
    }
}

TEST_F(WorldDrawing, PictureTopFacesTheObjectsForward) {
    // Top half red, bottom half blue: the top of the picture is the sprite's local +y, which a
    // flat sprite turns to +z (screen up), and a yaw of 90 to +x (screen right).
    auto sprite = SolidSprite(20, 20, Color(0, 0, 1, 1));
    // The sprite gives out its texture for reading, so the const is cast away to paint it.
    // SolidSprite made the object as a plain Texture, which is what allows the writing.
    auto& pixels =
        std::const_pointer_cast<Texture>(std::shared_ptr<const Texture>(sprite->texture))->mutablePixels();
    // Rows are stored top first: 200 pixels are the upper 10 rows of 20.
    std::fill(pixels.begin(), pixels.begin() + 200, Texture::PackRGBA(red));
    SpriteRenderer* flat = AddSprite({0, 0, 0}, {90, 0, 0}, sprite);
    auto frame = Frame();
    EXPECT_EQ(At(frame, 50, 45), red);
    EXPECT_EQ(At(frame, 50, 55), Color(0, 0, 1, 1));
    flat->transform()->SetEulerAngles({90, 90, 0});
    frame = Frame();
    EXPECT_EQ(At(frame, 55, 50), red);
    EXPECT_EQ(At(frame, 45, 50), Color(0, 0, 1, 1));
    // The flip swaps the two halves within the sprite, so at yaw 90 red moves from the right side
    // to the left.
    flat->flipY = true;
    EXPECT_EQ(At(Frame(), 45, 50), red);
}

TEST_F(WorldDrawing, SortingOrderBeatsHeightAndHitFlashTurnsWhite) {
    // The names follow the sorting order, not the place: low lies at y 5, nearer to the camera
    // than high at y 0.
    SpriteRenderer* low = AddSprite({0, 5, 0}, {90, 0, 0}, SolidSprite(20, 20, red));
    SpriteRenderer* high = AddSprite({0, 0, 0}, {90, 0, 0}, SolidSprite(20, 20, Color(0, 0, 1, 1)));
    high->sortingOrder = 1;
    EXPECT_EQ(At(Frame(), 50, 50), Color(0, 0, 1, 1));
    high->sortingOrder = 0;  // same order: the higher y draws last
    EXPECT_EQ(At(Frame(), 50, 50), red);
    // Set on low because it is the one on top by now; a full blend replaces its red with white.
    low->SetFloat(Material::kHitEffectBlend, 1.0f);
    EXPECT_EQ(At(Frame(), 50, 50), Color::White());
}

TEST_F(WorldDrawing, TranslucentMeshBlendsOverTheFloor) {
    AddSprite({0, 0, 0}, {90, 0, 0}, SolidSprite(100, 100, red));
    GameObject* cone = GameObject::Create("Cone");
    cone->transform()->SetPosition({0, 1, 0});
    auto* mesh = cone->AddComponent<MeshRenderer>();
    // Seen from above, the triangle has its tip at row 50 and widens up to row 10. At row 25 it is
    // about 19 pixels wide to each side of the middle, and row 60 lies below the tip.
    mesh->mesh->vertices = {{0, 0, 0}, {-3, 0, 4}, {3, 0, 4}};
    mesh->mesh->triangles = {0, 1, 2};
    mesh->color = Color(0, 0, 1, 0.5f);
    const auto pixels = Frame();
    const Color inside = At(pixels, 50, 25);
    // Half blue over red gives 0.5 of each; the tolerance takes up the rounding to 8 bits per
    // channel.
    EXPECT_NEAR(inside.r, 0.5f, 0.02f);
    EXPECT_NEAR(inside.b, 0.5f, 0.02f);
    EXPECT_EQ(At(pixels, 50, 60), red);
}

// Builds the same seven sprites twice, under a parent with a StaticBatch and under a plain one,
// and shows one set at a time. The plain set is the reference.
TEST_F(WorldDrawing, CachedSceneryMatchesDirectDrawingAsTheCameraMoves) {
    GameObject* level = GameObject::Create("Level");
    level->AddComponent<StaticBatch>();
    GameObject* loose = GameObject::Create("Loose");
    for (int i = -3; i <= 3; ++i) {
        // Red runs from 0.1 to 0.7, so each sprite has its own shade and a swapped one would show
        // up as differing pixels.
        const Color shade(0.1f * static_cast<float>(i + 4), 0.5f, 0.2f, 1.0f);
        AddSprite({2.0f * i, 0, i}, {90, 0, 0}, SolidSprite(15, 15, shade), level->transform());
        AddSprite({2.0f * i, 0, i}, {90, 0, 0}, SolidSprite(15, 15, shade), loose->transform());
    }
    // The first position leaves the sprite at x 6 outside the view, and the last brings it in, so
    // the cached picture has to hold for more than what was first seen.
    for (const Vector3 cameraAt : {Vector3(0, 20, 0), Vector3(1.3f, 20, -0.7f), Vector3(4, 20, 3)}) {
        camera->transform()->SetPosition(cameraAt);
        level->SetActive(false);
        loose->SetActive(true);
        const auto direct = Frame();
        level->SetActive(true);
        loose->SetActive(false);
        const auto cached = Frame();
        // The limit used below is 420: one line of 15 pixels along each of the 4 edges of 7
        // sprites.
        int differing = 0;
        for (std::size_t i = 0; i < direct.size(); ++i)
            differing += direct[i] != cached[i];
        // Edges may move by the rounding of the layer's position, never more.
        EXPECT_LT(differing, 7 * 4 * 15) << "camera at " << cameraAt.x << "," << cameraAt.z;
        // The centre must match exactly. It is inside the middle sprite for the first camera
        // position and on background for the other two.
        EXPECT_EQ(At(cached, 50, 50), At(direct, 50, 50));
    }
}

}  // namespace
