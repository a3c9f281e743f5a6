/*
 * Drains SDL's event queue and splits it two ways: mouse, touch and key events go straight to
 * Input, while quit, fullscreen, pause and resume come back to the caller as flags to act on.
 * Pointer positions are converted on the way to drawable pixels with y counted up from the bottom
 * edge. Configure turns off SDL's translation between mouse and touch, so that one contact is not
 * reported as both.
 */
#include "engine/platform/sdl/SdlEventPump.h"

#include <optional>

#include "engine/input/Input.h"

namespace engine {
namespace {

struct Surface {
    float width, height;        // drawable pixels
    float scaleX, scaleY;       // drawable pixels per window point
};

Surface SurfaceOf(SDL_Window* window) {
    // With no window these ones stand, which gives a one-pixel surface with a scale of 1.
    int pointsW = 1, pointsH = 1, pixelsW = 1, pixelsH = 1;
    if (window) {
        SDL_GetWindowSize(window, &pointsW, &pointsH);
        SDL_GL_GetDrawableSize(window, &pixelsW, &pixelsH);
        // Without a usable drawable size, a pixel is taken to be a window point.
        if (pixelsW <= 0 || pixelsH <= 0) SDL_GetWindowSize(window, &pixelsW, &pixelsH);
    }
    return {float(pixelsW), float(pixelsH), float(pixelsW) / float(std::max(pointsW, 1)),
            float(pixelsH) / float(std::max(pointsH, 1))};
}

// Mouse events count in window points, y down from the top. In an 800x600 window with a 1600x1200
// drawable the scale is 2, so (100, 50) becomes (200, 1100).
Vec2 FromWindowPoint(const Surface& s, int x, int y) {
    return {float(x) * s.scaleX, s.height - float(y) * s.scaleY};
}

// SDL gives finger positions as fractions of the window, so the point scale plays no part: (0.25,
// 0.25) on 1600x1200 becomes (400, 900).
Vec2 FromTouch(const Surface& s, float x, float y) { return {x * s.width, (1.0f - y) * s.height}; }

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_w: return Key::W;
        case SDLK_a: return Key::A;
        case SDLK_s: return Key::S;
        case SDLK_d: return Key::D;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_ESCAPE:
        // Android's back button acts as Escape does.
        case SDLK_AC_BACK: return Key::Back;
        default: return std::nullopt;
    }
}

// Touches get ids of their own, never the mouse's -1.
int FingerId(SDL_FingerID finger) { return static_cast<int>(finger & 0x3FFFFFFF); }

}  // namespace

void SdlEventPump::Configure() {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

SdlEventPump::Requests SdlEventPump::Pump(SDL_Window* window) {
    Requests requests;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, window, requests);
    return requests;
}

void SdlEventPump::Handle(const SDL_Event& event, SDL_Window* window, Requests& requests) {
    // Measured anew for each event, so a resize midway through the queue applies to the positions
    // after it.
    const Surface surface = SurfaceOf(window);
    switch (event.type) {
        case SDL_QUIT:
            requests.quit = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events that SDL makes out of touches are dropped here too, since the finger
            // cases already report them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            (event.type == SDL_MOUSEBUTTONDOWN ? Input::PressMouse : Input::ReleaseMouse)(
                FromWindowPoint(surface, event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::MoveMouse(FromWindowPoint(surface, event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN:
            Input::PressFinger(FingerId(event.tfinger.fingerId),
                               FromTouch(surface, event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            Input::MoveFinger(FingerId(event.tfinger.fingerId),
                              FromTouch(surface, event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            Input::ReleaseFinger(FingerId(event.tfinger.fingerId),
                                 FromTouch(surface, event.tfinger.x, event.tfinger.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode code = event.key.keysym.sym;
            const bool down = event.type == SDL_KEYDOWN;
            // Key repeats are left out, or holding the keys down would ask for the toggle again
            // and again.
            if (down && !event.key.repeat &&
                (code == SDLK_F11 || (code == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT)))) {
                requests.toggleFullscreen = true;
            }
            // Repeats do reach PressKey; a key without a mapping is ignored.
            if (const auto key = KeyOf(code)) (down ? Input::PressKey : Input::ReleaseKey)(*key);
            break;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: requests.pause = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN: requests.resume = true; break;
                default: break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            requests.pause = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            requests.resume = true;
            break;
        default:
            break;
    }
}

}  // namespace engine
