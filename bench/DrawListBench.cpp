// CPU time of building one frame's draw lists of the showroom: the world (culling, batching,
// skinning the walking teacher) and the interface (layout, text, quads). No GPU involved.
#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/platform/FrameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/ui/InterfaceDrawList.h"
#include "game/scene/Showroom.h"

namespace {

void BM_ShowroomDrawLists(benchmark::State& state) {
    engine::Scene scene;
    scene.Load(&game::Showroom::Build);
    engine::FrameLoop loop(scene);
    loop.RunFrame(1.0f / 60.0f);
    std::string error;
    auto font = engine::Font::Load(engine::Font::DefaultFontFile(), error);
    engine::InterfaceDrawList interface(*font);
    engine::DrawList world;
    const engine::Camera* camera = engine::Camera::main();
    for (auto _ : state) {
        // Advance the animation so the teacher's skin is rebuilt each frame, as in play.
        loop.RunFrame(1.0f / 60.0f);
        world.Build(scene, *camera, 1280, 720);
        interface.Build(scene);
        benchmark::DoNotOptimize(world.instances.data());
    }
    state.counters["batches"] = static_cast<double>(world.opaque.size() + world.transparent.size());
    state.counters["instances"] = static_cast<double>(world.instances.size());
}
BENCHMARK(BM_ShowroomDrawLists)->Unit(benchmark::kMicrosecond);

}  // namespace
