// One frame of a scene of 10,000 objects, each with one updating component.
#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/FrameLoop.h"

namespace {

class Spinner : public engine::Component {
public:
    float angle = 0.0f;
    void Update() override { angle += 90.0f * engine::Time::deltaTime; }
};

void BM_SceneFrame(benchmark::State& state) {
    const int objectCount = static_cast<int>(state.range(0));
    engine::Scene scene;
    scene.Load([objectCount](engine::Scene& s) {
        for (int i = 0; i < objectCount; ++i) s.CreateObject("spinner").AddComponent<Spinner>();
    });
    engine::FrameLoop loop(scene);
    loop.RunFrame(1.0f / 60.0f);  // the Starts
    for (auto _ : state) loop.RunFrame(1.0f / 60.0f);
    // Seconds per object and frame, printed with an SI prefix (for example "8.5n").
    state.counters["time_per_object"] = benchmark::Counter(
        static_cast<double>(objectCount),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SceneFrame)->Arg(10000);

}  // namespace
