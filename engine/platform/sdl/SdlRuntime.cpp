#include "engine/platform/sdl/SdlRuntime.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdio>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/input/Screen.h"
#include "engine/net/UrlOpener.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/PngFile.h"
#include "engine/platform/sdl/GlInterfaceRenderer.h"
#include "engine/platform/sdl/GlRenderer.h"
#include "engine/platform/sdl/GlTextureCache.h"
#include "engine/platform/sdl/SdlEventPump.h"
#include "engine/platform/sdl/SdlMixer.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/InterfaceDrawList.h"

namespace engine {
namespace {

// The longest step a frame may take, however long it really took.
constexpr float MaxFrameSeconds = 0.1f;

int Fail(const std::string& message) {
    std::fprintf(stderr, "quillmoor: %s\n", message.c_str());
    return 2;
}

// Everything that draws, made once the window's context exists and let go before it.
struct Graphics {
    std::unique_ptr<Font> font;
    std::unique_ptr<GlTextureCache> textures;
    std::unique_ptr<GlRenderer> world;
    std::unique_ptr<GlInterfaceRenderer> overlay;
    std::unique_ptr<InterfaceDrawList> interface;
    DrawList drawList;

    bool Create(std::string& error) {
        font = Font::Load(Font::DefaultFontFile(), error);
        if (!font) return false;
        textures = std::make_unique<GlTextureCache>();
        world = GlRenderer::Create(*textures, error);
        if (!world) return false;
        overlay = GlInterfaceRenderer::Create(*textures, error);
        if (!overlay) return false;
        interface = std::make_unique<InterfaceDrawList>(*font);
        return true;
    }

    void DrawFrame(const Scene& scene, int width, int height) {
        glViewport(0, 0, width, height);
        const Color sky = RenderSettings::current().skyHorizon;
        glClearColor(sky.r, sky.g, sky.b, 1.0f);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (const Camera* camera = Camera::main()) {
            drawList.Build(scene, *camera, width, height);
            world->Draw(drawList);
        }
        interface->Build(scene);
        overlay->Draw(*interface, width, height);
        world->EndFrame();
        textures->EndFrame();
    }
};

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

}  // namespace

int SdlRuntime::Run(Scene& scene, FrameLoop& loop, const Options& options) {
    SdlEventPump::Configure();
    std::string error;
    auto window = SdlWindow::Create("Quillmoor", options.width, options.height, error);
    if (!window) return Fail(error);
    Graphics graphics;
    if (!graphics.Create(error)) return Fail(error);
    Screen::SetSize(window->width(), window->height());

    auto mixer = SdlMixer::Open();
    SdlMixer* sound = mixer.get();
    if (mixer) Audio::SetMixer(std::move(mixer));
    UrlOpener::SetBackend([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });

    bool paused = false;
    uint64_t lastCounter = SDL_GetPerformanceCounter();
    for (int64_t frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        const SdlEventPump::Requests requests = SdlEventPump::Pump(window->handle());
        if (requests.quit || loop.quitRequested()) break;
        if (requests.toggleFullscreen) window->ToggleFullscreen();
        if (requests.resized) Screen::SetSize(window->width(), window->height());
        if (requests.pause) Pause(sound, paused);
        if (requests.resume) Resume(sound, paused, lastCounter);
        if (paused) {
            SDL_WaitEventTimeout(nullptr, 100);
            --frame;
            continue;
        }

        const uint64_t now = SDL_GetPerformanceCounter();
        const float elapsed = float(double(now - lastCounter) / double(SDL_GetPerformanceFrequency()));
        lastCounter = now;
        loop.RunFrame(options.fixedStep > 0.0f ? options.fixedStep
                                               : std::clamp(elapsed, 0.0f, MaxFrameSeconds));

        graphics.DrawFrame(scene, window->width(), window->height());
        const bool last = options.frames >= 0 && frame + 1 == options.frames;
        if (last && !options.screenshot.empty() &&
            !PngFile::Write(options.screenshot, window->width(), window->height(),
                            window->ReadPixels(), error)) {
            Log::Error("Screenshot failed: " + error);
        }
        window->Swap();
    }

    Settings::Save();
    UrlOpener::SetBackend(nullptr);
    Audio::SetMixer(nullptr);
    return 0;
}

}  // namespace engine
