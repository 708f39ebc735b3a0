#pragma once
// What the player does this frame: the primary pointer (mouse or touch) and keys. The
// platform feeds events in (window events or a headless script) once per frame before
// Update; game and UI code read the state. Positions are output pixels with the origin at
// the bottom left, y up (as game code written for phones expects).
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode { Escape, Space, Return, F1, F2, F12, Unknown };

class Input {
  public:
    // Read side. Only button 0 (left button or first finger) exists.
    static bool GetMouseButtonDown(int button);  // pressed this frame
    static bool GetMouseButton(int button);      // held
    static bool GetMouseButtonUp(int button);    // released this frame
    static Vector2 mousePosition();              // bottom-left origin, pixels
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    // Fingers on the screen (a mouse button is not a touch). Without multi-touch only the
    // first finger counts.
    static int touchCount();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // Feed side: the platform calls BeginFrame, then the events of the frame.
    static void BeginFrame();
    static void PointerMoved(const Vector2& position);
    static void PointerPressed(const Vector2& position);
    static void PointerReleased(const Vector2& position);
    static void KeyPressed(KeyCode key);
    static void KeyReleased(KeyCode key);
    static void FingersChanged(int fingersDown);
    static void Reset();
};

}  // namespace engine
