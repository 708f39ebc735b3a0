/*
 * Drains SDL's event queue on each Feed and turns the events into Input calls, with positions in
 * output pixels measured from the bottom left. The position conversions read Screen and the stored
 * scales, so a resize earlier in the queue already applies to the events after it. A finger count
 * kept between frames decides which touches drive the pointer.
 */
#include "engine/input/SdlEventSource.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {

KeyCode MapKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_F1:
            return KeyCode::F1;
        case SDLK_F2:
            return KeyCode::F2;
        case SDLK_F12:
            return KeyCode::F12;
        default:
            return KeyCode::Unknown;
    }
}

}  // namespace

SdlEventSource::SdlEventSource(SDL_Window* window) : window_(window) {
    RefreshScreenSize();
}

void SdlEventSource::RefreshScreenSize() {
    int windowW = 0, windowH = 0, pixelW = 0, pixelH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GetWindowSizeInPixels(window_, &pixelW, &pixelH);
    // With any side zero, the previous scales and Screen size stay in force; this also keeps the
    // divisions below defined.
    if (windowW <= 0 || windowH <= 0 || pixelW <= 0 || pixelH <= 0) return;
    pixelScaleX_ = static_cast<float>(pixelW) / static_cast<float>(windowW);
    pixelScaleY_ = static_cast<float>(pixelH) / static_cast<float>(windowH);
    Screen::SetSize(pixelW, pixelH);
}

void SdlEventSource::Feed(double) {
    // Window coordinates (top-left, points) to output pixels with the origin at the bottom left.
    auto fromWindow = [this](float x, float y) {
        // A 540x960 window with 1080x1920 pixels has scales of 2, so the point (100, 200) becomes
        // (200, 1920 - 400) = (200, 1520).
        return Vector2(x * pixelScaleX_, static_cast<float>(Screen::height()) - y * pixelScaleY_);
    };
    // SDL gives finger positions as fractions of the window, so no pixel scale applies: y 0.25 on
    // a height of 1920 becomes 1440.
    auto fromFinger = [](float x, float y) {
        return Vector2(x * static_cast<float>(Screen::width()),
                       (1.0f - y) * static_cast<float>(Screen::height()));
    };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                quitRequested_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) quitRequested_ = true;
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RefreshScreenSize();
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID)
                    Input::PointerMoved(
                        fromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                const Vector2 at =
                    fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
                if (event.type == SDL_MOUSEBUTTONDOWN)
                    Input::PointerPressed(at);
                else
                    Input::PointerReleased(at);
                break;
            }
            case SDL_FINGERDOWN:
                // A second finger only raises the count. Motion is then ignored until one finger
                // is left, whichever that is.
                if (++fingers_ == 1) Input::PointerPressed(fromFinger(event.tfinger.x, event.tfinger.y));
                Input::FingersChanged(fingers_);
                break;
            case SDL_FINGERMOTION:
                if (fingers_ == 1) Input::PointerMoved(fromFinger(event.tfinger.x, event.tfinger.y));
                break;
            case SDL_FINGERUP:
                fingers_ = fingers_ > 0 ? fingers_ - 1 : 0;
                // The release waits for the last finger, so lifting one of two keeps the pointer
                // pressed.
                if (fingers_ == 0) Input::PointerReleased(fromFinger(event.tfinger.x, event.tfinger.y));
                Input::FingersChanged(fingers_);
                break;
            case SDL_KEYDOWN:
                // Auto-repeat is dropped so that a held key counts as one press.
                if (!event.key.repeat) Input::KeyPressed(MapKey(event.key.keysym.sym));
                break;
            case SDL_KEYUP:
                Input::KeyReleased(MapKey(event.key.keysym.sym));
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
