#pragma once
// SdlWindow: the game's window with its OpenGL ES 3.0 context.
//
// Create() opens a resizable window (landscape, 1280x720 unless told otherwise) and asks for an
// ES 3.0 context with a depth buffer and vsync; it fails with one line in `error` when no such
// context can be had. ToggleFullscreen switches between the window and the desktop's size.
// ReadPixels reads the back buffer (after drawing, before Swap) for screenshots and tests.
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SdlWindow {
public:
    static std::unique_ptr<SdlWindow> Create(const std::string& title, int width, int height,
                                             std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The drawable size in pixels (differs from the window size on high-density screens).
    int width() const;
    int height() const;
    void ToggleFullscreen();
    void Swap();
    // RGBA8 rows, bottom row first, of the current back buffer.
    std::vector<uint8_t> ReadPixels() const;
    SDL_Window* handle() const { return window_; }

private:
    SdlWindow(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}

    SDL_Window* window_;
    SDL_GLContext context_;
};

}  // namespace engine
