// A whole day of the real school played headless by the bot: the CPU time of each whole frame
// (input, every component, routines, tweens, physics, the widgets and both draw lists, without
// a GPU), sorted by the moment of the game it falls in, with the median and 99th percentile of
// each; the heap allocations a frame makes there; and the day's wall time against its game
// time. The bot's own turn is left out of the frame's time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/FrameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/ui/InterfaceDrawList.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/flow/EntryPoints.h"
#include "game/flow/GameManager.h"
#include "game/flow/ServiceLocator.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/SchoolScene.h"
#include "support/EngineReset.h"

namespace {
std::atomic<int64_t> allocations{0};
}  // namespace

// Every allocation of the program is counted, so a frame's share can be read off.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
// GCC takes the replaced pair for a mismatch once it inlines them: they are the matching pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
#pragma GCC diagnostic pop

namespace {

using Clock = std::chrono::steady_clock;
using Activity = game::GameManager::ActivityType;

constexpr float Step = 1.0f / 60.0f;

bool Shown(const engine::Ref<engine::GameObject>& panel) {
    return panel && panel->activeInHierarchy();
}

// The moment of the game the coming frame belongs to.
std::string Moment() {
    game::GameUiManager* ui = nullptr;
    game::GameManager* planner = nullptr;
    if (!game::ServiceLocator::TryGet(ui) || !game::ServiceLocator::TryGet(planner)) return "other";
    if (Shown(ui->shopPanel)) return "shop";
    const int lit = planner->entryPointIndex;
    const bool doorLit = lit >= 0 && lit < static_cast<int>(planner->entryPoints.size()) &&
                         planner->entryPoints[lit] && planner->entryPoints[lit]->gameObject().activeSelf();
    if (Shown(ui->joyStickPanel) && doorLit) return "corridor";
    if (doorLit || planner->todayActivities.empty() || Shown(ui->levelEndPanel)) return "other";
    switch (planner->currentActivity) {
        case Activity::Classroom:
            if (ui->currentActivityText && ui->currentActivityText->text == "Clean the Board") {
                return "board";
            }
            return Shown(ui->levelStartPanel) ? "other" : "classroom";
        case Activity::WorksheetA:
        case Activity::WorksheetB:
        case Activity::WorksheetC:
            return Shown(ui->worksheetPanel) && engine::Input::touchCount() > 0 ? "stroke" : "other";
        case Activity::Hallway:
            return Shown(ui->progressBarPanel) ? "hallway" : "other";
        case Activity::Cheating:
            return Shown(ui->crossHairPanel) ? "exam" : "other";
    }
    return "other";
}

double Percentile(std::vector<double> values, double fraction) {
    std::ranges::sort(values);
    return values[static_cast<size_t>(fraction * (values.size() - 1))];
}

// The day after `daysDone` finished days: day 0 has the classroom, a worksheet and the exam,
// day 1 two worksheets and the hallway.
void BM_AutoplayedDay(benchmark::State& state) {
    const int daysDone = static_cast<int>(state.range(0));
    for (auto _ : state) {
        test::ResetEngine();
        engine::Screen::SetSize(1280, 720);
        game::ServiceLocator::Clear();
        engine::Random::Seed(7);
        engine::Settings::SetInt(game::StoredKeys::TotalDaysKey, daysDone);
        if (daysDone > 0) engine::Settings::SetInt(game::StoredKeys::CHARACTER_INDEX_KEY, 0);

        const auto began = Clock::now();
        engine::Scene scene;
        scene.Load(&game::SchoolScene::Build);
        engine::FrameLoop loop(scene);
        game::AutoPlayer bot(scene, {.days = 1, .seed = 7});
        std::string error;
        auto font = engine::Font::Load(engine::Font::DefaultFontFile(), error);
        engine::InterfaceDrawList interface(*font);
        engine::DrawList world;

        std::map<std::string, std::vector<double>> milliseconds;
        std::map<std::string, std::vector<double>> allocated;
        while (bot.Step() == game::AutoPlayer::Status::Playing) {
            const std::string moment = Moment();
            const int64_t before = allocations.load();
            const auto start = Clock::now();
            loop.RunFrame(Step);
            if (const engine::Camera* camera = engine::Camera::main()) world.Build(scene, *camera, 1280, 720);
            interface.Build(scene);
            const auto end = Clock::now();
            milliseconds[moment].push_back(std::chrono::duration<double, std::milli>(end - start).count());
            allocated[moment].push_back(static_cast<double>(allocations.load() - before));
        }
        const double wall = std::chrono::duration<double>(Clock::now() - began).count();
        if (bot.status() != game::AutoPlayer::Status::Done) state.SkipWithError("the bot gave up");

        for (const auto& [moment, times] : milliseconds) {
            state.counters[moment + "_ms_median"] = Percentile(times, 0.5);
            state.counters[moment + "_ms_p99"] = Percentile(times, 0.99);
            state.counters[moment + "_allocs_median"] = Percentile(allocated[moment], 0.5);
            state.counters[moment + "_frames"] = static_cast<double>(times.size());
        }
        state.counters["day_wall_s"] = wall;
        state.counters["game_per_wall"] = engine::Time::timeAsDouble / wall;
        scene.Load(nullptr);
        game::ServiceLocator::Clear();
    }
}
BENCHMARK(BM_AutoplayedDay)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
