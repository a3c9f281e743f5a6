// One frame of a particle system holding 500 live particles.
#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"

namespace {

void BM_ParticleFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Scene scene;
    engine::ParticleSystem* system = nullptr;
    scene.Load([&](engine::Scene& s) {
        system = &s.CreateObject("effect").AddComponent<engine::ParticleSystem>();
    });
    system->rateOverTime = 0.0f;
    system->maxParticles = count;
    system->gravityModifier = 0.3f;
    system->endSize = 0.2f;
    // They outlive any run, so every frame moves all of them.
    system->startLifetime = 1e9f;
    system->Emit(count);
    for (auto _ : state) system->Advance(1.0f / 60.0f);
    benchmark::DoNotOptimize(system->particles().data());
    // Seconds per particle and frame, printed with an SI prefix (for example "8.5n").
    state.counters["time_per_particle"] = benchmark::Counter(
        static_cast<double>(count),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ParticleFrame)->Arg(500);

}  // namespace
