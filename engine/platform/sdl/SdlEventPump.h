#pragma once
// SdlEventPump: turns SDL's events into engine input and window requests.
//
// The mouse is the primary pointer and the first touch (finger -1); real touches are touches
// of their own (mouse events that SDL makes up from touches are ignored, and no touch is made
// up from the mouse). WASD, the arrows and Escape (back) become keys; F11 or Alt+Enter asks for
// full screen. Positions become pixels of the drawable, origin bottom-left.
#include <SDL2/SDL.h>

namespace engine {

class SdlEventPump {
public:
    struct Requests {
        bool quit = false;
        bool toggleFullscreen = false;
        bool pause = false;   // the window was hidden or minimised, or the app sent to the back
        bool resume = false;
    };

    // Asks SDL not to make mouse events from touches or touches from the mouse.
    static void Configure();
    // Handles every waiting event. `window` gives the drawable size for positions.
    static Requests Pump(SDL_Window* window);
    // One event; Pump calls it for each.
    static void Handle(const SDL_Event& event, SDL_Window* window, Requests& requests);
};

}  // namespace engine
