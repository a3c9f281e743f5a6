// Frame time of the showroom in a real window (run it on a display; under Xvfb that is Mesa's
// software renderer: set LP_NUM_THREADS=2 for a two-core phone-like budget). Each iteration
// runs one frame of the game and draws it, finishing the GPU's work before the clock stops.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/sdl/GlFrameRenderer.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "game/flow/ServiceLocator.h"
#include "game/scene/SchoolScene.h"
#include "game/scene/Showroom.h"

namespace {

// One frame of `build`'s scene a frame, drawn and presented, after `settle` frames unmeasured.
void RunWindowFrames(benchmark::State& state, void (*build)(engine::Scene&), int settle) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    std::string error;
    auto window = engine::SdlWindow::Create("bench", width, height, error);
    auto renderer = window ? engine::GlFrameRenderer::Create(error) : nullptr;
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Screen::SetSize(window->width(), window->height());
    engine::Scene scene;
    scene.Load(build);
    engine::FrameLoop loop(scene);
    for (int i = 0; i < settle; ++i) loop.RunFrame(1.0f / 60.0f);
    for (auto _ : state) {
        loop.RunFrame(1.0f / 60.0f);
        renderer->DrawFrame(scene, window->width(), window->height());
        glFinish();
        window->Swap();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                               benchmark::Counter::kIsRate);
}
void BM_ShowroomWindowFrame(benchmark::State& state) {
    RunWindowFrames(state, &game::Showroom::Build, 0);
}
// The school past its loading screen: the corridor seen from the menu spot.
void BM_SchoolWindowFrame(benchmark::State& state) {
    game::ServiceLocator::Clear();
    RunWindowFrames(state, &game::SchoolScene::Build, 330);
    game::ServiceLocator::Clear();
}
BENCHMARK(BM_SchoolWindowFrame)->Args({1280, 720})->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ShowroomWindowFrame)->Args({1280, 720})->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
