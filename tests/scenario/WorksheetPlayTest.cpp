// The bot at the worksheets on the real school, stepped before every frame as the program does
// it: from the store through the menus and the corridor, the four students called and their
// sheets marked with hand-drawn ticks and crosses, the result read and continued, and the next
// activity's door lit. Its skill decides the rating: always right is "Perfect", never right
// the lowest one. A box that reads as something else than the bot meant is undone and marked
// again.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/flow/GameManager.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/SchoolScene.h"
#include "support/PlayedSceneTest.h"
#include "support/WorksheetSchoolTest.h"

namespace {

using Activity = game::GameManager::ActivityType;

// Generous for the loading, the walk and four students, in frames at 1/60 s.
constexpr int FrameLimit = 60 * 300;

struct Case {
    const char* name;
    Activity activity;
    // The room the activity is planned in; none to play the second day as the store plans it.
    std::optional<int> room;
    float skill;
    float strayTouchChance;
    uint32_t seed;
    const char* rating;
    const char* feedback;
};

class WorksheetPlayTest : public test::PlayedSceneTest, public ::testing::WithParamInterface<Case> {
protected:
    // Today's plan with `activity` first, in `room`, lit as the planner lights a room.
    static void PlanFirst(game::GameManager& planner, Activity activity, int room) {
        planner.todayActivities = {activity, Activity::Hallway, Activity::Cheating};
        planner.currentActivityIndex = 0;
        planner.availableRoomIndexes = {room};
        planner.activityRoomMap.clear();
        planner.academicRoomCount = 0;
        planner.StartNextActivity();
    }
};

TEST_P(WorksheetPlayTest, TheBotMarksEverySheetIsRatedByItsSkillAndGoesOnToTheNextActivity) {
    const Case& c = GetParam();
    engine::LogCapture log;
    if (!c.room) {
        // A second day, the teacher picked on the first.
        engine::Settings::SetInt(game::StoredKeys::TotalDaysKey, 1);
        engine::Settings::SetInt(game::StoredKeys::CHARACTER_INDEX_KEY, 0);
    }
    engine::Random::Seed(c.seed);
    scene.Load(&game::SchoolScene::Build);
    RunFrames(1);
    game::GameManager* planner = game::PlayTurn::Service<game::GameManager>();
    ASSERT_NE(planner, nullptr);
    if (c.room) PlanFirst(*planner, c.activity, *c.room);
    ASSERT_EQ(planner->currentActivity, c.activity);

    game::AutoPlayer bot(
        scene, {.skill = c.skill, .seed = c.seed, .strayTouchChance = c.strayTouchChance});
    loop.SetFrameHook([&] { bot.Step(); });
    const bool past = RunUntil(
        [&] {
            const auto* ui = game::PlayTurn::Service<game::GameUiManager>();
            return planner->currentActivity == Activity::Hallway && ui &&
                   ui->joyStickPanel->activeInHierarchy();
        },
        FrameLimit);

    ASSERT_EQ(bot.status(), game::AutoPlayer::Status::Playing);
    ASSERT_TRUE(past) << "the bot never left the worksheets";
    ASSERT_EQ(bot.results().size(), 1u);
    const auto& result = bot.results().front();
    EXPECT_EQ(result.activity, game::GameManager::ToString(c.activity));
    EXPECT_EQ(result.rating, c.rating);
    EXPECT_EQ(result.feedback, c.feedback);
    EXPECT_EQ(planner->currentActivityIndex, 2);
    for (const auto& line : log.lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}

constexpr const char* Right = "4 Worksheets were Checked Correctly";
constexpr const char* Wrong = "0 Worksheets were Checked Correctly";

// Each category in two rooms (Classroom 2 ends the queue with its own camera move), each with
// both skills; the second day's plan as stored; a run with stray touches in between.
INSTANTIATE_TEST_SUITE_P(
    Skills, WorksheetPlayTest,
    ::testing::Values(
        Case{"StatementsAlwaysRight", Activity::WorksheetA, 0, 1.0f, 0.0f, 3, "Perfect", Right},
        Case{"StatementsNeverRight", Activity::WorksheetA, 2, 0.0f, 0.0f, 4, "Oops", Wrong},
        Case{"DrawingsAlwaysRight", Activity::WorksheetB, 1, 1.0f, 0.0f, 5, "Perfect", Right},
        Case{"DrawingsNeverRight", Activity::WorksheetB, 0, 0.0f, 0.0f, 6, "Oops", Wrong},
        Case{"WordsAlwaysRight", Activity::WorksheetC, 2, 1.0f, 0.0f, 7, "Perfect", Right},
        Case{"WordsNeverRight", Activity::WorksheetC, 1, 0.0f, 0.0f, 8, "Oops", Wrong},
        Case{"SecondDayAsPlanned", Activity::WorksheetB, std::nullopt, 1.0f, 0.0f, 9, "Perfect",
             Right},
        Case{"StrayTouchesInBetween", Activity::WorksheetC, 0, 1.0f, 0.05f, 10, "Perfect", Right}),
    [](const auto& info) { return std::string(info.param.name); });

// The first box of the first statement sheet already carries strokes when the bot comes to
// it: a line that is no mark, or the mark the answer does not deserve.
struct Scribble {
    const char* name;
    bool wrongMark;  // else a flat line
};

class WorksheetPlayUndoTest : public test::WorksheetSchoolTest,
                              public ::testing::WithParamInterface<Scribble> {};

TEST_P(WorksheetPlayUndoTest, ABoxReadAsSomethingElseIsUndoneAndMarkedAgain) {
    engine::LogCapture log;
    ASSERT_TRUE(ArriveFor(Activity::WorksheetA, 0));
    ASSERT_TRUE(Tap("HUD/Tutorial/CloseButton"));
    ASSERT_TRUE(Tap("HUD/LevelStart/StartButton"));
    ASSERT_TRUE(RunUntilShown(ui->worksheetPanel, 3.0f));
    const ShapeType deserved = DeservedMarks().front();
    if (GetParam().wrongMark) {
        Mark({deserved == ShapeType::CheckMark ? ShapeType::Cross : ShapeType::CheckMark});
    } else {
        player.Stroke(OnBox(0, test::marks::flat));
        while (!player.input().finished()) RunFrames(1);
        RunFrames(1);
    }
    engine::Image* first = marking->targets.front().Get();
    ASSERT_NE(marking->GetShapeResult(first), deserved);

    game::AutoPlayer bot(scene, {.skill = 1.0f, .seed = 12});
    loop.SetFrameHook([&] { bot.Step(); });
    for (int frame = 0; frame < FrameLimit && !marking->evaluationStarted; ++frame) RunFrames(1);
    ASSERT_TRUE(marking->evaluationStarted);
    EXPECT_TRUE(log.Contains(" Cleared drawing for " + first->gameObject().name,
                             engine::LogLevel::Info));
    EXPECT_EQ(marking->GetShapeResult(first), deserved);
    RunFrames(2);
    EXPECT_EQ(marking->wrongCount, 0);

    ASSERT_TRUE(RunUntilShown(ui->levelEndPanel, FrameLimit / 60.0f));
    EXPECT_EQ(ui->ratingTxt->text, "Perfect");
    EXPECT_EQ(ui->feedBackTxt->text, Right);
    for (const auto& line : log.lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Scribbles, WorksheetPlayUndoTest,
                         ::testing::Values(Scribble{"NoMark", false}, Scribble{"WrongMark", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
