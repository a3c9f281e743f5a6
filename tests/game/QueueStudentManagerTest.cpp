// The worksheet queue in the real school: spawning, calling a student to the desk, sending
// the student away happy or sad, the bell on the fourth and the result in each room.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Button.h"
#include "support/ExpectNear.h"
#include "support/WorksheetSchoolTest.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using ShapeType = game::ShapeType;

// Plays the worksheet queue through in a loaded school and checks what the player would see at
// each step. A test enters a room with a sheet category, starts the level, lets simulated time
// pass until the sheet opens, marks it and follows the student out. The queue, the sheets, the
// planner and the panels come from the base fixture as shared state, so order matters: the room
// before the level start, the open sheet before the marks. The waits between checks follow the
// timing of the activity, so the frame counts are part of what is tested.
class QueueTest : public test::WorksheetSchoolTest {
protected:
    // The index moves on once a student has left, so a test that follows one student keeps this
    // reference from before the marking. An index past the end throws from at().
    GameObject& Current() { return *queue->queueStudents.at(queue->currentIndex); }

    // Through the student-calling panel's control, as a player's press calls it.
    void PressCall() {
        // The button is looked up by its child name, so renaming it in the scene fails here.
        // ASSERT_NE on failure leaves this helper only, not the test that called it.
        engine::Transform* button = ui->studentCallingPanel->transform().Find("CallButton");
        ASSERT_NE(button, nullptr);
        button->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
    }
};

TEST_F(QueueTest, SpawnsOneContentStudentAtEachWaitingPlaceIdling) {
    EnterRoom(2, 0);
    ASSERT_EQ(queue->queueStudents.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const GameObject& student = *queue->queueStudents[i];
        const engine::Transform& place = *queue->queueSpawnPoints[i];
        EXPECT_EQ(student.transform().parent(), &place);
        test::ExpectNear(student.transform().position(), place.position());
        EXPECT_EQ(FaceOf(student), "Student Happy Face");
        // Any entry of IdleAnim will do, so the check is for membership and not for one named
        // state.
        EXPECT_NE(std::ranges::find(queue->IdleAnim, State(student)), queue->IdleAnim.end());
    }
}

TEST_F(QueueTest, ACalledStudentWalksToTheDeskHandsOverAndTheSheetOpensASecondLater) {
    EnterRoom(0, 2);
    // Starting the level already calls the first student; no press on the call button is needed.
    planner->StartLevel();
    EXPECT_TRUE(questions->canCheck);
    EXPECT_FALSE(ui->levelStartPanel->activeSelf());
    EXPECT_TRUE(ui->progressBarPanel->activeSelf());
    // The sheet is filled before the student sets off.
    EXPECT_FALSE(questions->sideImgUi[0].Answer->text.empty());
    GameObject& student = Current();
    // Copied before any frame runs, so the walk can be measured against it.
    const Vec3 start = student.transform().position();
    const Vec3 desk = queue->initialTargetPoint->position();

    // Halfway through the 60 frames by which the student has reached the desk: still walking and
    // already away from the waiting place.
    RunFrames(30);
    EXPECT_EQ(State(student), "Walk");
    EXPECT_GT(glm::distance(student.transform().position(), start), 0.1f);
    RunFrames(30);
    EXPECT_EQ(State(student), "HandOver");
    test::ExpectNear(student.transform().position(), desk);
    // 59 frames and then one more pin the opening to the 60th frame after the hand-over check; a
    // delay one frame shorter or longer fails.
    RunFrames(59);
    EXPECT_FALSE(ui->worksheetPanel->activeSelf());
    RunFrames(1);
    EXPECT_TRUE(ui->worksheetPanel->activeSelf());
    EXPECT_EQ(State(student), "StandIdle");
    // The sheet goes by the category, 2, and not by the room, 0, which is why the two differ in
    // this test.
    EXPECT_TRUE(questions->workSheetsPanel[2]->activeSelf());
    EXPECT_FALSE(questions->workSheetsPanel[0]->activeSelf());
}

struct Ending {
    int room;
    int category;
    bool cameraMove;  // Classroom 2's own end view, otherwise the classroom's
    int badlyMarkedSheet;  // -1: none
    std::string rating, feedback;
};

class QueueEndingTest : public QueueTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(QueueEndingTest, FourMarkedSheetsRingTheBellOnTheFourthAndEndWithTheRoomsResult) {
    // Each room plays one category through: four students called, marked and sent away.
    engine::LogCapture log;
    EnterRoom(GetParam().room, GetParam().category);
    // Only the bell's one-shot counts here.
    audio->correctMarkSound = nullptr;
    audio->badMarkingSound = nullptr;
    engine::AudioSource& effects = *audio->sfxAudioSource;
    planner->StartLevel();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The level start called student 0; the other three come through the panel, which must
        // close again on the press.
        if (i > 0) {
            EXPECT_TRUE(ui->studentCallingPanel->activeSelf());
            PressCall();
            EXPECT_FALSE(ui->studentCallingPanel->activeSelf());
        }
        // Long enough for the walk to the desk and the one-second wait after the hand-over.
        RunSeconds(2.0f);
        ASSERT_TRUE(ui->worksheetPanel->activeSelf());
        // Taken before the marking, because by the end of this pass the current student is another
        // one.
        GameObject& student = Current();
        // Just one pass can match the row's sheet number, and -1 matches none of 0 to 3, so that
        // row marks all four sheets as they deserve.
        Mark(DeservedMarks(i == GetParam().badlyMarkedSheet));
        RunSeconds(2.7f);
        RunFrames(1);
        // Sent away: the bar has moved on a quarter and this place's done mark shows.
        EXPECT_FALSE(ui->worksheetPanel->activeSelf());
        EXPECT_TRUE(questions->checkStudentMark[i]->activeSelf());
        // The one-shot count is 0 through the first three students and 1 at the fourth, so the
        // bell must sound once and not early.
        EXPECT_EQ(ui->leftBellWave->activeSelf(), i == 3);
        EXPECT_EQ(effects.oneShotCount(), i == 3 ? 1 : 0);
        // The fill reads 0.25, 0.5 and 0.75 after the first three. The fourth is left out here,
        // and the reset to 0 is checked after the loop.
        if (i < 3) {
            EXPECT_FLOAT_EQ(ui->progressBarFill->fillAmount(), 0.25f * (i + 1));
        }
        // The three parts of the way out, which LeavingTest checks one by one: standing, turning
        // and walking off.
        RunSeconds(2.0f + 0.4f + 1.0f);
        RunFrames(1);
        EXPECT_FALSE(student.activeSelf());
    }
    // Done: the bar and the marks are reset and the result is written.
    EXPECT_EQ(queue->currentIndex, 0);
    EXPECT_FLOAT_EQ(ui->progressBarFill->fillAmount(), 0.0f);
    for (const auto& mark : questions->checkStudentMark) EXPECT_FALSE(mark->activeSelf());
    EXPECT_FALSE(ui->progressBarPanel->activeSelf());
    EXPECT_EQ(ui->feedBackTxt->text, GetParam().feedback);
    EXPECT_EQ(ui->ratingTxt->text, GetParam().rating);
    EXPECT_EQ(questions->canCheck, !GetParam().cameraMove);
    EXPECT_EQ(log.ContainsFragment("RotateClass1Cam"), !GetParam().cameraMove);
    // With the camera move the end panel has to wait for the flight, so it is checked shut first
    // and open 1.2 seconds later, with the camera resting on the last point of its path.
    if (GetParam().cameraMove) {
        EXPECT_FALSE(ui->levelEndPanel->activeSelf());
        RunSeconds(1.2f);
        EXPECT_TRUE(ui->levelEndPanel->activeSelf());
        test::ExpectNear(questions->mainCam->transform().localEulerAngles(), Vec3{15, 180, 0}, 1e-3f);
        test::ExpectNear(questions->mainCam->transform().localPosition, questions->paths.back(), 1e-3f);
    } else {
        EXPECT_EQ(ui->studentCallingPanel->activeSelf(), false);
    }
}

// The feedback is four less the badly marked sheets: one bad sheet gives 3, and that still rates
// "Perfect". The bad sheet sits at a different place in the two rows that have one, 2 and 0.
INSTANTIATE_TEST_SUITE_P(Rooms, QueueEndingTest,
                         ::testing::Values(Ending{0, 0, false, -1, "Perfect",
                                                  "4 Worksheets were Checked Correctly"},
                                           Ending{1, 1, true, 2, "Perfect",
                                                  "3 Worksheets were Checked Correctly"},
                                           Ending{2, 2, false, 0, "Perfect",
                                                  "3 Worksheets were Checked Correctly"}),
                         [](const auto& info) { return "Classroom" + std::to_string(info.param.room + 1); });

struct Leaving {
    std::string name;
    std::vector<ShapeType> marks;
    std::string face, walk;
};

class LeavingTest : public QueueTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(LeavingTest, OneCrossSendsTheStudentOffSadOtherwiseContent) {
    // Category 0 in the second room, whose sheet takes the three marks each row supplies.
    EnterRoom(1, 0);
    planner->StartLevel();
    RunSeconds(2.0f);
    GameObject& student = Current();
    Mark(GetParam().marks);
    // Same wait as in the full run: the sheet has closed and the face is set, but the student
    // still stands at the desk.
    RunSeconds(2.7f);
    RunFrames(1);
    EXPECT_EQ(FaceOf(student), GetParam().face);
    EXPECT_EQ(State(student), "StandIdle");
    // The student stands for two seconds, turns to a yaw of 90 degrees within 0.4 and reaches the
    // exit within one more, so each wait ends on a state of its own.
    RunSeconds(2.0f);
    EXPECT_EQ(State(student), GetParam().walk);
    RunSeconds(0.4f);
    test::ExpectNear(student.transform().eulerAngles(), Vec3{0, 90, 0}, 1e-3f);
    RunSeconds(1.0f);
    test::ExpectNear(student.transform().position(), queue->finalTargetPoint->position(), 1e-4f);
    EXPECT_FALSE(student.activeSelf());
    // The index moves on without a new call, so the next press fetches student 1.
    EXPECT_EQ(queue->currentIndex, 1);
}

// One cross among three marks is enough for the sad face and the sad walk.
INSTANTIATE_TEST_SUITE_P(
    Marks, LeavingTest,
    ::testing::Values(Leaving{"NoCross", {ShapeType::CheckMark, ShapeType::CheckMark, ShapeType::CheckMark},
                              "Student Happy Face", "Walk"},
                      Leaving{"OneCross", {ShapeType::CheckMark, ShapeType::Cross, ShapeType::CheckMark},
                              "Student Sad Face", "SadWalk"}),
    [](const auto& info) { return info.param.name; });

TEST_F(QueueTest, CallingWhenNoStudentIsLeftSaysSoAndLeavingTheRoomRemovesTheQueue) {
    engine::LogCapture log;
    // No room has been entered yet, so there is no one to call: the request ends in a message.
    queue->MoveCurrentToInitial();
    EXPECT_TRUE(log.Contains("No more students.", engine::LogLevel::Info));

    EnterRoom(0, 0);
    // A copy of the references outlives the cleared list; each one tests false once its object is
    // destroyed.
    std::vector<engine::Ref<GameObject>> students = queue->queueStudents;
    // Moved off 0 so that the reset to 0 can be seen.
    queue->currentIndex = 2;
    queue->RemoveAllQueueStudents();
    RunFrames(1);
    EXPECT_TRUE(queue->queueStudents.empty());
    EXPECT_EQ(queue->currentIndex, 0);
    for (const auto& spawned : students) EXPECT_FALSE(spawned);
    // With the queue empty, sending a student away must do nothing, so the first done mark stays
    // hidden.
    queue->MoveCurrentToFinal();
    EXPECT_FALSE(questions->checkStudentMark[0]->activeSelf());

    // Chairs are the scene's to spawn: one at each chair place, gone again on request.
    queue->SpawnChairs();
    // Fatal on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(queue->queueChairs.size(), queue->chairSpawnPoints.size());
    for (size_t i = 0; i < queue->queueChairs.size(); ++i) {
        EXPECT_EQ(queue->queueChairs[i]->transform().parent(), queue->chairSpawnPoints[i].Get());
    }
    std::vector<engine::Ref<GameObject>> chairs = queue->queueChairs;
    queue->RemoveAllChair();
    RunFrames(1);
    EXPECT_TRUE(queue->queueChairs.empty());
    for (const auto& chair : chairs) EXPECT_FALSE(chair);
}

}  // namespace
