// One offscreen frame shaped like the largest level at 540 x 960: ~700 static floor and wall
// sprites, 80 moving sprites, 12 two-part vision cones of 61 rays, 100 bullets, a path line
// and ~40 textured quads standing in for the gameplay UI. Prints milliseconds per frame for
// the software device (the CPU rasterizer behind headless frames), and for SDL's accelerated
// renderer when a display offers it (run under xvfb-run for that). Also prints the naive cost: every sprite
// drawn on its own, no cache.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StaticBatch.h"

using namespace engine;

namespace {

constexpr int kWidth = 540, kHeight = 960;

SpriteRef MakeSprite(std::shared_ptr<Texture> sheet, int cell, int pixels, float ppu) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(sheet);
    sprite->rect = {cell * pixels, 0, pixels, pixels};
    sprite->pixelsPerUnit = ppu;
    return sprite;
}

std::shared_ptr<Texture> Noise(int w, int h, std::uint32_t seed) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        const auto v = static_cast<std::uint8_t>(90 + (seed >> 26));
        pixels[i] =
            Texture::PackRGBA(v, static_cast<std::uint8_t>(v + 10), static_cast<std::uint8_t>(v + 20), 255);
    }
    return std::make_shared<Texture>(w, h, std::move(pixels));
}

class Mover : public ComponentOf<Mover> {
  public:
    Vector3 centre{0.0f};
    float radius = 3.0f, phase = 0.0f;

  protected:
    void Update() override {
        phase += 0.02f;
        transform()->SetPosition(centre + Vector3(std::cos(phase) * radius, 0, std::sin(phase) * radius));
        transform()->SetEulerAngles({90, phase * 57.3f, 0});
    }
};

// The level: 25 x 28 cells of 5 units; the camera shows about 22 x 40 units of it.
void BuildLevel(bool staticScenery) {
    auto floorSheet = Noise(160 * 4, 160, 7);
    auto wallSheet = Noise(160 * 4, 160, 11);
    GameObject* level = GameObject::Create("Level");
    if (staticScenery) level->AddComponent<StaticBatch>();
    int count = 0;
    for (int c = 0; c < 25 && count < 700; ++c)
        for (int r = 0; r < 28 && count < 700; ++r, ++count) {
            GameObject* cell = GameObject::Create("Cell", level->transform());
            cell->transform()->SetPosition({5.0f * c - 62.5f, 0, 5.0f * r - 70.0f});
            cell->transform()->SetEulerAngles({90, 0, 0});
            auto* renderer = cell->AddComponent<SpriteRenderer>();
            const bool wall = (c * 7 + r * 3) % 5 == 0;
            renderer->sprite = MakeSprite(wall ? wallSheet : floorSheet, (c + r) % 4, 160, 32.0f);
            renderer->sortingOrder = wall ? 2 : 0;
        }
}

void BuildActors() {
    auto characters = Noise(96 * 4, 96, 3);
    for (int i = 0; i < 80; ++i) {
        GameObject* actor = GameObject::Create("Actor");
        auto* mover = actor->AddComponent<Mover>();
        mover->centre = {static_cast<float>(i % 8) * 3.0f - 12.0f, 1,
                         static_cast<float>(i / 8) * 4.0f - 20.0f};
        mover->phase = static_cast<float>(i);
        auto* renderer = actor->AddComponent<SpriteRenderer>();
        renderer->sprite = MakeSprite(characters, i % 4, 96, 32.0f);
        renderer->sortingOrder = 4;
    }
    auto bullets = Noise(16, 16, 5);
    for (int i = 0; i < 100; ++i) {
        GameObject* bullet = GameObject::Create("Bullet");
        auto* mover = bullet->AddComponent<Mover>();
        mover->centre = {static_cast<float>(i % 10) * 2.0f - 10.0f, 2,
                         static_cast<float>(i / 10) * 3.5f - 17.0f};
        mover->radius = 1.5f;
        mover->phase = static_cast<float>(i) * 0.3f;
        auto* renderer = bullet->AddComponent<SpriteRenderer>();
        renderer->sprite = MakeSprite(bullets, 0, 16, 32.0f);
        renderer->sortingOrder = 5;
    }
    for (int i = 0; i < 12; ++i) {
        for (int part = 0; part < 2; ++part) {
            GameObject* cone = GameObject::Create("Cone");
            cone->transform()->SetPosition(
                {static_cast<float>(i % 4) * 6.0f - 9.0f, 1, static_cast<float>(i / 4) * 12.0f - 12.0f});
            cone->transform()->SetEulerAngles({0, static_cast<float>(i) * 30.0f, 0});
            auto* mesh = cone->AddComponent<MeshRenderer>();
            mesh->color = Color(1, 0.9f, 0.2f, part == 0 ? 0.35f : 0.15f);
            mesh->sortingOrder = 3;
            const float inner = part == 0 ? 0.0f : 5.0f, outer = part == 0 ? 5.0f : 10.0f;
            for (int ray = 0; ray < 61; ++ray) {
                const float a = (static_cast<float>(ray) - 30.0f + 90.0f) * 3.14159265f / 180.0f;
                const Vector3 d(std::cos(a), 0, std::sin(a));
                if (part == 0 && ray == 0) mesh->mesh->vertices.push_back(Vector3(0.0f));
                if (part == 1) mesh->mesh->vertices.push_back(d * inner);
                mesh->mesh->vertices.push_back(d * outer);
            }
            for (int ray = 0; ray + 1 < 61; ++ray) {
                if (part == 0) {
                    mesh->mesh->triangles.insert(mesh->mesh->triangles.end(), {0, ray + 1, ray + 2});
                } else {
                    const int a = 2 * ray;
                    mesh->mesh->triangles.insert(mesh->mesh->triangles.end(),
                                                 {a, a + 1, a + 3, a, a + 3, a + 2});
                }
            }
        }
    }
    GameObject* path = GameObject::Create("Path");
    auto* line = path->AddComponent<LineRenderer>();
    line->texture = Noise(64, 32, 9);
    line->width = 1.2f;
    line->sortingOrder = 3;
    std::vector<Vector3> points;
    for (int i = 0; i < 40; ++i)
        points.push_back(
            {std::sin(static_cast<float>(i) * 0.2f) * 5.0f, 0.05f, static_cast<float>(i) * 0.6f - 12.0f});
    line->SetPositions(points);
}

// ~40 textured quads in screen pixels, like a gameplay overlay's panels, icons and texts.
void AddUiStandIn(RenderSystem& render) {
    static auto uiSheet = Noise(256, 256, 13);
    static std::vector<Vertex2D> quads;
    static std::vector<int> indices;
    for (int i = 0; i < 40; ++i) {
        const float x = static_cast<float>(i % 5) * 100.0f + 20.0f,
                    y = static_cast<float>(i / 5) * 110.0f + 20.0f;
        const float w = 80.0f, h = i % 3 == 0 ? 60.0f : 30.0f;
        const int base = static_cast<int>(quads.size());
        const Color c(1, 1, 1, 0.9f);
        quads.push_back({{x, y}, c, {0, 0}});
        quads.push_back({{x + w, y}, c, {0.5f, 0}});
        quads.push_back({{x + w, y + h}, c, {0.5f, 0.5f}});
        quads.push_back({{x, y + h}, c, {0, 0.5f}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    render.AddOverlay([](RenderDevice& device) {
        // A UI draws per element: one call per quad is the honest stand-in.
        for (std::size_t q = 0; q < quads.size() / 4; ++q)
            device.DrawTriangles(uiSheet.get(), std::span<const Vertex2D>(quads).subspan(q * 4, 4),
                                 std::span<const int>(indices).subspan(q * 6, 6));
    });
}

// Mean and median milliseconds per frame; the median shrugs off the odd frame a busy machine
// steals.
struct FrameTimes {
    double mean, median;
};

FrameTimes MeasureFrames(RenderDevice& device, bool staticScenery) {
    Scene scene;
    Screen::SetSize(kWidth, kHeight);
    BuildLevel(staticScenery);
    BuildActors();
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition({0, 30, 0});
    cameraObject->AddComponent<Camera>()->orthographicSize = 20.0f;
    RenderSystem& render = scene.GetOrAddSystem<RenderSystem>();
    AddUiStandIn(render);
    render.SetDevice(&device);
    HeadlessRunner runner(scene);
    runner.Frames(30);  // warm-up: uploads, caches
    constexpr int kFrames = 300;
    int redraws = 0;
    std::vector<double> times;
    times.reserve(kFrames);
    for (int i = 0; i < kFrames; ++i) {
        const auto begin = std::chrono::steady_clock::now();
        // The camera drifts as it follows the hero: the cached layers must keep up.
        cameraObject->transform()->SetPosition(
            {std::sin(static_cast<float>(i) * 0.01f) * 6.0f, 30, static_cast<float>(i) * 0.03f});
        runner.Frames(1);
        device.Present();
        redraws += render.lastFrame().staticRedrawn;
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    std::printf("    draw calls per frame: %d, scenery redraws: %d of %d frames\n",
                render.lastFrame().drawCalls, redraws, kFrames);
    double total = 0.0;
    for (double t : times)
        total += t;
    std::nth_element(times.begin(), times.begin() + kFrames / 2, times.end());
    return {total / kFrames, times[kFrames / 2]};
}

void Report(const char* name, RenderDevice& device) {
    std::printf("%s\n", name);
    const FrameTimes cached = MeasureFrames(device, true);
    std::printf("  cached scenery: %.2f ms per frame (median %.2f)\n", cached.mean, cached.median);
    const FrameTimes uncached = MeasureFrames(device, false);
    std::printf("  everything drawn each frame: %.2f ms per frame (median %.2f)\n", uncached.mean,
                uncached.median);
}

}  // namespace

int main() {
    std::printf("render_bench: one frame of the largest level at %d x %d\n", kWidth, kHeight);
    {
        SoftwareRenderDevice software(kWidth, kHeight);
        Report("software device (offscreen):", software);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::printf("accelerated renderer: no display (%s)\n", SDL_GetError());
        return 0;
    }
    SDL_Window* window = SDL_CreateWindow("render_bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    auto accelerated =
        window ? SdlRenderDevice::ForWindow(window, SdlRenderDevice::Kind::Accelerated, false) : nullptr;
    if (accelerated && accelerated->accelerated()) {
        Report(("accelerated renderer (" + accelerated->rendererName() + "):").c_str(), *accelerated);
    } else {
        std::printf("accelerated renderer: none on this display\n");
    }
    accelerated.reset();
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
