// One frame of a class of thirty animated students: every animator poses its bones and every
// body and face is skinned again, as the draw list does before drawing them.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/FrameLoop.h"
#include "engine/render/Animator.h"
#include "game/art/ArtKit.h"
#include "game/art/HumanoidFigure.h"
#include "game/art/HumanoidStates.h"

namespace {

// Build order matters here: the figures and animators are made inside Load, one untimed frame
// runs, the states are chosen, and only then does the clock start.
void ClassOfThirty(benchmark::State& state) {
    const game::ArtKit& kit = game::ArtKit::Get();
    engine::Scene scene;
    engine::FrameLoop loop{scene};
    std::vector<game::HumanoidFigure> figures;
    scene.Load([&](engine::Scene& s) {
        for (int i = 0; i < 30; ++i) {
            engine::GameObject& root = s.CreateObject("Student");
            // Six students to a row, one unit apart: student 7 stands at x = 1, z = 1.
            root.transform().localPosition = {static_cast<float>(i % 6), 0.0f,
                                              static_cast<float>(i / 6)};
            figures.push_back(
                game::HumanoidFigure::Build(root, kit.student(i), kit.faces().studentHappy));
            root.AddComponent<engine::Animator>(kit.studentRig());
        }
    });
    // A component's Start comes just before its first Update, so this frame gets it done before
    // Play and outside the timed loop.
    loop.RunFrame(1.0f / 60.0f);
    int i = 0;
    for (engine::Transform* root : scene.roots()) {
        // The result of GetComponent is used unchecked, so every root in this scene must carry an
        // Animator. Odd and even roots alternate between the two states.
        root->gameObject().GetComponent<engine::Animator>()->Play(
            i++ % 2 == 0 ? game::HumanoidStates::HandRaise : game::HumanoidStates::SittingIdle);
    }
    for (auto _ : state) {
        loop.RunFrame(1.0f / 60.0f);
        // Skinning has to follow RunFrame, which poses the bones; placed before it, the meshes
        // would be skinned to the previous frame's pose.
        for (const game::HumanoidFigure& figure : figures) {
            figure.body->UpdateSkin();
            figure.face->UpdateSkin();
        }
    }
    state.counters["vertices per body"] =
        static_cast<double>(figures.front().body->mesh->vertexCount());
}
BENCHMARK(ClassOfThirty)->Unit(benchmark::kMicrosecond);

}  // namespace
