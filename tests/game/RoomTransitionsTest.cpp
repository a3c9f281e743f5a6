// The room transitions of PlayerMovement: the arrivals and the ways back of the five rooms,
// the day's end, the academic rooms' readying and the hallway's closing shot.
#include "game/avatar/RoomTransitions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Settings.h"
#include "game/flow/StoredKeys.h"
#include "support/AvatarSceneTest.h"
#include "support/SceneQuery.h"
#include "support/ExpectNear.h"

namespace {

using engine::Settings;
using engine::Vec3;
using game::StoredKeys;
using Activity = game::GameManager::ActivityType;

// Moves the teacher between the corridor and the five rooms and checks everything each transition
// switches: position, camera, panels, sound, counters and spawned students. Arrivals and ways back
// start a routine that acts one second after the call, so the tests look just before and just
// after the 60th frame. Each test first puts the shared scene into a state that differs from the
// expected one, so an untouched value can't pass for a reset one. Stored settings decide between
// tutorial and level start, and the order of entries within a test therefore matters. The last
// tests cover readying an academic room directly and the hallway's closing camera flight.
class RoomTransitionsTest : public test::AvatarSceneTest {
protected:
    // The day planned and the loading screen over; the teacher stands at the origin.
    void SetUp() override { RunFrames(2); }

    // The planner in the middle of `activity` in `room`.
    void InPlay(int room, Activity activity) {
        // Written straight into the planner, so each test chooses its room and activity whatever
        // day was planned.
        planner->entryPointIndex = room;
        planner->currentActivity = activity;
        // Derived from the activity, so the two can't disagree.
        planner->isClassRoom = activity == Activity::Classroom;
    }

    // Every panel the transitions switch, in the state the corridor leaves them.
    void InCorridor() {
        // The panels a transition may open start closed and the two it should close start open,
        // which makes both kinds of change visible.
        for (const auto& panel : {ui->levelStartPanel, ui->tutorialPanel, ui->startBlackBoardErase,
                                  ui->levelEndPanel, ui->dayEndPanel}) {
            panel->SetActive(false);
        }
        ui->joyStickPanel->SetActive(true);
        ui->activityPanel->SetActive(true);
    }

    engine::Transform& Camera() const { return camera->transform(); }
    // The teacher's first child marks the eyes; arrivals place the camera there.
    engine::Vec3 Head() const { return teacher->transform().GetChild(0)->position(); }
};

// ---- arrivals ----

struct Arrival {
    std::string name;
    int room;
    Activity activity;
    // True where the room holds the teacher in place: it gives the expected canMove and the close
    // follow distance.
    bool freeze;
    std::string_view tutorialKey;
    std::optional<float> fieldOfView;  // empty: left as it was
    // World height that replaces that of the eyes; empty: the camera stays at the eyes.
    std::optional<float> cameraHeight;
    bool hidesModel;
    std::string prompt;
};

class ArrivalTest : public RoomTransitionsTest, public ::testing::WithParamInterface<Arrival> {
protected:
    // Restores the corridor's panels each time, so a second entry starts from the same state as
    // the first.
    void Enter() {
        InCorridor();
        teacher->TeleportPlayer(GetParam().room);
    }
};

TEST_P(ArrivalTest, OneSecondLaterPutsTeacherAndCameraInTheRoomAndHandsItOver) {
    const Arrival& row = GetParam();
    InPlay(row.room, row.activity);
    // None of the rows expects 55, so finding it afterwards shows that the room left the view
    // alone.
    camera->fieldOfView = 55.0f;
    // Something has to be playing for the stop at the start of the transition to be seen.
    audio->PlayWalkingSound();
    Enter();
    // At once: the fade and the sound; the banner goes.
    EXPECT_TRUE(ui->fadeScreenPanel->activeSelf());
    EXPECT_FALSE(audio->sfxAudioSource->isPlaying());
    EXPECT_FALSE(ui->activityPanel->activeSelf());

    // One frame short of the second: the teacher hasn't moved and the follow camera still runs.
    RunFrames(59);
    test::ExpectNear(Feet(), Vec3(0.0f), 0.05f);
    EXPECT_TRUE(follow->enabled());
    RunFrames(1);

    // The academic rooms are worksheet activities here: their queue stands waiting.
    EXPECT_EQ(queue->queueStudents.size(), row.room < 3 ? 1u : 0u);
    EXPECT_EQ(cheaters->students.size(), row.room == 4 ? 1u : 0u);
    // The worksheets seat no class.
    EXPECT_TRUE(students->students.empty());
    EXPECT_EQ(test::All<game::HallwayStudent>(scene).size(), row.room == 3 ? 1u : 0u);
    EXPECT_EQ(ui->promptText->text, row.prompt);
    EXPECT_EQ(teacher->currentState, "Idle");
    EXPECT_FALSE(ui->joyStickPanel->activeSelf());
    test::ExpectNear(Feet(), test::AvatarSceneTest::PosePosition(row.room), 1e-4f);
    EXPECT_NEAR(TeacherYaw(), PoseYaw(row.room), 1e-3f);

    // canMove is expected true in the rooms that freeze the teacher and false in the others.
    EXPECT_EQ(teacher->canMove, row.freeze);
    EXPECT_FLOAT_EQ(follow->distance, row.freeze ? 0.1f : 4.0f);
    EXPECT_FLOAT_EQ(follow->height, row.freeze ? 0.0f : 1.8f);
    // The follow camera has to be off, or it would pull the camera away from the place set here.
    EXPECT_FALSE(follow->enabled());
    // The camera's rotation is reset to none, whatever way the teacher faces in that room.
    EXPECT_EQ(Camera().rotation(), engine::math::Identity);
    Vec3 eyes = Head();
    // Only the height is replaced; x and z stay those of the eyes. In the exam hall y becomes
    // -4.3.
    if (row.cameraHeight) eyes.y = *row.cameraHeight;
    test::ExpectNear(Camera().position(), eyes, 1e-4f);
    // The hallway row gives no value and falls back to the 55 set above.
    EXPECT_FLOAT_EQ(camera->fieldOfView, row.fieldOfView.value_or(55.0f));
    EXPECT_EQ(teacher->playerFbx->activeSelf(), !row.hidesModel);

    // The first time the tutorial, and the key is kept; the next time the level start.
    EXPECT_TRUE(ui->tutorialPanel->activeSelf());
    EXPECT_FALSE(ui->levelStartPanel->activeSelf());
    EXPECT_TRUE(Settings::HasKey(row.tutorialKey));
    // The stored value is 0, so the presence of the key, not its value, tells that the tutorial
    // was shown. The default of -1 keeps a missing key from passing.
    EXPECT_EQ(Settings::GetInt(row.tutorialKey, -1), 0);
    const auto& music = *audio->musicAudioSource;
    EXPECT_TRUE(music.isPlaying());
    // Any clip of the activity list will do, so the check is for membership.
    EXPECT_NE(std::find(audio->activityMusicList.begin(), audio->activityMusicList.end(),
                        music.clip),
              audio->activityMusicList.end());

    // The same room again with the key now stored: the level start takes the tutorial's place.
    Enter();
    RunFrames(60);
    EXPECT_FALSE(ui->tutorialPanel->activeSelf());
    EXPECT_TRUE(ui->levelStartPanel->activeSelf());
}

// The hallway is the one row that keeps the camera's view and hides the teacher's model; the exam
// hall is the one with a camera height of its own.
INSTANTIATE_TEST_SUITE_P(
    Rooms, ArrivalTest,
    ::testing::Values(
        Arrival{"AcademicRoom1", 0, Activity::WorksheetA, true,
                StoredKeys::STATEMENT_WORKSHEET_TUTORIAL, 82.0f, std::nullopt, false,
                "Call The Students"},
        Arrival{"AcademicRoom2", 1, Activity::WorksheetB, true,
                StoredKeys::DRAWING_WORKSHEET_TUTORIAL, 82.0f, std::nullopt, false,
                "Call The Students"},
        Arrival{"AcademicRoom3", 2, Activity::WorksheetC, false,
                StoredKeys::SIDEIMG_WORKSHEET_TUTORIAL, 92.0f, std::nullopt, false,
                "Call The Students"},
        Arrival{"Hallway", 3, Activity::Hallway, false, StoredKeys::HALLWAY_TUTORIAL,
                std::nullopt, std::nullopt, true,
                "Monitor The Hallway"},
        Arrival{"ExamHall", 4, Activity::Cheating, true, StoredKeys::CHEATING_TUTORIAL, 82.0f,
                -4.3f, false, "Invigilate The Test"}),
    [](const auto& info) { return info.param.name; });

TEST_F(RoomTransitionsTest, AnIndexOutsideTheRoomsStartsNoRoutine) {
    InCorridor();
    // The nearest values on either side of the valid range, 0 to 4.
    teacher->TeleportPlayer(5);
    teacher->TeleportPlayer(-1);
    // Longer than the 60 frames an arrival takes, so a routine started by mistake would have shown
    // its effect by now.
    RunFrames(70);
    test::ExpectNear(Feet(), Vec3(0.0f), 0.05f);
    EXPECT_TRUE(follow->enabled());
}

TEST_F(RoomTransitionsTest, AMissingRoomPoseEndsTheArrivalWithItsName) {
    InPlay(3, Activity::Hallway);
    // Room 3 takes its pose from this reference, so clearing it breaks that room's arrival.
    teacher->cafePlayerTransform.Reset();
    engine::LogCapture log;
    teacher->TeleportPlayer(3);
    RunFrames(70);
    EXPECT_TRUE(log.Contains("PlayerMovement: cafePlayerTransform is not set",
                             engine::LogLevel::Error));
    // The arrival stops before it moves the teacher, switches the follow camera off or changes the
    // music, so the corridor state remains.
    test::ExpectNear(Feet(), Vec3(0.0f), 0.05f);
    EXPECT_TRUE(follow->enabled());
    EXPECT_EQ(audio->musicAudioSource->clip, audio->mainmenuBGMusic);
}

// ---- ways back ----

struct WayBack {
    std::string name;
    int room;
    // The room whose pose gives the yaw on the way out; the position always comes from the row's
    // own room.
    int rotationFrom;
    int blackboard;  // -1: the boards stay as they are
    // These five flags say which counters go back to their starting values; a counter whose flag
    // is false must keep what the finished activity left in it.
    bool clearsChecks;
    bool clearsAnswers;
    bool emptiesBar;
    bool resetsHall;
    bool resetsCheaters;
};

class WayBackTest : public RoomTransitionsTest, public ::testing::WithParamInterface<WayBack> {
protected:
    // The state a finished activity leaves in its room.
    void FinishedInRoom(int room) {
        // Every value set from here on differs from the one the way back should leave, so a step
        // that is skipped shows up.
        PutTeacher(PosePosition(room));
        teacher->canMove = true;
        teacher->canIntractwithHallStudent = true;
        follow->SetEnabled(false);
        follow->distance = 0.1f;
        follow->height = 0.0f;
        camera->fieldOfView = 82.0f;
        ui->joyStickPanel->SetActive(false);
        ui->activityPanel->SetActive(false);
        ui->levelEndPanel->SetActive(true);
        ui->progressBarFill->SetFillAmount(0.75f);
        for (const auto& board : teacher->blackBoard) board->SetActive(true);
        // The counters' starting values are 0, 0, 3 and 4 in this order, so 3, 2, 0 and 0 stand
        // clear of them.
        sheets->totalCorrectCheck = 3;
        questions->getCorrectAnswer = 2;
        hall->studentCheck = 0;
        cheaters->totalCheater = 0;
        face->SetSharedMaterial(sad);
        planner->entryPointIndex = room;
        // All three groups are spawned whatever the room, so the test can tell which ones the way
        // back removes and which it leaves.
        cheaters->SpawnCheatingStudents();
        queue->SpawnQueueStudents();
        students->SpawnStudents();
    }
};

TEST_P(WayBackTest, OneSecondLaterClearsTheRoomAndPutsTheTeacherAtItsEntryPoint) {
    const WayBack& row = GetParam();
    FinishedInRoom(row.room);
    // The test relies on the first activity being current: it must step to 2 below, and from 3 the
    // day would end instead.
    ASSERT_EQ(planner->currentActivityIndex, 1);
    teacher->TeleportPlayerBack(row.room);
    EXPECT_TRUE(ui->fadeScreenPanel->activeSelf());
    RunFrames(59);
    // The result card stays up until the full second has passed.
    EXPECT_TRUE(ui->levelEndPanel->activeSelf());
    RunFrames(1);

    EXPECT_EQ(face->sharedMaterial(), happy);
    EXPECT_TRUE(ui->joyStickPanel->activeSelf());
    // Only the exam hall's way out sends its students away, only the academic rooms' their
    // class and their queue.
    EXPECT_EQ(cheaters->students.size(), row.room == 4 ? 0u : 1u);
    EXPECT_EQ(queue->queueStudents.size(), row.room < 3 ? 0u : 1u);
    EXPECT_EQ(students->students.size(), row.room < 3 ? 0u : 1u);
    // The next activity is lit.
    EXPECT_EQ(planner->currentActivityIndex, 2);
    for (int board = 0; board < 3; ++board) {
        // Only the row's own board goes dark. For room 1 that is board 1, with 0 and 2 still on;
        // -1 matches none, so all three stay on.
        EXPECT_EQ(teacher->blackBoard[board]->activeSelf(), board != row.blackboard) << board;
    }
    EXPECT_EQ(sheets->totalCorrectCheck, row.clearsChecks ? 0 : 3);
    EXPECT_EQ(questions->getCorrectAnswer, row.clearsAnswers ? 0 : 2);
    EXPECT_FLOAT_EQ(ui->progressBarFill->fillAmount(), row.emptiesBar ? 0.0f : 0.75f);
    // The hall's counter starts at 3 and the exam hall's at 4, so a reset here means going up from
    // 0.
    EXPECT_EQ(hall->studentCheck, row.resetsHall ? 3 : 0);
    EXPECT_EQ(cheaters->totalCheater, row.resetsCheaters ? 4 : 0);

    test::ExpectNear(Feet(), EntryPosition(row.room), 1e-4f);
    EXPECT_NEAR(TeacherYaw(), PoseYaw(row.rotationFrom), 1e-3f);
    EXPECT_FALSE(teacher->canMove);
    EXPECT_TRUE(follow->enabled());
    // The way back sets 3.0 and 2.0, which differ from the 4.0 and 1.8 found in a room that
    // doesn't freeze the teacher.
    EXPECT_FLOAT_EQ(follow->distance, 3.0f);
    EXPECT_FLOAT_EQ(follow->height, 2.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
    EXPECT_FALSE(ui->levelEndPanel->activeSelf());
    // Only the way out of the hallway switches this off; after the other rooms it stays as it was.
    EXPECT_EQ(teacher->canIntractwithHallStudent, row.room != 3);
    EXPECT_TRUE(ui->activityPanel->activeSelf());
    EXPECT_TRUE(audio->musicAudioSource->isPlaying());
    EXPECT_EQ(audio->musicAudioSource->clip, audio->mainmenuBGMusic);
}

// The academic rooms each darken their own board and clear the checks, but the first leaves the
// answer count alone. The hallway and the exam hall empty the bar, and each resets its own
// counter.
INSTANTIATE_TEST_SUITE_P(
    Rooms, WayBackTest,
    ::testing::Values(
        WayBack{"AcademicRoom1", 0, 0, 0, true,
                false, false, false, false},
        WayBack{"AcademicRoom2", 1, 1, 1, true,
                true, false, false, false},
        WayBack{"AcademicRoom3", 2, 2, 2, true,
                true, false, false, false},
        WayBack{"Hallway", 3, 3, -1, false, false, true, true, false},
        // Facing the way the second room's pose faces, not the exam hall's own.
        WayBack{"ExamHall", 4, 1, -1, false, false, true, false,
                true}),
    [](const auto& info) { return info.param.name; });

TEST_F(RoomTransitionsTest, AfterTheThirdActivityTheDayEndOpensWithNoFadeAndNoMove) {
    PutTeacher(PosePosition(4));
    teacher->canMove = true;
    ui->levelEndPanel->SetActive(true);
    // 3 is the day's last activity, so there is no next one to go back to the corridor for.
    planner->currentActivityIndex = 3;
    teacher->TeleportPlayerBack(4);
    // Checked without running a frame: the change of panels happens within the call, not after a
    // second.
    EXPECT_FALSE(ui->levelEndPanel->activeSelf());
    EXPECT_TRUE(ui->dayEndPanel->activeSelf());
    EXPECT_FALSE(ui->fadeScreenPanel->activeSelf());
    // Runs past the second a normal way back would take, to show that none was started.
    RunFrames(70);
    test::ExpectNear(Feet(), PosePosition(4), 0.05f);
    EXPECT_TRUE(teacher->canMove);
    EXPECT_FALSE(ui->joyStickPanel->activeSelf());
    EXPECT_EQ(planner->currentActivityIndex, 3);
}

// ---- readying an academic room ----

TEST_F(RoomTransitionsTest, TheClassroomOpensTheBoardTutorialOnceAndSwitchesTheBoardsOn) {
    InPlay(0, Activity::Classroom);
    // Called directly, without a teleport, so the effects are there at once and no frames are
    // needed.
    teacher->SelectionQuestionTask();
    // A classroom activity seats a class, unlike the worksheet activities. Fatal on a mismatch, as
    // the next line reads entry 0.
    ASSERT_EQ(students->students.size(), 1u);
    EXPECT_FALSE(students->students[0]->isHandRaised);
    EXPECT_TRUE(ui->tutorialPanel->activeSelf());
    EXPECT_FALSE(ui->startBlackBoardErase->activeSelf());
    EXPECT_EQ(Settings::GetInt(StoredKeys::BLACKBOARDERASE_TUTORIAL, -1), 0);
    for (const auto& board : teacher->blackBoard) EXPECT_TRUE(board->activeSelf());
    EXPECT_FALSE(teacher->playerFbx->activeSelf());
    EXPECT_TRUE(teacher->canIntract);

    // Closed by hand so that a second opening would be noticed; with the key stored, the erase
    // prompt must come instead.
    ui->tutorialPanel->SetActive(false);
    teacher->SelectionQuestionTask();
    EXPECT_FALSE(ui->tutorialPanel->activeSelf());
    EXPECT_TRUE(ui->startBlackBoardErase->activeSelf());
}

TEST_F(RoomTransitionsTest, AWorksheetWhoseTutorialWasShownOpensTheLevelStart) {
    // 0 is the value the game itself stores; only the key's presence marks the tutorial as shown.
    Settings::SetInt(StoredKeys::DRAWING_WORKSHEET_TUTORIAL, 0);
    InPlay(1, Activity::WorksheetB);
    teacher->SelectionQuestionTask();
    EXPECT_TRUE(ui->levelStartPanel->activeSelf());
    EXPECT_FALSE(ui->tutorialPanel->activeSelf());
    // A worksheet leaves the model visible, the boards off and canIntract false, the opposite of
    // the classroom case on all three.
    EXPECT_TRUE(teacher->playerFbx->activeSelf());
    EXPECT_FALSE(teacher->canIntract);
    for (const auto& board : teacher->blackBoard) EXPECT_FALSE(board->activeSelf());
}

// ---- the hallway's closing shot ----

TEST_F(RoomTransitionsTest, TheClosingShotFliesTheCameraRoundToFaceTheTeacher) {
    // Hidden first, as the hallway leaves it, so the shot has to bring the model back into view.
    teacher->playerFbx->SetActive(false);
    teacher->MoveCameraFrontCinematic();
    EXPECT_TRUE(teacher->playerFbx->activeSelf());
    // The card is still shut after 41 frames and open after the 42nd, so it waits for the end of
    // the flight.
    RunFrames(41);
    EXPECT_FALSE(ui->levelEndPanel->activeSelf());
    RunFrames(1);
    // Two ahead of the teacher at the origin, 1.5 up, looking back at it.
    test::ExpectNear(Camera().position(), Feet() + Vec3(0.0f, 1.5f, 2.0f), 1e-4f);
    // The view is level and points straight back along z, with no tilt down from the height of
    // 1.5.
    test::ExpectNear(Camera().forward(), {0.0f, 0.0f, -1.0f}, 1e-4f);
    EXPECT_TRUE(ui->levelEndPanel->activeSelf());
    // The rating offer waits for the result card to close.
    EXPECT_FALSE(Settings::HasKey(StoredKeys::FEEDBACK_SHOWN_KEY));
    ui->levelEndPanel->SetActive(false);
    // The wait watches the card frame by frame, so it needs frames after the closing before the
    // key is stored.
    RunFrames(2);
    // This key is stored as 1; the default of 0 makes a missing key fail.
    EXPECT_EQ(Settings::GetInt(StoredKeys::FEEDBACK_SHOWN_KEY, 0), 1);
}

}  // namespace
