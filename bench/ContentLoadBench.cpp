// Loading and unloading a content file of many sibling objects (10k, 100k and 200k children of
// one root): both should grow with the count, not with its square.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Scene.h"
#include "game/scene/ComponentTypes.h"
#include "game/scene/ContentLoader.h"
#include "game/scene/TemplateLibrary.h"
#include "support/EngineReset.h"

namespace {

std::string Siblings(int count) {
    std::string text = R"({"objects": [{"name": "Root", "children": [)";
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += ',';
        text += R"({"name": "Child)" + std::to_string(i) + R"(", "position": [1, 2, 3]})";
    }
    return text + "]}]}";
}

void Load(engine::Scene& scene, const std::string& text) {
    game::TemplateLibrary templates;
    game::ContentLoader loader(game::ComponentTypes::Standard(), {}, templates);
    scene.Load([&](engine::Scene& s) { loader.LoadText(s, "siblings.json", text); });
}

// The file parsed, checked and built into a fresh scene; then, untimed, the scene emptied.
void LoadSiblings(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string text = Siblings(count);
    for (auto _ : state) {
        test::ResetEngine();
        engine::Scene scene;
        Load(scene, text);
        benchmark::DoNotOptimize(scene.roots().size());
        state.PauseTiming();
        scene.Load(nullptr);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(LoadSiblings)->Arg(10000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

// The same scene emptied, as leaving it does: every object torn down and unlinked.
void UnloadSiblings(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string text = Siblings(count);
    for (auto _ : state) {
        state.PauseTiming();
        test::ResetEngine();
        engine::Scene scene;
        Load(scene, text);
        state.ResumeTiming();
        scene.Load(nullptr);
        benchmark::DoNotOptimize(scene.roots().size());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(UnloadSiblings)->Arg(10000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
