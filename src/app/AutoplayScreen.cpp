/*
 * Converts world points and UI elements to output pixels, and asks the UI's event system what lies
 * under a pixel. Of_World and Of_Element give the point to press; On_Play_Area and Reaches then
 * test such a point through Hit. Nothing is stored, so each answer holds only for the moment of
 * the call.
 */
#include "AutoplayScreen.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/DetectTouch.h"

namespace app {

std::optional<engine::Vector2> AutoplayScreen::Of_World(const engine::Vector3& world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // The margin comes from the shorter side and applies to both axes: on 1080 by 1920 it is 64.8
    // pixels, so x must lie within 64.8 to 1015.2.
    const float margin = kEdgeMargin * std::min(w, h);
    if (screen.x < margin || screen.x > w - margin || screen.y < margin || screen.y > h - margin)
        return std::nullopt;
    return engine::Vector2(screen.x, screen.y);
}

std::optional<engine::Vector2> AutoplayScreen::Of_Element(const engine::GameObject& element) {
    const auto* rect = element.GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas) return std::nullopt;
    const engine::RectPlacement placement = rect->placement();
    // The centre comes out in canvas units; the scale factor turns it into pixels.
    return placement.ToCanvas(placement.rect.center()) * canvas->ScaleFactor();
}

engine::GameObject* AutoplayScreen::Hit(const engine::Vector2& at) {
    engine::Scene* scene = engine::Scene::Current();
    const engine::EventSystem* events = scene ? scene->FindSystem<engine::EventSystem>() : nullptr;
    // Without a scene or event system this is null, which makes both tests below false.
    return events ? events->Raycast(at) : nullptr;
}

bool AutoplayScreen::On_Play_Area(const engine::Vector2& at) {
    const engine::GameObject* hit = Hit(at);
    return hit && hit->GetComponent<game::DetectTouch>() != nullptr;
}

bool AutoplayScreen::Reaches(const engine::Vector2& at, const engine::GameObject& element) {
    const engine::GameObject* hit = Hit(at);
    // The hit may be a label inside a button, so the walk climbs from it through its parents;
    // something covering the element sits on another branch and never meets it.
    for (const engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == &element) return true;
    return false;
}

}  // namespace app
