// Frame time of the showroom and of the school in a real window (run it on a display; under Xvfb
// that is Mesa's software renderer: set LP_NUM_THREADS=2 for a two-core phone-like budget). Each
// iteration runs one frame of the game and draws it, finishing the GPU's work before the clock
// stops; the CPU column is the whole process's, the rasteriser threads included, which holds
// steadier than the wall clock on a loaded machine. The school is timed in the corridor (the
// menu's view) and in each room, the teacher carried in by the room's own arrival; run with
// --benchmark_repetitions=N for medians. With WINDOW_FRAME_SHOTS set to a folder, each case's
// last frame is saved there, to compare looks.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/input/Screen.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/PngFile.h"
#include "engine/platform/sdl/GlFrameRenderer.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "game/avatar/PlayerMovement.h"
#include "game/flow/GameManager.h"
#include "game/flow/ServiceLocator.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/SchoolScene.h"
#include "game/scene/Showroom.h"

namespace {

using Activity = game::GameManager::ActivityType;

constexpr float Step = 1.0f / 60.0f;
// The loading screen's five seconds and a little.
constexpr int LoadingFrames = 330;
// The room transition's second, then the arrival's fade at most.
constexpr int TransitionFrames = 60;
constexpr int ArrivalFrames = 4 * 60;
constexpr int Corridor = -1;
// Drawn before the clock starts: the first frames upload the textures and have the rasteriser
// compile its shaders, a start-up cost (bench/drivers/startup.py times it) that would otherwise
// land on whichever frames a run happens to time.
constexpr int WarmFrames = 3;

// What a room is played for when the teacher walks in: the busiest moment of each.
constexpr Activity RoomActivities[] = {Activity::Classroom, Activity::Classroom,
                                       Activity::Classroom, Activity::Hallway, Activity::Cheating};
const char* const RoomNames[] = {"classroom1", "classroom2", "science", "hallway", "exam-hall"};

template <typename T>
T& Service() {
    T* found = nullptr;
    if (!game::ServiceLocator::TryGet(found)) throw std::runtime_error("no service");
    return *found;
}

// The teacher carried into `room` as the day does: the menu left, the room set up for its
// activity, the room transition run until its fade has lifted.
void EnterRoom(engine::FrameLoop& loop, int room) {
    auto& planner = Service<game::GameManager>();
    auto& ui = Service<game::GameUiManager>();
    for (const auto& panel : {ui.mainMenuPanel, ui.characterSelectionPanel, ui.tutorialPanel,
                              ui.joyStickPanel, ui.activityPanel}) {
        if (panel) panel->SetActive(false);
    }
    // Every tutorial seen before, so each arrival ends on its room's start panel.
    for (const std::string_view key :
         {game::StoredKeys::HALLWAY_TUTORIAL, game::StoredKeys::CHEATING_TUTORIAL,
          game::StoredKeys::BLACKBOARDERASE_TUTORIAL}) {
        engine::Settings::SetInt(key, 0);
    }
    planner.currentActivity = RoomActivities[room];
    planner.isClassRoom = RoomActivities[room] == Activity::Classroom;
    planner.entryPointIndex = room;
    if (planner.isClassRoom) planner.ApplyRoomSetup(room);
    Service<game::PlayerMovement>().TeleportPlayer(room);
    for (int frame = 0; frame < TransitionFrames; ++frame) loop.RunFrame(Step);
    for (int frame = 0; frame < ArrivalFrames && ui.fadeScreenPanel->activeSelf(); ++frame) {
        loop.RunFrame(Step);
    }
}

// The frame on the window, saved as <name>-<width>x<height>.png in WINDOW_FRAME_SHOTS.
void SaveShot(const engine::SdlWindow& window, const std::string& name) {
    const char* folder = std::getenv("WINDOW_FRAME_SHOTS");
    const std::string file = std::string(folder) + "/" + name + "-" +
                             std::to_string(window.width()) + "x" +
                             std::to_string(window.height()) + ".png";
    std::string error;
    const std::vector<uint8_t> pixels = window.ReadPixels();
    if (!engine::PngFile::Write(file, window.width(), window.height(), pixels, error)) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
    }
}

// One frame of `build`'s scene a frame, drawn and presented, after `prepare` has run.
template <typename Prepare>
void RunWindowFrames(benchmark::State& state, const std::string& name,
                     void (*build)(engine::Scene&), Prepare prepare) {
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
    prepare(loop);
    const auto runFrame = [&] {
        loop.RunFrame(Step);
        renderer->DrawFrame(scene, window->width(), window->height());
        glFinish();
        window->Swap();
    };
    for (int frame = 0; frame < WarmFrames; ++frame) runFrame();
    for (auto _ : state) runFrame();
    if (std::getenv("WINDOW_FRAME_SHOTS")) {
        renderer->DrawFrame(scene, window->width(), window->height());
        SaveShot(*window, name);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                               benchmark::Counter::kIsRate);
}

void BM_ShowroomWindowFrame(benchmark::State& state) {
    RunWindowFrames(state, "showroom", &game::Showroom::Build, [](engine::FrameLoop&) {});
}

// The school past its loading screen: the corridor seen from the menu spot, or a room.
void BM_SchoolWindowFrame(benchmark::State& state) {
    const int room = static_cast<int>(state.range(2));
    const std::string name = room == Corridor ? "corridor" : RoomNames[room];
    state.SetLabel(name);
    game::ServiceLocator::Clear();
    RunWindowFrames(state, name, &game::SchoolScene::Build, [room](engine::FrameLoop& loop) {
        for (int i = 0; i < LoadingFrames; ++i) loop.RunFrame(Step);
        if (room != Corridor) EnterRoom(loop, room);
    });
    game::ServiceLocator::Clear();
}

void SchoolViews(benchmark::internal::Benchmark* bench) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        for (int room = Corridor; room < static_cast<int>(std::size(RoomNames)); ++room) {
            bench->Args({width, height, room});
        }
    }
}

BENCHMARK(BM_SchoolWindowFrame)->Apply(SchoolViews)->ArgNames({"w", "h", "room"})
    ->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_ShowroomWindowFrame)->Args({1280, 720})->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
