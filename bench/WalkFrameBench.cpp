// One whole headless frame of the real school while the teacher walks the corridor by a finger
// on the stick: input, every component, routines, tweens, physics and the triggers (no
// drawing). The teacher turns back every five seconds, so it never reaches a wall.
#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/platform/FrameLoop.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/ScriptedPlayer.h"
#include "game/avatar/PlayerMovement.h"
#include "game/avatar/SimpleJoystick.h"
#include "game/flow/ServiceLocator.h"
#include "game/flow/StoredKeys.h"
#include "game/scene/SchoolScene.h"
#include "support/EngineReset.h"

namespace {

constexpr float Step = 1.0f / 60.0f;
constexpr int FramesEachWay = 300;

void BM_WalkingFrame(benchmark::State& state) {
    test::ResetEngine();
    game::ServiceLocator::Clear();
    engine::Settings::SetInt(game::StoredKeys::CHARACTER_INDEX_KEY, 0);

    engine::Scene scene;
    scene.Load(&game::SchoolScene::Build);
    engine::FrameLoop loop(scene);
    // The loading screen covers the stick for five seconds.
    for (int i = 0; i < 310; ++i) loop.RunFrame(Step);

    game::PlayerMovement* teacher = nullptr;
    game::ServiceLocator::TryGet(teacher);
    const engine::RectTransform& stick = *teacher->joystick->joystickBG;
    game::ScriptedPlayer finger(scene);

    int frame = 0;
    for (auto _ : state) {
        const float way = (frame++ / FramesEachWay) % 2 == 0 ? 0.8f : -0.8f;
        finger.Steer(stick, {way, 0.0f});
        loop.RunFrame(Step);
    }
    state.counters["x"] = teacher->transform().position().x;
    game::ServiceLocator::Clear();
}
BENCHMARK(BM_WalkingFrame)->Unit(benchmark::kMillisecond);

}  // namespace
