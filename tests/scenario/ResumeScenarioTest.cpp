// The game stopped mid-day and started again on the same folder, as a phone closes and reopens
// it: the day resumes where it was left, with the same plan, its finished activities counted
// and paid once, and from any moment of a first run's day the bot can play the day to its end.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/LogCapture.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Image.h"
#include "game/appearance/ShopManager.h"
#include "game/flow/EntryPoints.h"
#include "game/flow/GameManager.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/GameUiManager.h"
#include "support/AutoplayTest.h"

namespace {

using game::StoredKeys;
using Store = std::map<std::string, int, std::less<>>;

constexpr int ActivityPay = 50;
constexpr int DayPay = 100;
// A day's generous bound in frames: ten minutes of game time.
constexpr int DayFrames = 10 * 60 * 60;

template <typename T>
T& Service() {
    T* service = nullptr;
    game::ServiceLocator::TryGet(service);
    if (!service) throw std::runtime_error("no " + engine::TypeName<T>() + " in the school");
    return *service;
}

std::string LastError(const engine::LogCapture& log) {
    std::string last;
    for (const auto& line : log.lines()) {
        if (line.level == engine::LogLevel::Error) last = line.text;
    }
    return last;
}

// The plan's keys of a store.
Store Plan(const Store& store) {
    Store plan;
    for (const auto& [key, value] : store) {
        if (key.starts_with("DayPlan_")) plan.emplace(key, value);
    }
    return plan;
}

class ResumeScenarioTest : public test::AutoplayTest {
protected:
    // The program ends (whatever it had not written yet is lost) and starts again on the
    // folder, which now holds `store`, with a new bot.
    void Relaunch(const Store& store, uint32_t seed) {
        loop.SetFrameHook(nullptr);
        bot.reset();
        scene.Load(nullptr);
        test::ResetEngine();
        game::ServiceLocator::Clear();
        engine::Screen::SetSize(1920, 1080);
        std::ofstream(folder.path() / "settings.json") << nlohmann::json(store).dump();
        engine::Settings::Open(folder.path().string());
        Start({.days = 1, .seed = seed}, seed);
        // The first frame: the planner has built the day.
        RunFrames(1);
    }

    // What the folder holds now, as a killed program leaves it.
    Store OnDisk() const {
        std::ifstream file(folder.path() / "settings.json");
        return nlohmann::json::parse(file).get<Store>();
    }

    static bool DoorLit(int room) {
        const auto& doors = Service<game::GameManager>().entryPoints;
        return doors[room]->gameObject().activeSelf();
    }
};

TEST_F(ResumeScenarioTest, TwoActivitiesPlayedARestartResumesAtTheThirdAndPaysNothingTwice) {
    engine::LogCapture log;
    Relaunch({{std::string(StoredKeys::TotalDaysKey), 2}}, 3);
    // The game stops a few seconds into the third activity.
    const game::GameManager* planner = &Service<game::GameManager>();
    ASSERT_TRUE(RunUntil([&] { return planner->currentActivityIndex == 3; }, DayFrames));
    const int third = planner->entryPointIndex;
    ASSERT_TRUE(RunUntil([&] { return !DoorLit(third); }, DayFrames));
    RunFrames(5 * 60);
    const Store stopped = OnDisk();
    const Store plan = Plan(stopped);
    const int coins = stopped.at(std::string(StoredKeys::COIN_KEY));
    ASSERT_EQ(plan.size(), 8u);

    Relaunch(stopped, 4);
    planner = &Service<game::GameManager>();
    EXPECT_EQ(Plan(engine::Settings::values()), plan);
    EXPECT_EQ(planner->currentActivityIndex, 3);
    EXPECT_EQ(planner->entryPointIndex, third);
    for (int room = 0; room < 5; ++room) EXPECT_EQ(DoorLit(room), room == third) << "room " << room;
    const auto& marks = Service<game::GameUiManager>().dayProgress;
    for (int mark = 0; mark < 3; ++mark) {
        EXPECT_EQ(marks[mark]->color == game::GameUiManager::dayMarkDone, mark < 2) << "mark " << mark;
    }
    EXPECT_EQ(Service<game::ShopManager>().playerCoins, coins);

    // The rest of the day: the third activity alone, paid once, then the day's pay.
    ASSERT_TRUE(RunUntil(nullptr, DayFrames)) << "the resumed day did not end";
    ASSERT_EQ(bot->results().size(), 1u);
    EXPECT_EQ(engine::Settings::GetInt(StoredKeys::COIN_KEY), coins + ActivityPay + DayPay);
    EXPECT_EQ(engine::Settings::GetInt(StoredKeys::TotalDaysKey), 3);

    // The next day draws a plan of its own.
    RunFrames(2);
    EXPECT_EQ(engine::Settings::GetInt(StoredKeys::PLAN_DAY_KEY), 3);
    EXPECT_EQ(engine::Settings::GetInt(StoredKeys::PLAN_FINISHED_KEY), 0);
    EXPECT_EQ(Service<game::GameManager>().currentActivityIndex, 1);
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(ResumeScenarioTest, StoppedAtAnyMomentOfAFirstRunsDayTheRestartedDayEnds) {
    // The first run, with what the folder holds after each frame.
    Relaunch({}, 1);
    std::vector<Store> stores{OnDisk()};
    for (int frame = 0; frame < DayFrames && bot->status() == game::AutoPlayer::Status::Playing;
         ++frame) {
        RunFrames(1);
        stores.push_back(engine::Settings::values());
    }
    ASSERT_EQ(bot->status(), game::AutoPlayer::Status::Done);
    // The last frames are the day's end and the reload; stop no later than at the day-end panel.
    while (stores.back().contains(StoredKeys::TotalDaysKey)) stores.pop_back();

    // Evenly spread moments, and each first frame of a new store: a state the game holds only
    // briefly (a tutorial open, a result shown) is still stopped in once.
    constexpr int SpreadMoments = 32;
    std::set<size_t> moments;
    for (int moment = 0; moment < SpreadMoments; ++moment) {
        moments.insert((stores.size() - 1) * moment / (SpreadMoments - 1));
    }
    for (size_t frame = 1; frame < stores.size(); ++frame) {
        if (stores[frame] != stores[frame - 1]) moments.insert(frame);
    }
    RecordProperty("moments", static_cast<int>(moments.size()));
    uint32_t seed = 100;
    for (const size_t frame : moments) {
        SCOPED_TRACE("stopped at frame " + std::to_string(frame) + " of " +
                     std::to_string(stores.size()));
        engine::LogCapture log;
        Relaunch(stores[frame], ++seed);
        EXPECT_TRUE(RunUntil(nullptr, DayFrames)) << LastError(log);
        EXPECT_EQ(engine::Settings::GetInt(StoredKeys::TotalDaysKey), 1);
    }
}

}  // namespace
