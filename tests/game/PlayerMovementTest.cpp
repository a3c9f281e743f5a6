/*
 * Drives the teacher's walker with a scripted stick and scripted taps, and checks where it ends
 * up, which animation and sound play, and whom it picks. PlayerMovementTest is the common fixture;
 * the classroom tap and hallway look fixtures build on it and place a collider in front of the
 * camera for the walker's rays to hit. BarePlayerMovementTest leaves out the furnished avatar
 * scene to see the first frame with nothing registered. Stick pushes and taps take effect only as
 * frames run, and each log capture is opened after the setup, so it holds just the lines of the
 * action under test.
 */
#include "game/avatar/PlayerMovement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/input/ScriptedInput.h"
#include "game/classroom/Student.h"
#include "game/hallway/HallwayStudent.h"
#include "game/hallway/SpecialHallManager.h"
#include "game/hallway/SpecialHallStudent.h"
#include "support/AvatarSceneTest.h"
#include "support/ExpectNear.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using Lines = std::vector<std::string>;

// The expected distances count on RunFrames advancing by this step: 30 frames are half a second,
// 60 a whole one.
constexpr float Frame = 1.0f / 60.0f;

// Copies the texts and drops the levels, so whole logs can be compared as plain lists, order
// included.
Lines Texts(const engine::LogCapture& log) {
    Lines texts;
    for (const auto& line : log.lines()) texts.push_back(line.text);
    return texts;
}

class PlayerMovementTest : public test::AvatarSceneTest {
protected:
    // Lets the first frames run with the stick at rest, so the teacher stands on the floor.
    void SetUp() override { RunFrames(2); }

    // The stick stays where it was pushed once the frames are done, so a later RunFrames goes on
    // walking until another Push changes it.
    void Push(const Vec2& input, int frames) {
        joystick->inputVector = input;
        RunFrames(frames);
    }

    const engine::AudioSource& Effects() const { return *audio->sfxAudioSource; }
    // All three parts are needed: another clip on the same source would also count as playing, and
    // a walking clip that does not loop would fall silent in mid-walk.
    bool WalkingSoundOn() const {
        return Effects().isPlaying() && Effects().clip == audio->walkingSound && Effects().loop;
    }
    // What the animator really plays. The walker's own currentState is a separate record, and the
    // two can differ when other code plays a state.
    std::string Playing() const {
        return teacher->gameObject().GetComponent<engine::Animator>()->stateName();
    }
};

// The stick's push, the teacher picked, and what the walk does with them over half a second.
struct PushCase {
    std::string name;
    Vec2 input;
    int teacherIndex;
    Vec3 direction;  // zero: the teacher stays
    std::string state;
};

class PushTest : public PlayerMovementTest, public ::testing::WithParamInterface<PushCase> {};

// Half a second is long enough for the teacher to finish turning, even the half turn of the
// "FullBack" case, so the facing is compared with the final direction.
TEST_P(PushTest, WalksAtFullSpeedTurnedTheWayItGoesOnlyPastTheThreshold) {
    // The picked teacher decides the walking state: the cases expect "Run" for index 0 and "Run1"
    // for index 1.
    selection->characterSelected = GetParam().teacherIndex;
    const Vec3 start = Feet();
    Push(GetParam().input, 30);

    const bool walks = GetParam().direction != Vec3(0.0f);
    // moveSpeed 5 for half a second, however far the stick is pushed.
    test::ExpectNear(Feet(), start + GetParam().direction * 2.5f, 1e-3f);
    // A teacher that stays has a zero direction, and no angle can be measured against that.
    if (walks) {
        EXPECT_NEAR(engine::math::Angle(teacher->transform().forward(), GetParam().direction),
                    0.0f, 0.01f);
    }
    EXPECT_EQ(teacher->currentState, GetParam().state);
    EXPECT_EQ(Playing(), GetParam().state);
    EXPECT_EQ(WalkingSoundOn(), walks);
    EXPECT_EQ(teacher->playWalkSound, walks);
}

// The threshold itself does not count as a push: 0.1 stays idle, while 0.2 already walks at full
// speed, 30 frames of 5/60 making 2.5 units.
INSTANTIATE_TEST_SUITE_P(
    Pushes, PushTest,
    ::testing::Values(PushCase{"Slight", {0.05f, 0.0f}, 0, Vec3(0.0f), "Idle"},
                      PushCase{"AtTheThreshold", {0.0f, 0.1f}, 0, Vec3(0.0f), "Idle"},
                      PushCase{"FifthAhead", {0.0f, 0.2f}, 0, {0.0f, 0.0f, 1.0f}, "Run"},
                      PushCase{"FifthRightMaleTeacher", {0.2f, 0.0f}, 1, {1.0f, 0.0f, 0.0f}, "Run1"},
                      PushCase{"FullBack", {0.0f, -1.0f}, 0, {0.0f, 0.0f, -1.0f}, "Run"}),
    [](const auto& info) { return info.param.name; });

TEST_F(PlayerMovementTest, ForwardIsWhereTheCameraLooksAlongTheFloor) {
    // Looking down at the teacher from its right side, the stick's forward is -x.
    camera->transform().localRotation = engine::math::Euler(40.0f, 270.0f, 0.0f);
    const Vec3 start = Feet();
    Push({0.0f, 1.0f}, 60);
    test::ExpectNear(Feet(), start + Vec3(-5.0f, 0.0f, 0.0f), 1e-3f);
}

TEST_F(PlayerMovementTest, TurnsNoFasterThanRotationSpeedAllows) {
    // A quarter turn a second: 1.5 degrees a frame.
    teacher->rotationSpeed = 0.25f;
    Push({1.0f, 0.0f}, 1);
    EXPECT_NEAR(TeacherYaw(), 1.5f, 1e-3f);
    // 60 frames of 1.5 degrees make exactly the 90 the stick asks for. The ten frames after that
    // show the turn ending there without overshooting.
    RunFrames(59);
    EXPECT_NEAR(TeacherYaw(), 90.0f, 1e-3f);
    RunFrames(10);
    EXPECT_NEAR(TeacherYaw(), 90.0f, 1e-3f);
}

TEST_F(PlayerMovementTest, StopsWhereTheFloorEndsWithTheWalkingSoundStillOn) {
    // The floor ends at z = 10: from past z = 9.4 the ray 0.6 ahead finds none.
    PutTeacher({0.0f, 0.0f, 8.0f});
    // A second of walking would reach z = 13 if nothing stopped it.
    Push({0.0f, 1.0f}, 60);
    EXPECT_GT(Feet().z, 9.4f);
    // The ray is cast before the step, so the last allowed step can carry the teacher past 9.4 by
    // up to one frame's walk, 5/60 or about 0.083.
    EXPECT_LE(Feet().z, 9.4f + 5.0f * Frame);
    EXPECT_NEAR(Feet().y, 0.0f, 0.05f);
    // The stick is still pushed, so the sound goes on although the state falls back to idle. The
    // sound follows the stick and not the distance covered.
    EXPECT_EQ(teacher->currentState, "Idle");
    EXPECT_TRUE(WalkingSoundOn());

    // Off the walkable layer is no floor either.
    teacher->walkableLayer = 1u << test::StudentLayer;
    PutTeacher({0.0f, 0.0f, 0.0f});
    Push({0.0f, 1.0f}, 10);
    test::ExpectNear(Feet(), Vec3(0.0f), 0.05f);
}

TEST_F(PlayerMovementTest, LettingGoStopsTheWalkingSoundAndItsLoop) {
    Push({0.0f, 0.5f}, 10);
    ASSERT_TRUE(WalkingSoundOn());
    Push({0.0f, 0.0f}, 1);
    EXPECT_FALSE(Effects().isPlaying());
    // The loop flag has to go as well: left on, it would make the next effect played on this
    // source repeat.
    EXPECT_FALSE(Effects().loop);
    EXPECT_FALSE(teacher->playWalkSound);
    EXPECT_EQ(teacher->currentState, "Idle");
}

TEST_F(PlayerMovementTest, FrozenTheTeacherNeitherWalksNorChangesStateButStillFalls) {
    PutTeacher({0.0f, 1.0f, 0.0f});
    // Set to true, canMove holds the teacher in place. Gravity still applies, and a second is
    // ample for the drop of one unit, which takes under half a second from rest.
    teacher->canMove = true;
    // Set by hand so that a reset to "Idle" during the frozen frames would show.
    teacher->currentState = "Run";
    Push({0.0f, 1.0f}, 60);
    test::ExpectNear(Feet(), Vec3(0.0f), 0.05f);
    EXPECT_EQ(teacher->currentState, "Run");
    EXPECT_FALSE(teacher->playWalkSound);
}

TEST_F(PlayerMovementTest, StandingTheFallSpeedSettlesAtMinusTwoPlusOneFrameOfGravity) {
    RunFrames(30);
    // On the ground the speed is put back to -2 each frame before gravity is added once, giving -2
    // - 9.81/60, about -2.16. Without that reset it would keep growing for as long as the teacher
    // stands.
    EXPECT_FLOAT_EQ(teacher->velocity.y, -2.0f + -9.81f * Frame);
    EXPECT_NEAR(Feet().y, 0.0f, 0.05f);
    EXPECT_TRUE(teacher->controller->isGrounded());
    EXPECT_EQ(teacher->velocity.x, 0.0f);
    EXPECT_EQ(teacher->velocity.z, 0.0f);
}

// A state played on the animator by other code is not the walker's last state.
TEST_F(PlayerMovementTest, PlayAnimationSkipsOnlyTheStateItPlayedLast) {
    auto& animator = *teacher->gameObject().GetComponent<engine::Animator>();
    teacher->canMove = true;
    teacher->PlayAnimation("Run");
    animator.Play("Idle");
    // Skipped, because the walker compares with the state it last played itself and not with the
    // animator's. The animator therefore stays on "Idle".
    teacher->PlayAnimation("Run");
    EXPECT_EQ(animator.stateName(), "Idle");
    teacher->PlayAnimation("Run1");
    EXPECT_EQ(animator.stateName(), "Run1");
    EXPECT_EQ(teacher->currentState, "Run1");
}

// ---- the first frame ----

class BarePlayerMovementTest : public test::SceneTest {
protected:
    // The locator is static and outlives a test, so it is emptied before, to keep earlier services
    // from hiding a missing one, and again afterwards.
    BarePlayerMovementTest() { game::ServiceLocator::Clear(); }
    ~BarePlayerMovementTest() override { game::ServiceLocator::Clear(); }
};

TEST_F(BarePlayerMovementTest, FirstFrameSwitchesTheBoardsOffAndNamesWhatIsMissing) {
    game::PlayerMovement* movement = nullptr;
    std::vector<engine::GameObject*> boards;
    scene.Load([&](engine::Scene& s) {
        movement = &s.CreateObject("Teacher").AddComponent<game::PlayerMovement>();
        for (int i = 0; i < 3; ++i) {
            boards.push_back(&s.CreateObject("Board" + std::to_string(i)));
            movement->blackBoard.emplace_back(boards.back());
        }
    });
    engine::LogCapture log;
    RunFrames(2);
    for (auto* board : boards) EXPECT_FALSE(board->activeSelf());
    const std::string cant = "Cant get the ";
    const std::string first = ", please register it first";
    // The whole list is compared, so the order of the lookups matters, and a message repeated on
    // the second frame would fail the test.
    EXPECT_EQ(Texts(log), (Lines{cant + "QuestionManager" + first,
                                 cant + "ThirdPersonCameraController" + first,
                                 cant + "GameUiManager" + first, cant + "GameManager" + first,
                                 cant + "HallManager" + first, cant + "StudentManager" + first,
                                 cant + "QueueStudentManager" + first,
                                 cant + "QueueQuestionManager" + first,
                                 cant + "CheatStudentManager" + first,
                                 cant + "CharacterSelection" + first, cant + "AudioManager" + first,
                                 "PlayerMovement: controller is not set",
                                 "PlayerMovement: cameraTransform is not set",
                                 "PlayerMovement: joystick is not set"}));
}

// ---- the classroom tap ----

class ClassroomTapTest : public PlayerMovementTest {
protected:
    // A seated student 4 ahead of the camera on the student layer, whose hand may be up.
    game::Student& SeatStudent(float distance, bool handUp) {
        // The camera is at z = -6 and height 2, so the distance is measured to the body's centre;
        // its front face is 0.3 nearer.
        engine::GameObject& body = Solid("Student", {0.0f, 2.0f, -6.0f + distance},
                                         {0.6f, 1.0f, 0.6f}, test::StudentLayer);
        body.AddComponent<engine::Animator>(test::StatesRig({"IdleSit", "Standup"}));
        auto& student = body.AddComponent<game::Student>();
        student.isHandRaised = handUp;
        return student;
    }

    void TapOn(const game::Student& student) {
        // The point is projected through the camera, so the tap lands on the student's centre
        // wherever the view puts it. The frames after it let the script play and the walker react.
        const Vec3 at = camera->WorldToScreenPoint(student.transform().position());
        script.Tap({at.x, at.y}).Wait();
        RunFrames(2);
    }

    engine::ScriptedInput script;
};

TEST_F(ClassroomTapTest, ARaisedHandTappedAnswersOnceAndOpensTheAnswerCheck) {
    // With the right answer as the only one, the random pick has no choice, and the texts below
    // can be checked exactly.
    questions->currentQuestion = {"Spell cat", {"cat"}, "cat"};
    game::Student& student = SeatStudent(4.0f, true);
    teacher->canIntract = true;
    engine::LogCapture log;
    TapOn(student);
    EXPECT_EQ(teacher->newStudent.Get(), &student);
    EXPECT_EQ(student.gameObject().GetComponent<engine::Animator>()->stateName(), "Standup");
    EXPECT_TRUE(ui->answerCheckPanel->activeSelf());
    EXPECT_EQ(ui->answerText->text, "cat");
    EXPECT_EQ(questions->lastAnswer, "cat");
    EXPECT_FALSE(teacher->canIntract);
    // The first tap cleared canIntract, so this one must do nothing: the log still holds a single
    // answer.
    TapOn(student);
    EXPECT_EQ(Texts(log), Lines{" Student answered: cat"});
}

// Each case breaks just one condition of the successful tap above: a raised hand, a student within
// reach, or permission to interact.
struct MissedTap {
    std::string name;
    float distance;
    bool handUp;
    bool allowed;
};

class MissedTapTest : public ClassroomTapTest, public ::testing::WithParamInterface<MissedTap> {};

TEST_P(MissedTapTest, PicksNoOneAndKeepsTheTapAllowed) {
    game::Student& student = SeatStudent(GetParam().distance, GetParam().handUp);
    teacher->canIntract = GetParam().allowed;
    engine::LogCapture log;
    TapOn(student);
    EXPECT_FALSE(teacher->newStudent);
    EXPECT_FALSE(ui->answerCheckPanel->activeSelf());
    // A miss must not use up the permission, nor grant one that was not there.
    EXPECT_EQ(teacher->canIntract, GetParam().allowed);
    EXPECT_TRUE(log.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Taps, MissedTapTest,
                         ::testing::Values(MissedTap{"HandDown", 4.0f, false, true},
                                           MissedTap{"BeyondReach", 7.0f, true, true},
                                           MissedTap{"NotAllowed", 4.0f, true, false}),
                         [](const auto& info) { return info.param.name; });

// ---- the hallway look ----

class HallwayLookTest : public PlayerMovementTest {
protected:
    void SetUp() override {
        // The base setup comes first, so the teacher is already standing before the habits and the
        // special manager are added.
        PlayerMovementTest::SetUp();
        hall->goodHabits = {"Holds the door open", "Picks up litter"};
        hall->badHabits = {"Runs in the hallway"};
        special = &scene.CreateObject("SpecialHallManager").AddComponent<game::SpecialHallManager>();
    }
    // Something with a collider straight ahead of the camera, `distance` from it.
    engine::GameObject& Ahead(float distance) {
        // The cube is 0.6 deep, so its centre goes 0.3 farther back to put the near face at
        // `distance`. For 2.5 the centre is at z = -3.2 and the face at -3.5.
        return Solid("Ahead", {0.0f, 2.0f, -6.0f + distance + 0.3f}, Vec3(0.6f));
    }
    static long Detections(const engine::LogCapture& log, const std::string& line) {
        return std::ranges::count(Texts(log), line);
    }

    game::SpecialHallManager* special = nullptr;
};

TEST_F(HallwayLookTest, TakesUpTheHallwayStudentInViewOnceWithinThree) {
    auto& student = Ahead(2.5f).AddComponent<game::HallwayStudent>();
    teacher->canIntractwithHallStudent = true;
    engine::LogCapture log;
    RunFrames(3);
    EXPECT_EQ(hall->activeStudent.Get(), &student);
    EXPECT_TRUE(student.isActive);
    EXPECT_EQ(student.GetHabits().size(), 3u);
    EXPECT_TRUE(teacher->interactionLocked);
    // Three frames looked at the same student, but the lock taken on the first detection keeps the
    // later ones from reporting it again.
    EXPECT_EQ(Detections(log, "Hallway student detected"), 1);

    // Unlocked while the hall still handles it: no second take.
    teacher->UnlockInteraction();
    RunFrames(3);
    EXPECT_EQ(Detections(log, "Hallway student detected"), 1);
    EXPECT_EQ(hall->activeStudent.Get(), &student);
}

TEST_F(HallwayLookTest, OneFartherThanThreeIsNotTakenUp) {
    Ahead(3.5f).AddComponent<game::HallwayStudent>();
    teacher->canIntractwithHallStudent = true;
    RunFrames(3);
    EXPECT_FALSE(hall->activeStudent);
    EXPECT_FALSE(teacher->interactionLocked);
}

// The normal and the special hall manager are both present, so the component on the object that
// was hit decides which one takes the student.
TEST_F(HallwayLookTest, TheSpecialStudentStandsAndIsTriggered) {
    engine::GameObject& body = Ahead(2.0f);
    body.AddComponent<engine::Animator>(test::StatesRig({"Hit", "StandIdle"}));
    auto& student = body.AddComponent<game::SpecialHallStudent>();
    teacher->canIntractwithHallStudent = true;
    engine::LogCapture log;
    RunFrames(3);
    EXPECT_EQ(Detections(log, "Special hallway student detected"), 1);
    EXPECT_TRUE(student.triggered);
    EXPECT_EQ(special->activeStudent.Get(), &student);
    EXPECT_TRUE(ui->specialHallwayPanel->activeSelf());
    EXPECT_EQ(body.GetComponent<engine::Animator>()->stateName(), "StandIdle");
    EXPECT_TRUE(teacher->interactionLocked);
}

TEST_F(HallwayLookTest, IsRaycastingStudentSeesOnlyThatStudentWithinFive) {
    engine::GameObject& near = Ahead(4.0f);
    EXPECT_TRUE(teacher->IsRaycastingStudent(*near.GetComponent<engine::BoxCollider>()));
    // This object has no collider, so the ray still ends on the near one, and a hit on somebody
    // else must not count.
    engine::GameObject& other = scene.CreateObject("Other");
    EXPECT_FALSE(teacher->IsRaycastingStudent(other.AddComponent<game::HallwayStudent>()));
    // Moves the near face from 4 to 5.5, past the limit of five. No frame runs in between, so the
    // cast has to see the new position at once.
    near.transform().localPosition.z += 1.5f;
    EXPECT_FALSE(teacher->IsRaycastingStudent(*near.GetComponent<engine::BoxCollider>()));
}

}  // namespace
