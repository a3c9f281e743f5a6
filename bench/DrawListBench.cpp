// CPU time of building one frame's draw lists of the showroom and the school: the world (culling, batching,
// skinning the walking teacher) and the interface (layout, text, quads). No GPU involved.
#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/platform/FrameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/ui/InterfaceDrawList.h"
#include "game/flow/ServiceLocator.h"
#include "game/scene/SchoolScene.h"
#include "game/scene/Showroom.h"

namespace {

// Triangles the world's opaque and see-through batches send to the rasteriser.
double Triangles(const engine::DrawList& world) {
    double triangles = 0.0;
    for (const auto* batches : {&world.opaque, &world.transparent}) {
        for (const engine::DrawList::Batch& batch : *batches) {
            const auto& parts = batch.mesh->subMeshes();
            const size_t indices = batch.subMesh < static_cast<int>(parts.size())
                                       ? static_cast<size_t>(parts[batch.subMesh].indexCount)
                                       : batch.mesh->indices().size();
            triangles += static_cast<double>(indices / 3) * batch.instanceCount;
        }
    }
    return triangles;
}

void RunDrawLists(benchmark::State& state, void (*build)(engine::Scene&), int settle) {
    engine::Scene scene;
    scene.Load(build);
    engine::FrameLoop loop(scene);
    for (int i = 0; i <= settle; ++i) loop.RunFrame(1.0f / 60.0f);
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
    state.counters["triangles"] = Triangles(world);
}

void BM_ShowroomDrawLists(benchmark::State& state) { RunDrawLists(state, &game::Showroom::Build, 0); }
BENCHMARK(BM_ShowroomDrawLists)->Unit(benchmark::kMicrosecond);

// The school past its loading screen, seen from the menu spot.
void BM_SchoolDrawLists(benchmark::State& state) {
    game::ServiceLocator::Clear();
    RunDrawLists(state, &game::SchoolScene::Build, 330);
    game::ServiceLocator::Clear();
}
BENCHMARK(BM_SchoolDrawLists)->Unit(benchmark::kMicrosecond);

}  // namespace
