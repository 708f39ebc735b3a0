#pragma once
// An orthographic camera looking straight down (-y): world x is screen right, world z is
// screen up. orthographicSize is half the visible height in world units. Screen points are
// output pixels with the origin at the bottom left; a screen point's z is the distance below
// the camera.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Ray.h"
#include "engine/render/WorldView.h"

namespace engine {

class Camera final : public ComponentOf<Camera> {
  public:
    float orthographicSize = 5.0f;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1.0f};

    // The enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* main();

    int pixelWidth() const;
    int pixelHeight() const;
    float pixelsPerUnit() const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // Straight down from the camera's height through the screen point.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ScreenPointToRay(const Vector2& screen) const { return ScreenPointToRay(Vector3(screen, 0.0f)); }
    // The world as this camera shows it in an output of the given size.
    WorldView View(int width, int height) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace engine
