/*
 * Opens an SDL window with an OpenGL ES context and ties the lifetime of both to one object.
 * Create does the work that can fail and passes finished handles to the private constructor, so an
 * SdlWindow holds both from the start. Size, full-screen state and pixels are asked of SDL or GL
 * at each call, so a resize needs no bookkeeping here. ReadPixels needs the context to be current
 * on the calling thread.
 */
#include "engine/platform/sdl/SdlWindow.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SdlWindow> SdlWindow::Create(const std::string& title, int width, int height,
                                             std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // SDL applies these attributes when it creates the window and context, so they must be set
    // before both calls.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("no OpenGL ES 3 context available: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // Some drivers cannot set a swap interval; the frame is then paced by the loop alone.
    SDL_GL_SetSwapInterval(1);
    Log::Info(std::string("Renderer: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
              " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, context));
}

SdlWindow::~SdlWindow() {
    // The context goes before the window it draws to, and the video subsystem last, since both
    // depend on it.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindow::width() const {
    int w = 0;
    SDL_GL_GetDrawableSize(window_, &w, nullptr);
    return w;
}

int SdlWindow::height() const {
    int h = 0;
    SDL_GL_GetDrawableSize(window_, nullptr, &h);
    return h;
}

void SdlWindow::ToggleFullscreen() {
    // SDL's desktop flag includes the plain full-screen bit, so either mode counts as full screen
    // here.
    const bool fullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::Swap() { SDL_GL_SwapWindow(window_); }

std::vector<uint8_t> SdlWindow::ReadPixels() const {
    const int w = width();
    const int h = height();
    // Four bytes a pixel: 1280x720 takes 3,686,400 bytes. The cast comes first so that the product
    // is worked out in size_t, not int.
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace engine
