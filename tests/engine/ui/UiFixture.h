#pragma once
// A live scene with one portrait canvas at the reference resolution (one output pixel per
// canvas unit) and helpers that place boxes by their centre.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine {

class UiFixture : public ::testing::Test {
  protected:
    UiFixture() {
        Screen::SetSize(1080, 1920);
        Resources::SetRoot(ZANDREL_TEST_ASSETS);
        scene.MakeCurrent();
        canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    }

    // A box anchored at its parent's bottom-left corner, centred on `centre`.
    RectTransform* Box(const char* name, const Vector2& centre, const Vector2& size,
                       Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent ? parent : canvas->transform());
        auto* rect = object->AddComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
        rect->anchoredPosition = centre;
        rect->sizeDelta = size;
        return rect;
    }
    Image* ImageBox(const char* name, const Vector2& centre, const Vector2& size,
                    Transform* parent = nullptr) {
        return Box(name, centre, size, parent)->gameObject()->AddComponent<Image>();
    }
    EventSystem& events() { return *scene.FindSystem<EventSystem>(); }
    void Click(const Vector2& at) {
        events().PointerDown(at);
        events().PointerUp(at);
    }

    Scene scene;
    Canvas* canvas = nullptr;
};

}  // namespace engine
