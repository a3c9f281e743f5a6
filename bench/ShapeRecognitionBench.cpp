// Reading the strokes of one answer box, as the marking surface does when a finger lifts: a
// tick, a cross, and a long scribble (the self-crossing test is quadratic in its points). The
// target is well under 0.1 ms for a mark of up to 200 points, a sliver of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "game/worksheet/ShapeGeometry.h"

namespace {

using engine::Vec2;
using game::Stroke;

// `points` points along a tick about 90 units across: a short fall and a long rise.
Stroke Tick(int points) {
    Stroke tick;
    const int bottom = points / 3;
    for (int i = 0; i < points; ++i) {
        const float x = 90.0f * static_cast<float>(i) / static_cast<float>(points - 1);
        const float y = i <= bottom
                            ? 30.0f * (1.0f - static_cast<float>(i) / bottom)
                            : 60.0f * static_cast<float>(i - bottom) / (points - 1 - bottom);
        tick.emplace_back(x, y);
    }
    return tick;
}

// A loose spiral, which is never a tick but has every pair of segments looked at.
Stroke Scribble(int points) {
    Stroke scribble;
    for (int i = 0; i < points; ++i) {
        const float turn = 0.35f * static_cast<float>(i);
        const float radius = 10.0f + 0.2f * static_cast<float>(i);
        scribble.emplace_back(radius * std::cos(turn), radius * std::sin(turn));
    }
    return scribble;
}

void ReadTick(benchmark::State& state) {
    const std::vector<Stroke> strokes{Tick(static_cast<int>(state.range(0)))};
    for (auto _ : state) benchmark::DoNotOptimize(game::ClassifyStrokes(strokes));
}
BENCHMARK(ReadTick)->Arg(20)->Arg(60)->Unit(benchmark::kMicrosecond);

void ReadCross(benchmark::State& state) {
    Stroke fall, rise;
    for (int i = 0; i < 20; ++i) {
        const float t = 90.0f * static_cast<float>(i) / 19.0f;
        fall.emplace_back(t, 90.0f - t);
        rise.emplace_back(t, t);
    }
    const std::vector<Stroke> strokes{fall, rise};
    for (auto _ : state) benchmark::DoNotOptimize(game::ClassifyStrokes(strokes));
}
BENCHMARK(ReadCross)->Unit(benchmark::kMicrosecond);

void ReadScribble(benchmark::State& state) {
    const std::vector<Stroke> strokes{Scribble(static_cast<int>(state.range(0)))};
    for (auto _ : state) benchmark::DoNotOptimize(game::ClassifyStrokes(strokes));
}
BENCHMARK(ReadScribble)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
