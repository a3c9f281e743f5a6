/*
 * Brings up the window, font, renderer and mixer in that order, then drives the game frame by
 * frame until a quit or the frame limit. Each pass pumps events, applies the requests, measures
 * the time since the last pass, runs the loop, then draws and presents. The pause flag and the
 * last counter value live in Run and change through Pause and Resume, which keep sound and clock
 * in step. Failing to make the window, font or renderer ends Run with status 2 before any frame
 * runs.
 */
#include "engine/platform/sdl/SdlRuntime.h"

#include <algorithm>
#include <cstdio>
#include <future>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/input/Screen.h"
#include "engine/net/UrlOpener.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/PngFile.h"
#include "engine/platform/sdl/GlFrameRenderer.h"
#include "engine/platform/sdl/SdlEventPump.h"
#include "engine/platform/sdl/SdlMixer.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/Font.h"

namespace engine {
namespace {

// The longest step a frame may take, however long it really took.
constexpr float MaxFrameSeconds = 0.1f;

int Fail(const std::string& message) {
    std::fprintf(stderr, "quillmoor: %s\n", message.c_str());
    return 2;
}

// Repeated requests return at once, so the settings are saved once per pause. A null mixer means
// there is no sound to stop.
void Pause(SdlMixer* mixer, bool& paused) {
    if (paused) return;
    paused = true;
    Settings::Save();
    if (mixer) mixer->Pause(true);
}

void Resume(SdlMixer* mixer, bool& paused, uint64_t& lastCounter) {
    if (!paused) return;
    paused = false;
    if (mixer) mixer->Pause(false);
    // The time spent away is not game time.
    lastCounter = SDL_GetPerformanceCounter();
}

// What building the scene freed (its working pictures and buffers) goes back to the system
// before the uploaded textures are made (and the window's buffers, when the scene came first),
// so it does not add to them.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Start-up is timed to the first presented frame from outside (see bench/).
void Present(SdlWindow& window, bool& presented) {
    window.Swap();
    if (!presented) Log::Info("First frame presented");
    presented = true;
}

}  // namespace

int SdlRuntime::Run(Scene& scene, FrameLoop& loop, const Options& options) {
    if (!options.prepare) ReturnFreedMemory();
    SdlEventPump::Configure();
    // The font is baked while the window and its context open.
    std::string fontError;
    // The task writes fontError on another thread, so it is read only after get() has returned.
    // The string is declared before the future, whose destructor waits for the task, so an early
    // return cannot leave the task with a dead reference.
    auto font = std::async(std::launch::async, [&fontError] {
        return Font::Load(Font::DefaultFontFile(), fontError);
    });
    std::string error;
    auto window = SdlWindow::Create("Quillmoor", options.width, options.height, error);
    if (!window) return Fail(error);
    std::unique_ptr<Font> baked = font.get();
    if (!baked) return Fail(fontError);
    auto renderer = GlFrameRenderer::Create(std::move(baked), error);
    if (!renderer) return Fail(error);
    Screen::SetSize(window->width(), window->height());

    bool presented = false;
    if (options.prepare) {
        renderer->DrawFrame(scene, window->width(), window->height());
        Present(*window, presented);
        if (!options.prepare()) return 2;
        ReturnFreedMemory();
    }

    auto mixer = SdlMixer::Open();
    // Ownership moves to Audio on the next line; this raw pointer stays for pausing and is null
    // when no mixer opened.
    SdlMixer* sound = mixer.get();
    if (mixer) Audio::SetMixer(std::move(mixer));
    UrlOpener::SetBackend([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });

    bool paused = false;
    // Taken after prepare, so the time spent building the scene does not count towards the first
    // frame.
    uint64_t lastCounter = SDL_GetPerformanceCounter();
    for (int64_t frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        const SdlEventPump::Requests requests = SdlEventPump::Pump(window->handle());
        if (requests.quit || loop.quitRequested()) break;
        if (requests.toggleFullscreen) window->ToggleFullscreen();
        if (requests.resized) Screen::SetSize(window->width(), window->height());
        if (requests.pause) Pause(sound, paused);
        if (requests.resume) Resume(sound, paused, lastCounter);
        if (paused) {
            // Given a null event, SDL leaves what arrives in the queue for the next Pump.
            SDL_WaitEventTimeout(nullptr, 100);
            // Cancels the loop's increment, so paused passes do not use up options.frames.
            --frame;
            continue;
        }

        const uint64_t now = SDL_GetPerformanceCounter();
        const float elapsed = float(double(now - lastCounter) / double(SDL_GetPerformanceFrequency()));
        lastCounter = now;
        // A stall of 0.25 s reaches the loop as 0.1 s; a fixed step ignores the clock and is not
        // clamped.
        loop.RunFrame(options.fixedStep > 0.0f ? options.fixedStep
                                               : std::clamp(elapsed, 0.0f, MaxFrameSeconds));

        // With frames at 10, the last is frame 9. A capture callback replaces this choice, so
        // options.screenshot is then not used.
        const bool last = options.frames >= 0 && frame + 1 == options.frames;
        Options::Capture capture{true, last ? options.screenshot : std::string()};
        if (options.capture) capture = options.capture();
        if (!capture.draw) continue;
        renderer->DrawFrame(scene, window->width(), window->height());
        // The pixels are read before Present, because a swap leaves the back buffer's contents
        // undefined.
        if (!capture.file.empty() && !PngFile::Write(capture.file, window->width(),
                                                     window->height(), window->ReadPixels(), error)) {
            Log::Error("Screenshot failed: " + error);
        }
        Present(*window, presented);
    }

    Settings::Save();
    UrlOpener::SetBackend(nullptr);
    Audio::SetMixer(nullptr);
    return 0;
}

}  // namespace engine
