// A whole classroom lesson on the real school, played through the player's own input: the
// teacher walked by the stick into the lit entry point, the board wiped with the duster until
// it finishes itself, three questions answered by tapping raised hands where they are drawn
// and judged with the answer check's buttons, the result read and the room left by its control.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/ui/Image.h"
#include "game/autoplay/Steering.h"
#include "game/avatar/SimpleJoystick.h"
#include "game/avatar/ThirdPersonCameraController.h"
#include "game/flow/EntryPoints.h"
#include "support/ClassroomSceneTest.h"
#include "support/ExpectNear.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class ClassroomScenarioTest : public test::ClassroomSceneTest {
protected:
    ClassroomScenarioTest() : ClassroomSceneTest(4) {}

    // Taps the control at `path` where it is drawn and lets the tap land.
    void TapControl(const std::string& path) {
        ASSERT_TRUE(finger.TapWidget(path)) << path << " is not on screen";
        RunFrames(3);
    }

    // Walks the teacher by the stick into the lit entry point of `room`; false if it never got
    // there.
    bool WalkInto(int room) {
        engine::GameObject& door = planner->entryPoints[room]->gameObject();
        for (int frame = 0; frame < 900 && door.activeSelf(); ++frame) {
            const Vec2 push = game::Steering::PushTowards(
                player->transform().position(), door.transform().position(),
                *player->cameraTransform, 0.0f);
            finger.Steer(*player->joystick->joystickBG, push * 0.6f);
            RunFrames(1);
        }
        finger.LetGo();
        return !door.activeSelf();
    }

    // The duster rubbed over the board row by row, one point a frame, from where it rests.
    std::vector<Vec2> Wipe(const game::BlackboardEraser& board) {
        const engine::Transform& surface = board.transform();
        const auto onBoard = [&](float u, float v) {
            const Vec3 local{u - 0.5f, v - 0.5f, 0.0f};
            return Vec2(Camera().WorldToScreenPoint(
                surface.position() + surface.rotation() * (local * surface.lossyScale())));
        };
        std::vector<Vec2> path{Vec2(Camera().WorldToScreenPoint(board.duster->position()))};
        for (int row = 0; row < 14; ++row) {
            for (int step = 0; step <= 30; ++step) {
                const float along = step / 30.0f;
                path.push_back(onBoard(row % 2 ? 1.0f - along : along, 0.04f + row * 0.07f));
            }
        }
        return path;
    }

    game::ScriptedPlayer finger{scene};
};

TEST_F(ClassroomScenarioTest, WalkInWipeTheBoardAnswerThreeQuestionsReadTheResultAndLeave) {
    engine::LogCapture log;
    // Past the loading screen to the main menu, whose play control glides behind the teacher.
    RunFrames(5 * 60 + 10);
    TapControl("HUD/MainMenu/PlayButton");
    RunFrames(90);
    ASSERT_EQ(planner->todayActivities.front(), game::GameManager::ActivityType::Classroom);
    const int room = planner->entryPointIndex;
    ASSERT_GE(room, 0);
    ASSERT_LT(room, 3);
    ASSERT_TRUE(WalkInto(room)) << "the teacher never reached the lit entry point";
    RunFrames(ArrivalFrames);
    // The fade covers the controls until it has cleared.
    for (int frame = 0; frame < 180 && ui->fadeScreenPanel->activeSelf(); ++frame) RunFrames(1);

    // Arrived: the view at the teacher's head sees the whole class in front.
    ASSERT_EQ(students->students.size(), 8u);
    for (const auto& student : students->students) EXPECT_TRUE(WhereSeen(*student));
    EXPECT_TRUE(ui->tutorialPanel->activeSelf()) << "the first wipe shows its tutorial";
    TapControl("HUD/Tutorial/CloseButton");
    game::BlackboardEraser& board = Board(room);
    const Vec3 dusterScale = board.duster->localScale;
    TapControl("HUD/StartBlackBoardErase/StartButton");
    EXPECT_FALSE(ui->startBlackBoardErase->activeSelf());
    RunFrames(TurnFrames);
    EXPECT_EQ(ui->currentActivityText->text, "Clean the Board");

    // Until the duster is grabbed, it pulses and a hand shows it dragged over the board.
    const engine::GameObject& hand = *finger.Find("HUD/WipeHand");
    const engine::GameObject& meter = *finger.Find("HUD/WipeMeter");
    float biggest = 0.0f;
    for (int frame = 0; frame < 60; ++frame, RunFrames(1)) {
        biggest = std::max(biggest, board.duster->localScale.x / dusterScale.x);
    }
    EXPECT_GT(biggest, 1.05f) << "the duster never pulses";
    EXPECT_TRUE(hand.activeInHierarchy());
    EXPECT_FALSE(meter.activeInHierarchy());

    // Wipe back and forth until the board finishes by itself, the meter filling on the way,
    // then the flight back.
    finger.Stroke(Wipe(board));
    RunFrames(120);
    EXPECT_FALSE(hand.activeInHierarchy());
    ASSERT_TRUE(meter.activeInHierarchy());
    const float filled = finger.Find("HUD/WipeMeter/Fill")->GetComponent<engine::Image>()->fillAmount();
    EXPECT_GT(filled, 0.0f);
    EXPECT_LT(filled, 1.0f);
    for (int frame = 0; frame < 500 && !board.isDone; ++frame) RunFrames(1);
    ASSERT_TRUE(board.isDone);
    RunFrames(2);
    EXPECT_FALSE(meter.activeInHierarchy());
    test::ExpectNear(board.duster->localScale, dusterScale);
    EXPECT_TRUE(log.Contains("80% reached! Auto-erasing...", engine::LogLevel::Info));
    RunFrames(180);
    EXPECT_TRUE(ui->tutorialPanel->activeSelf()) << "the first lesson shows its tutorial";
    TapControl("HUD/Tutorial/CloseButton");
    ASSERT_TRUE(ui->levelStartPanel->activeSelf());

    // Three questions: tap a raised hand where it is drawn, then judge the answer it gives.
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
        game::Student& student = *raised.front();
        const auto seen = WhereSeen(student);
        ASSERT_TRUE(seen) << "a raised hand out of the teacher's view";
        finger.TapAt(*seen);
        RunFrames(2);
        ASSERT_EQ(player->newStudent.Get(), &student);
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

    // The first finished lesson also asks for a rating, but only once its result card is
    // closed and the teacher is back in the corridor; not now.
    EXPECT_EQ(finger.Find("RateUsPopup"), nullptr);
    TapControl("HUD/LevelEnd/ContinueButton");
    RunFrames(ArrivalFrames);
    bool closed = false;
    for (int frame = 0; frame < 120 && !closed; ++frame) {
        closed = finger.TapWidget("RateUsPopup/Popup/Panel/CloseButton");
        RunFrames(1);
    }
    ASSERT_TRUE(closed) << "no rating offer back in the corridor";
    RunFrames(30);
    // Back at the room's entry point, the room cleared and the next activity lit.
    EXPECT_LT(glm::distance(player->transform().position(),
                            planner->entryPoints[room]->transform().position()),
              0.1f);
    EXPECT_TRUE(students->students.empty());
    for (const auto& shown : player->blackBoard) EXPECT_FALSE(shown->activeSelf());
    EXPECT_TRUE(player->thirdPersonCameraController->enabled());
    EXPECT_EQ(planner->currentActivityIndex, 2);
    for (const auto& line : log.lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}

}  // namespace
