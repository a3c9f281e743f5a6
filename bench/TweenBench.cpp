// One frame's advance of 10,000 concurrent tweens, each on its own object.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Transform;
using engine::Tween;
using engine::Vec3;

class Gauge : public engine::Component {
public:
    float fill = 0.0f;
};

// Endless yoyo loops keep every tween running however many frames the benchmark takes.
Tween Build(int kind, Transform& transform, Gauge& gauge) {
    switch (kind % 5) {
        case 0: return Tween::LocalMove(transform, {1, 2, 3}, 0.6f);
        case 1: return Tween::LocalRotate(transform, Vec3{15, 180, 0}, 0.6f);
        case 2: return Tween::Scale(transform, 2.0f, 0.6f).SetEase(Ease::OutBack);
        case 3:
            return Tween::To(gauge, [&gauge] { return gauge.fill; },
                             [&gauge](float v) { gauge.fill = v; }, 1.0f, 0.6f);
        default:
            return Tween::LocalPath(transform, {{0, 0, 2}, {2, 0, 2}, {2, 1, 0}}, 0.6f)
                .SetEase(Ease::InOutCirc);
    }
}

void Advance(benchmark::State& state, const std::function<Tween(int, Transform&, Gauge&)>& build) {
    const int tweenCount = static_cast<int>(state.range(0));
    engine::Time::Reset();
    engine::TweenSystem::Reset();
    engine::Scene scene;
    scene.Load([&](engine::Scene& s) {
        for (int i = 0; i < tweenCount; ++i) {
            auto& object = s.CreateObject("tweened");
            build(i, object.transform(), object.AddComponent<Gauge>())
                .SetLoops(-1, LoopType::Yoyo);
        }
    });
    for (auto _ : state) {
        engine::Time::Advance(1.0f / 60.0f);
        engine::TweenSystem::Advance();
    }
    // Seconds per tween and frame, printed with an SI prefix (for example "20n").
    state.counters["time_per_tween"] = benchmark::Counter(
        static_cast<double>(tweenCount),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::TweenSystem::Reset();
}

void BM_AdvanceLocalMoves(benchmark::State& state) {
    Advance(state, [](int, Transform& transform, Gauge&) {
        return Tween::LocalMove(transform, {1, 2, 3}, 0.6f);
    });
}
BENCHMARK(BM_AdvanceLocalMoves)->Arg(10000);

// Moves, Euler rotations, scales, getter floats and paths in equal shares.
void BM_AdvanceMixedKinds(benchmark::State& state) { Advance(state, Build); }
BENCHMARK(BM_AdvanceMixedKinds)->Arg(10000);

}  // namespace
