// Clips reach pictures and alphas through the presentation bindings: world sprites, UI
// images and texts, and canvas groups, each by the component its target has.
#include <memory>

#include "UiFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAnimationBindings.h"

namespace engine {
namespace {

// Each test builds its objects, hands Animate a controller written as JSON, ticks the scene by
// hand and then reads sprites and colours straight off the components. The scene, canvas and asset
// root come from UiFixture; the constructor here adds the bindings before a test creates an
// Animator. Time moves only in steps of kStep, so each expected value follows from the clip's
// keys.
constexpr float kStep = 0.05f;

class UiAnimationBindingsTest : public UiFixture {
  protected:
    UiAnimationBindingsTest() { UiAnimationBindings::RegisterPresentationBindings(); }

    // A track's path is followed from `object`, and a track without a path acts on `object`
    // itself. The check reports JSON that yields no controller here instead of as a wrong value
    // later.
    Animator* Animate(GameObject& object, const char* json) {
        auto* animator = object.AddComponent<Animator>();
        animator->SetController(AnimatorController::Parse(json, "test"));
        EXPECT_TRUE(animator->controller());
        return animator;
    }
    void Run(float seconds) {
        // Run(0.2f) makes four ticks. Repeated adding of 0.05 rounds, so t could end a hair under
        // 0.2 and let in a fifth; the 1e-4 margin prevents that.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kStep)
            scene.Tick(kStep);
    }
};

// A body picture walked through two frames of the hero's sheet while a badge image fades in.
constexpr const char* kWalkAndFade = R"({
  "parameters": [], "states": [{"name": "Walk", "clip": "Walk"}],
  "clips": {"Walk": {"length": 0.4, "loop": true, "tracks": [
    {"path": "Body", "property": "sprite", "sheet": "Sprites/Player/Viktor/SG_Aim",
     "keys": [{"time": 0, "value": "SG_Walk1"}, {"time": 0.2, "value": "SG_Walk2"}]},
    {"path": "Canvas/Badge", "property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 0.4, "value": 1}]}
  ]}}})";

TEST_F(UiAnimationBindingsTest, AClipSwapsASpritePictureAndFadesAnImage) {
    GameObject* root = GameObject::Create("Root");
    auto* body = GameObject::Create("Body", root->transform())->AddComponent<SpriteRenderer>();
    // The clip's path is "Canvas/Badge" from Root, so the canvas has to hang under Root for the
    // track to find the badge.
    canvas->transform()->SetParent(root->transform());
    Image* badge = ImageBox("Badge", {500, 500}, {200, 80});
    badge->color = {0.2f, 0.4f, 0.6f, 1.0f};
    Animate(*root, kWalkAndFade);

    scene.Tick(kStep);  // 0.05 s into the clip
    ASSERT_TRUE(body->sprite);
    EXPECT_EQ(body->sprite->name, "SG_Walk1");
    EXPECT_EQ(body->sprite, Sprites::Load("Sprites/Player/Viktor/SG_Aim/SG_Walk1"));
    EXPECT_NEAR(badge->color.a, 0.125f, 1e-3f);
    // Five ticks in all bring the clip to 0.25 s: past the picture key at 0.2, and 0.25 / 0.4 =
    // 0.625 of the way through the fade.
    Run(0.2f);
    EXPECT_EQ(body->sprite->name, "SG_Walk2");
    EXPECT_NEAR(badge->color.a, 0.625f, 1e-3f);
    EXPECT_FLOAT_EQ(badge->color.r, 0.2f);  // only the alpha is animated
}

TEST_F(UiAnimationBindingsTest, AlphaGoesToTheGroupFirstThenTheGraphicThenTheSprite) {
    constexpr const char* kHalf = R"({"parameters": [], "states": [{"name": "S", "clip": "S"}],
      "clips": {"S": {"length": 1, "tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 0.25}]}]}}})";
    // This object carries both an Image and a CanvasGroup, so the image's alpha staying at 1
    // proves that the group took the value alone.
    GameObject* grouped = ImageBox("Grouped", {200, 200}, {50, 50})->gameObject();
    auto* group = grouped->AddComponent<CanvasGroup>();
    GameObject* image = ImageBox("Image", {300, 200}, {50, 50})->gameObject();
    GameObject* text = Box("Text", {400, 200}, {50, 50})->gameObject();
    text->AddComponent<Text>()->text = "7";
    GameObject* sprite = GameObject::Create("Sprite");
    sprite->AddComponent<SpriteRenderer>();
    // Nothing here can take an alpha. It has no expectation of its own; the tick just has to get
    // past it.
    GameObject* bare = GameObject::Create("Bare");
    for (GameObject* target : {grouped, image, text, sprite, bare})
        Animate(*target, kHalf);
    scene.Tick(kStep);

    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    EXPECT_FLOAT_EQ(grouped->GetComponent<Image>()->color.a, 1.0f);
    EXPECT_FLOAT_EQ(image->GetComponent<Image>()->color.a, 0.25f);
    EXPECT_FLOAT_EQ(text->GetComponent<Text>()->color.a, 0.25f);
    EXPECT_FLOAT_EQ(sprite->GetComponent<SpriteRenderer>()->color.a, 0.25f);
}

TEST_F(UiAnimationBindingsTest, PicturesReachImagesAndAMissingPictureKeepsTheShownOne) {
    constexpr const char* kIcons = R"({"parameters": [], "states": [{"name": "S", "clip": "S"}],
      "clips": {"S": {"length": 0.4, "tracks": [{"property": "sprite", "sheet": "Sprites/UI/Icon",
        "keys": [{"time": 0, "value": "Coin"}, {"time": 0.2, "value": "NoSuchIcon"}]}]}}})";
    Image* icon = ImageBox("Icon", {500, 500}, {80, 80});
    GameObject* world = GameObject::Create("World");
    auto* renderer = world->AddComponent<SpriteRenderer>();
    Animate(*icon->gameObject(), kIcons);
    Animate(*world, kIcons);
    scene.Tick(kStep);
    const SpriteRef coin = Sprites::Load("Sprites/UI/Icon/Coin");
    // Without this stop, a failed load would let the comparisons below pass on two empty pictures.
    ASSERT_TRUE(coin);
    EXPECT_EQ(icon->sprite, coin);
    EXPECT_EQ(renderer->sprite, coin);
    // The clip reaches 0.30 s, past the 0.2 key whose picture cannot be loaded.
    Run(0.25f);
    EXPECT_EQ(icon->sprite, coin);
    EXPECT_EQ(renderer->sprite, coin);
}

}  // namespace
}  // namespace engine
