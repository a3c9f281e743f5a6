// Fifty days played by the bot in one run, each with its own seed and skill and with stray
// touches between its moves, as a restless player makes: no error line, every day finished,
// and the heap after the last day about what it was after the fifth.
#include <gtest/gtest.h>

#include <random>

#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "game/flow/StoredKeys.h"
#include "support/AutoplayTest.h"
#include "support/HeapInUse.h"

namespace {

using Status = game::AutoPlayer::Status;

class SoakTest : public test::AutoplayTest {};

TEST_F(SoakTest, FiftyDaysWithStrayTouchesEndCleanAndHoldTheirMemory) {
    constexpr int Days = 50;
    // A day's generous bound in frames: ten minutes of game time.
    constexpr int DayFrames = 10 * 60 * 60;
    engine::LogCapture log;
    std::mt19937 dice(50);
    const auto roll = [&dice] { return static_cast<uint32_t>(dice()); };
    std::uniform_real_distribution<float> skill(0.0f, 1.0f);
    Start({.days = 1, .skill = skill(dice), .seed = roll(), .strayTouchChance = 0.02f}, roll());
    size_t heapAfterFifth = 0;
    for (int day = 1; day <= Days; ++day) {
        SCOPED_TRACE(day);
        ASSERT_TRUE(RunUntil(nullptr, DayFrames)) << "day " << day << " did not finish";
        ASSERT_EQ(engine::Settings::GetInt(game::StoredKeys::TotalDaysKey, 0), day);
        // The reload that the day end asks for has run; the next day is the next bot's.
        RunFrames(2);
        // The day's lines are read and let go, so the test's own record is not counted as the
        // game's heap.
        for (const auto& line : log.lines()) {
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        }
        log.Clear();
        if (day == 5) heapAfterFifth = test::HeapInUse();
        engine::Random::Seed(roll());
        bot = std::make_unique<game::AutoPlayer>(
            scene, game::AutoPlayer::Options{.days = 1, .skill = skill(dice), .seed = roll(),
                                             .strayTouchChance = 0.02f});
    }
    const size_t heapAfterLast = test::HeapInUse();
    RecordProperty("heap_after_day_5", static_cast<int64_t>(heapAfterFifth));
    RecordProperty("heap_after_day_50", static_cast<int64_t>(heapAfterLast));
    EXPECT_LE(heapAfterLast, heapAfterFifth * 1.1) << heapAfterFifth << " -> " << heapAfterLast;
}

}  // namespace
