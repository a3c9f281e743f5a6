// A first run played by the bot through three days (the two fixed first days and a drawn
// one): every activity reaches its result panel with a rating and a result line, the days are
// counted, coins are earned, and the store on disk says what the game holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/LogCapture.h"
#include "game/flow/StoredKeys.h"
#include "support/AutoplayTest.h"

namespace {

struct Player {
    const char* name;
    float skill;
    uint32_t seed;
    // Ratings every result must be one of; empty: any.
    std::vector<std::string> ratings;
};

void PrintTo(const Player& player, std::ostream* out) { *out << player.name; }

class ThreeDaysScenarioTest : public test::AutoplayTest, public ::testing::WithParamInterface<Player> {};

TEST_P(ThreeDaysScenarioTest, ThreeDaysFromAFreshStoreEachActivityRatedAndTheStoreWhole) {
    const Player& run = GetParam();
    engine::LogCapture log;
    Start({.days = 3, .skill = run.skill, .seed = run.seed}, run.seed);
    // Generous: half an hour of game time.
    ASSERT_TRUE(RunUntil(nullptr, 30 * 60 * 60)) << "the bot did not finish three days";
    RunFrames(2);

    const auto& results = bot->results();
    ASSERT_EQ(results.size(), 9u);
    for (const auto& result : results) {
        SCOPED_TRACE(result.activity);
        EXPECT_FALSE(result.rating.empty());
        EXPECT_FALSE(result.feedback.empty());
        if (!run.ratings.empty()) {
            EXPECT_NE(std::ranges::find(run.ratings, result.rating), run.ratings.end()) << result.rating;
        }
    }
    EXPECT_EQ(engine::Settings::GetInt(game::StoredKeys::TotalDaysKey, 0), 3);
    const int coins = engine::Settings::GetInt(game::StoredKeys::COIN_KEY, 0);
    EXPECT_GT(coins, 0);

    // What the file holds is what the game holds.
    ASSERT_TRUE(engine::Settings::Save());
    std::ifstream file(folder.path() / "settings.json");
    const auto stored = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(stored.is_object());
    EXPECT_EQ(stored.value(std::string(game::StoredKeys::TotalDaysKey), -1), 3);
    EXPECT_EQ(stored.value(std::string(game::StoredKeys::COIN_KEY), -1), coins);
    const int pick = stored.value(std::string(game::StoredKeys::CHARACTER_INDEX_KEY), -1);
    EXPECT_TRUE(pick == 0 || pick == 1) << pick;
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(
    Skills, ThreeDaysScenarioTest,
    ::testing::Values(Player{"Usual", 0.8f, 7, {}},
                      // Every decision right: nothing short of perfect.
                      Player{"Perfect", 1.0f, 12, {"Perfect"}},
                      // Every decision wrong: the lowest ratings, save the exam hall, which
                      // ends only once its cheaters are caught.
                      Player{"Hopeless", 0.0f, 13, {"Oops", "Oopss", "Perfect"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
