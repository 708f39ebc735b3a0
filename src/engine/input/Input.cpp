/*
 * Holds one shared input state that the feed calls write and the getters read. Held flags last
 * until a release, while the down and up flags mark changes and last until the next BeginFrame.
 * BeginFrame therefore has to come before the frame's events, or it would wipe them unseen.
 */
#include "engine/input/Input.h"

#include <array>

namespace engine {
namespace {

// Unknown must stay the last enumerator, since the key arrays are sized from it.
constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::Unknown) + 1;

struct State {
    Vector2 position{0.0f};
    bool held = false;
    bool down = false;
    bool up = false;
    std::array<bool, kKeyCount> keysHeld{};
    std::array<bool, kKeyCount> keysDown{};
    int fingers = 0;
    bool multiTouch = true;
};

State& state() {
    static State s;
    return s;
}

std::size_t Index(KeyCode key) {
    return static_cast<std::size_t>(key);
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && state().down;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && state().held;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && state().up;
}
Vector2 Input::mousePosition() {
    return state().position;
}
bool Input::GetKeyDown(KeyCode key) {
    return state().keysDown[Index(key)];
}
bool Input::GetKey(KeyCode key) {
    return state().keysHeld[Index(key)];
}
int Input::touchCount() {
    const State& s = state();
    // With multi-touch off, three fingers report as 1 and none as 0.
    return s.multiTouch ? s.fingers : (s.fingers > 0 ? 1 : 0);
}
bool Input::multiTouchEnabled() {
    return state().multiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    state().multiTouch = enabled;
}

void Input::BeginFrame() {
    State& s = state();
    s.down = false;
    s.up = false;
    s.keysDown.fill(false);
}
void Input::PointerMoved(const Vector2& position) {
    state().position = position;
}
void Input::PointerPressed(const Vector2& position) {
    State& s = state();
    s.position = position;
    // A repeated press while held raises no second down. A press and release within one frame
    // leave down and up both set and held false.
    if (!s.held) s.down = true;
    s.held = true;
}
void Input::PointerReleased(const Vector2& position) {
    State& s = state();
    s.position = position;
    if (s.held) s.up = true;
    s.held = false;
}
void Input::KeyPressed(KeyCode key) {
    State& s = state();
    if (!s.keysHeld[Index(key)]) s.keysDown[Index(key)] = true;
    s.keysHeld[Index(key)] = true;
}
void Input::KeyReleased(KeyCode key) {
    state().keysHeld[Index(key)] = false;
}
void Input::FingersChanged(int fingersDown) {
    state().fingers = fingersDown < 0 ? 0 : fingersDown;
}
void Input::Reset() {
    // The multi-touch choice is a setting rather than input, so it survives the reset.
    const bool multiTouch = state().multiTouch;
    state() = State{};
    state().multiTouch = multiTouch;
}

}  // namespace engine
