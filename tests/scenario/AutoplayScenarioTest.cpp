// The bot playing the real game from a fresh store, through touches only.
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "game/avatar/PlayerMovement.h"
#include "game/flow/EntryPoints.h"
#include "game/flow/GameManager.h"
#include "game/flow/StoredKeys.h"
#include "support/AutoplayTest.h"

namespace {

using Status = game::AutoPlayer::Status;

class AutoplayScenarioTest : public test::AutoplayTest {
protected:
    template <typename T>
    static T* Service() {
        T* found = nullptr;
        game::ServiceLocator::TryGet(found);
        return found;
    }

    // Whether the teacher has walked in at the first lit door: no door lit, the first activity
    // under way.
    static bool InTheFirstRoom() {
        const game::GameManager* planner = Service<game::GameManager>();
        if (!planner || planner->todayActivities.empty() || planner->entryPointIndex < 0) return false;
        const auto& door = planner->entryPoints.at(planner->entryPointIndex);
        return planner->currentActivityIndex == 1 && door && !door->gameObject().activeSelf();
    }
};

class FirstWalkTest : public AutoplayScenarioTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(FirstWalkTest, AFirstRunPicksATeacherPlaysAndWalksTheCorridorIntoTheFirstRoom) {
    engine::LogCapture log;
    Start({.seed = GetParam()}, GetParam());
    ASSERT_TRUE(RunUntil(InTheFirstRoom, 60 * 60)) << "the bot never reached the first room";
    const int pick = engine::Settings::GetInt(game::StoredKeys::CHARACTER_INDEX_KEY, -1);
    EXPECT_TRUE(pick == 0 || pick == 1) << pick;
    EXPECT_EQ(bot->status(), Status::Playing);
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// Seeds whose first doors are Classroom 2 (down the corridor to the left), the science room
// (to the right) and Classroom 1 (behind the menu spot).
INSTANTIATE_TEST_SUITE_P(Seeds, FirstWalkTest, ::testing::Values(3u, 8u, 21u));

}  // namespace
