// A whole classroom lesson on the real school with scripted touches: the board wiped with the
// duster until it finishes itself, three questions answered by raised hands and judged with the
// answer check's buttons, the result read and the room left through its control.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/LogCapture.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/EntryPoints.h"
#include "support/ClassroomSceneTest.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class ClassroomScenarioTest : public test::ClassroomSceneTest {
protected:
    ClassroomScenarioTest() : ClassroomSceneTest(4) {}

    Vec2 OnScreen(const Vec3& world) const {
        return Vec2(engine::Camera::main()->WorldToScreenPoint(world));
    }

    Vec2 ControlOnScreen(engine::GameObject& control) {
        return control.GetComponent<engine::RectTransform>()->ScreenRect().center();
    }

    void TapControl(const std::string& path) {
        engine::ScriptedInput script;
        script.Tap(ControlOnScreen(*Find(path)));
        RunFrames(3);
    }
};

TEST_F(ClassroomScenarioTest, WipeTheBoardAnswerThreeQuestionsReadTheResultAndLeave) {
    // Past the loading screen; the teacher is picked (the pick's own panel is not part of this).
    RunFrames(5 * 60 + 2);
    ui->characterSelectionPanel->SetActive(false);
    // The day opens with the lesson; its room's entry point is the lit one.
    const int room = planner->entryPointIndex;
    ASSERT_EQ(planner->todayActivities.front(), game::GameManager::ActivityType::Classroom);
    ASSERT_TRUE(planner->entryPoints[room]->gameObject().activeSelf());
    ASSERT_NE(room, 1) << "the seeded day is meant to hold its lesson in a room that ends here";

    // Arrived: the teacher's head at the front of the room, facing the class.
    const float x = room == 0 ? -6.0f : 18.0f;
    engine::Camera::main()->transform().SetPositionAndRotation(Vec3{x, -4.3f, 4.6f},
                                                               engine::math::Euler(0, 180, 0));
    Arrive(room);
    ui->startBlackBoardErase->SetActive(true);
    TapControl("HUD/StartBlackBoardErase/StartButton");
    EXPECT_FALSE(ui->startBlackBoardErase->activeSelf());
    RunFrames(75);
    EXPECT_EQ(ui->currentActivityText->text, "Clean the Board");

    // Wipe back and forth until the board finishes by itself.
    game::BlackboardEraser& board = Board(room);
    const engine::Transform& surface = board.transform();
    auto boardPoint = [&](float u, float v) {
        const Vec3 local{u - 0.5f, v - 0.5f, 0.0f};
        return OnScreen(surface.position() + surface.rotation() * (local * surface.lossyScale()));
    };
    std::vector<Vec2> wipe{OnScreen(board.duster->position())};
    for (int row = 0; row < 14; ++row) {
        for (int step = 0; step <= 30; ++step) {
            const float along = step / 30.0f;
            wipe.push_back(boardPoint(row % 2 ? 1.0f - along : along, 0.04f + row * 0.07f));
        }
    }
    engine::LogCapture log;
    {
        engine::ScriptedInput script;
        script.DragPath(wipe);
        for (int frame = 0; frame < 500 && !board.isDone; ++frame) RunFrames(1);
        ASSERT_TRUE(board.isDone);
        RunFrames(180);
    }
    EXPECT_TRUE(log.Contains("80% reached! Auto-erasing...", engine::LogLevel::Info));
    EXPECT_TRUE(ui->tutorialPanel->activeSelf()) << "the first lesson shows its tutorial";
    TapControl("HUD/Tutorial/CloseButton");
    EXPECT_TRUE(ui->levelStartPanel->activeSelf());

    // Three questions: tap a raised hand, then judge the answer given.
    TapControl("HUD/LevelStart/StartButton");
    RunFrames(8);
    int accepted = 0;
    for (int judged = 0; judged < 12 && !ui->levelEndPanel->activeSelf(); ++judged) {
        const auto raised = RaisedHands();
        if (raised.empty()) {
            RunFrames(10);
            continue;
        }
        ASSERT_TRUE(player->canIntract);
        Tap(*raised.front());
        ASSERT_TRUE(ui->answerCheckPanel->activeSelf());
        EXPECT_EQ(ui->answerText->text, questions->lastAnswer);
        const bool right = questions->CheckAnswer(questions->lastAnswer);
        TapControl(right ? "HUD/AnswerCheck/RightButton" : "HUD/AnswerCheck/WrongButton");
        accepted += right;
        EXPECT_FALSE(ui->answerCheckPanel->activeSelf());
        RunFrames(10);
    }
    ASSERT_TRUE(RunUntilResult());
    // Every right answer was taken and every wrong one turned down: a perfect lesson.
    EXPECT_EQ(accepted, 3);
    EXPECT_EQ(ui->ratingTxt->text, "Perfect");
    EXPECT_EQ(ui->feedBackTxt->text, "3 Question were Answered Correctly");
    EXPECT_EQ(TeacherFace(), happy);

    // The first finished lesson also asks for a rating; not now.
    TapControl("RateUsPopup/Popup/Panel/CloseButton");
    // The popup takes a moment to fold away before the panel under it can be tapped.
    RunFrames(30);
    log.Clear();
    TapControl("HUD/LevelEnd/ContinueButton");
    EXPECT_TRUE(log.Contains("TeleportPlayerBack(" + std::to_string(room) + ")",
                             engine::LogLevel::Info));
    for (const auto& line : log.lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}

}  // namespace
