// The bot through the classroom lesson on the real school: from a fresh store (the loading
// screen, the pick, the menu and the walk are the other plays') or on a later day, the board
// wiped, the questions judged and the result read, until the next activity's door is lit.
// Then the bot's rubs alone, on each room's board.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/LogCapture.h"
#include "engine/core/Settings.h"
#include "game/autoplay/ClassroomPlay.h"
#include "game/autoplay/PlayTurn.h"
#include "game/flow/EntryPoints.h"
#include "game/flow/GameManager.h"
#include "game/flow/StoredKeys.h"
#include "support/AutoplayTest.h"
#include "support/ClassroomSceneTest.h"

namespace {

using game::AutoPlayer;
using game::GameManager;

struct Lesson {
    float skill;
    uint32_t gameSeed;  // decides the lesson's room, the class and the answers
    uint32_t botSeed;
    int room;           // the room that game seed gives
    const char* rating;
    const char* feedback;
    float strayTouchChance = 0.0f;
    int day = 0;  // a later day: a returning player who has seen the lesson's tutorials
};

void PrintTo(const Lesson& lesson, std::ostream* out) {
    *out << "skill " << lesson.skill << " in room " << lesson.room << " on day "
         << lesson.day + 1 << ", stray taps " << lesson.strayTouchChance;
}

class ClassroomPlayTest : public test::AutoplayTest,
                          public ::testing::WithParamInterface<Lesson> {
protected:
    static void Returning(int day) {
        using keys = game::StoredKeys;
        engine::Settings::SetInt(keys::TotalDaysKey, day);
        engine::Settings::SetInt(keys::CHARACTER_INDEX_KEY, 0);
        for (const std::string_view shown :
             {keys::BLACKBOARDERASE_TUTORIAL, keys::CLASSROOM_TUTORIAL}) {
            engine::Settings::SetInt(shown, 0);
        }
        for (const std::string_view done : {keys::CLASSROOMERASE_DONE, keys::CLASSROOM_DONE}) {
            engine::Settings::SetInt(done, 1);
        }
    }

    static GameManager* Planner() { return game::PlayTurn::Service<GameManager>(); }

    // The next activity's door lit once the lesson is over.
    static bool NextDoorLit() {
        const GameManager* planner = Planner();
        if (!planner || planner->currentActivityIndex < 2) return false;
        const int door = planner->entryPointIndex;
        return door >= 0 && door < static_cast<int>(planner->entryPoints.size()) &&
               planner->entryPoints[door]->gameObject().activeSelf();
    }
};

TEST_P(ClassroomPlayTest, WipesTheBoardJudgesTheAnswersAndGoesOnToTheNextActivity) {
    const Lesson& lesson = GetParam();
    engine::LogCapture log;
    if (lesson.day > 0) Returning(lesson.day);
    Start({.days = 1, .skill = lesson.skill, .seed = lesson.botSeed,
           .strayTouchChance = lesson.strayTouchChance},
          lesson.gameSeed);
    int room = -1;
    const bool through = RunUntil(
        [&] {
            if (const GameManager* planner = Planner();
                planner && planner->currentActivity == GameManager::ActivityType::Classroom) {
                room = planner->entryPointIndex;
            }
            return NextDoorLit();
        },
        60 * 180);

    EXPECT_EQ(room, lesson.room);
    ASSERT_TRUE(through) << "the bot never got past the lesson";
    EXPECT_EQ(bot->status(), AutoPlayer::Status::Playing);
    ASSERT_EQ(bot->results().size(), 1u);
    const AutoPlayer::Result& result = bot->results().front();
    EXPECT_EQ(result.activity, "Classroom");
    EXPECT_EQ(result.day, lesson.day);
    if (lesson.rating) {
        EXPECT_EQ(result.rating, lesson.rating);
        EXPECT_EQ(result.feedback, lesson.feedback);
    } else {
        EXPECT_FALSE(result.rating.empty());
    }
    EXPECT_TRUE(log.Contains("80% reached! Auto-erasing...", engine::LogLevel::Info));
    for (const auto& line : log.lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}

constexpr const char* Perfect = "Perfect";
constexpr const char* AllRight = "3 Question were Answered Correctly";
constexpr const char* Oops = "Oops";
constexpr const char* NoneRight = "0 Question were Answered Correctly";

INSTANTIATE_TEST_SUITE_P(
    EveryRoom, ClassroomPlayTest,
    ::testing::Values(Lesson{1.0f, 7, 1, 0, Perfect, AllRight},
                      Lesson{1.0f, 3, 2, 1, Perfect, AllRight},
                      Lesson{1.0f, 4, 3, 2, Perfect, AllRight},
                      Lesson{0.0f, 3, 5, 1, Oops, NoneRight},
                      // Stray taps between the bot's moves: whatever they opened or picked,
                      // the lesson still gets its result.
                      Lesson{0.8f, 7, 7, 0, nullptr, nullptr, 0.05f},
                      Lesson{0.8f, 4, 9, 2, nullptr, nullptr, 0.05f},
                      // A later day's lesson goes straight to the board and the questions.
                      Lesson{1.0f, 7, 10, 0, Perfect, AllRight, 0.0f, 2}));

// The bot's rubs on the real board of each room, at the ends of what it draws: the sparsest,
// fastest rub may leave gaps, but its next rubs, shifted, cover them.
class ClassroomRubTest : public test::ClassroomSceneTest,
                         public ::testing::WithParamInterface<int> {
protected:
    using Play = game::ClassroomPlay;

    void SetUp() override {
        Arrive(GetParam());
        TurnToBoard(GetParam());
    }

    // Rubs the board once; true once it finished by itself.
    bool Rub(const Play::Rub& rub) {
        game::BlackboardEraser& board = Board(GetParam());
        const std::vector<engine::Vec2> path = Play::WipePath(board, Camera(), rub);
        finger.Stroke(path);
        bool done = false;
        for (size_t frame = 0; frame < path.size() + 30 && !done; ++frame) {
            RunFrames(1);
            done = board.isDone;
        }
        return done;
    }

    game::ScriptedPlayer finger{scene};
};

TEST_P(ClassroomRubTest, TheDensestSlowestRubFinishesTheBoardAtOnce) {
    EXPECT_TRUE(Rub({.grab = {0.5f, -0.5f}, .rows = Play::MostRows, .steps = Play::SlowestRow}));
}

TEST_P(ClassroomRubTest, TheSparsestFastestRubsFinishTheBoardWithinThree) {
    int rubs = 0;
    bool done = false;
    for (const float shift : {-0.5f, 0.5f, 0.0f}) {
        ++rubs;
        done = Rub({.grab = {-0.5f, 0.5f}, .rows = Play::FewestRows, .steps = Play::FastestRow,
                    .shift = shift});
        if (done) break;
    }
    EXPECT_TRUE(done) << "after " << rubs << " rubs";
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, ClassroomRubTest, ::testing::Values(0, 1, 2));

}  // namespace
