/*
 * Drives ThirdPersonCameraController frame by frame through its two jobs: letting the player tap a
 * line-up model, and following the teacher. A stored character index switches between them:
 * without one the camera stands still and may take taps, with one it follows and ignores them. The
 * base fixture wires teacher, joystick, camera, audio and UI together. Follow tests call
 * StoreChoice and then read the yaw or the camera position, while pick tests call BuildLineUp and
 * send taps through ScriptedInput.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Settings.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "game/appearance/CharacterSelection.h"
#include "game/art/ArtKit.h"
#include "game/avatar/SimpleJoystick.h"
#include "game/avatar/ThirdPersonCameraController.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/GameUiManager.h"
#include "support/AudioSceneTest.h"
#include "support/ExpectNear.h"

namespace {

using engine::Vec3;
using test::ExpectNear;
using game::ThirdPersonCameraController;

// The camera takes this layer as a bit mask, 1u << 8 = 256, while the models take the plain
// number. The two must agree or taps find no model.
constexpr int SelectionLayer = 8;

class ThirdPersonCameraTest : public test::AudioSceneTest {
protected:
    ThirdPersonCameraTest() {
        teacher = &scene.CreateObject("Teacher").transform();
        joystick = &scene.CreateObject("Joystick").AddComponent<game::SimpleJoystick>();
        engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.tag = "MainCamera";
        cameraObject.AddComponent<engine::Camera>();
        camera = &cameraObject.AddComponent<ThirdPersonCameraController>();
        camera->player = *teacher;
        camera->teacherSelectionLayer = 1u << SelectionLayer;
        audio = &MakeAudioManager();
        // Ten seconds, so every one-shot of a test is still counted at its end.
        audio->characterSelectionSound = Sine("Pick", 480000);
        ui = &scene.CreateObject("GameUiManager").AddComponent<game::GameUiManager>();
        selectButton = &scene.CreateObject("SelectButton");
        // Hidden from the start, so that a visible button later proves that a model was picked.
        selectButton->SetActive(false);
        ui->selectBtn = *selectButton;
    }

    // The follow tests need this before their first frame; without a stored index the camera does
    // not move.
    void StoreChoice() { engine::Settings::SetInt(game::StoredKeys::CHARACTER_INDEX_KEY, 0); }

    // The two line-up models, facing the camera that stands 5 in front of them, and the
    // selection that learns the pick.
    void BuildLineUp() {
        selection = &scene.CreateObject("CharacterSelection").AddComponent<game::CharacterSelection>();
        // Nobody is picked yet at -1, so a later 0 or 1 can only have come from a tap.
        selection->characterSelected = -1;
        female = &LineUpModel("Female Teacher FBX", -0.9f, game::ArtKit::femaleTeacherIndex);
        male = &LineUpModel("Male Teacher FBX", 0.9f, game::ArtKit::maleTeacherIndex);
        camera->transform().localPosition = {0.0f, 1.0f, -5.0f};
        // Taps pick nothing while this flag is off, so tests that need it off clear it after this
        // call.
        camera->canSelectCharacter = true;
    }

    engine::GameObject& LineUpModel(const std::string& name, float x, int teacherIndex) {
        engine::GameObject& model = scene.CreateObject(name);
        model.layer = SelectionLayer;
        model.transform().localPosition = {x, 0.0f, 0.0f};
        // Half a turn makes the model face -z, towards the camera at z -5, so running forward
        // brings it closer.
        model.transform().localRotation = engine::math::Euler(0.0f, 180.0f, 0.0f);
        model.AddComponent<engine::Animator>(game::ArtKit::Get().teacherRig(teacherIndex));
        // The capsule is what a tap can hit. It is 1.7 tall and centred at 0.85, so it spans y 0
        // to 1.7 and holds the point at y 1 that Tap aims for. With a radius of 0.35 the models at
        // x -0.9 and 0.9 do not overlap.
        auto& body = model.AddComponent<engine::CapsuleCollider>();
        body.center = {0.0f, 0.85f, 0.0f};
        body.height = 1.7f;
        body.radius = 0.35f;
        return model;
    }

    // Projects a point on the model's present position to the screen, so a model that has already
    // run forward can be tapped again. The two frames at the end count towards the run that the
    // tap starts.
    void Tap(const engine::GameObject& model) {
        const Vec3 chest = model.transform().position() + Vec3{0.0f, 1.0f, 0.0f};
        const Vec3 screen = engine::Camera::main()->WorldToScreenPoint(chest);
        script.Tap({screen.x, screen.y});
        RunFrames(2);
    }

    static const std::string& State(const engine::GameObject& model) {
        return model.GetComponent<engine::Animator>()->stateName();
    }
    int Sounds() const { return audio->sfxAudioSource->oneShotCount(); }

    engine::Transform* teacher = nullptr;
    game::SimpleJoystick* joystick = nullptr;
    ThirdPersonCameraController* camera = nullptr;
    game::AudioManager* audio = nullptr;
    game::GameUiManager* ui = nullptr;
    engine::GameObject* selectButton = nullptr;
    game::CharacterSelection* selection = nullptr;
    engine::GameObject* female = nullptr;
    engine::GameObject* male = nullptr;
    engine::ScriptedInput script;
};

struct YawCase {
    const char* name;
    float stickX;
    // The expected change of yaw over sixty frames, which make one second.
    float degreesPerSecond;
};

class FollowYawTest : public ThirdPersonCameraTest, public ::testing::WithParamInterface<YawCase> {};

TEST_P(FollowYawTest, TurnsOnlyPastHalfDeflection) {
    teacher->localRotation = engine::math::Euler(0.0f, 30.0f, 0.0f);
    StoreChoice();
    // The first frame takes the teacher's heading of 30 degrees as the starting yaw, so the stick
    // is moved only after it.
    RunFrames(1);
    EXPECT_NEAR(camera->currentYaw, 30.0f, 1e-3f);
    joystick->inputVector = {GetParam().stickX, 0.0f};
    RunFrames(60);
    // The turn is 120 degrees a second times the deflection: 0.6 gives 72. Exactly 0.5 gives
    // nothing, because the threshold itself does not count as past half.
    EXPECT_NEAR(camera->currentYaw, 30.0f + GetParam().degreesPerSecond, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Stick, FollowYawTest,
                         ::testing::Values(YawCase{"Half", 0.5f, 0.0f},
                                           YawCase{"HalfLeft", -0.5f, 0.0f},
                                           YawCase{"PastHalf", 0.6f, 72.0f},
                                           YawCase{"PastHalfLeft", -0.6f, -72.0f},
                                           YawCase{"Full", 1.0f, 120.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct WallCase {
    const char* name;
    float wallBehindPivot;  // below zero: no wall
    // Where the camera may rest, behind the pivot.
    float nearest;
    // Used only when there is no wall. With one, the upper limit is the wall's distance less the
    // clearance.
    float furthest;
};

class FollowWallTest : public ThirdPersonCameraTest, public ::testing::WithParamInterface<WallCase> {
protected:
    // The ball round the camera that holds its near plane.
    float Clearance() const { return camera->gameObject().GetComponent<engine::Camera>()->nearPlaneReach(); }

    engine::GameObject& Wall(float behindPivot) {
        engine::GameObject& wall = scene.CreateObject("Wall");
        // Its face towards the teacher `behindPivot` behind the pivot.
        wall.transform().localPosition = {0.0f, 1.8f, -behindPivot - 0.1f};
        // The box is 0.2 thick and its centre lies 0.1 beyond the face: for a distance of 2.0 the
        // centre is at z -2.1 and the face at z -2.0.
        wall.AddComponent<engine::BoxCollider>().size = {6.0f, 6.0f, 0.2f};
        return wall;
    }
    // How far the camera is behind the teacher (who faces +z).
    float Behind() const { return teacher->position().z - camera->transform().position().z; }
    bool InTheWall() const {
        // The ball is one percent smaller than the clearance, so a camera resting exactly at that
        // distance from the wall does not count as touching it.
        return engine::Physics::CheckSphere(camera->transform().position(), Clearance() * 0.99f);
    }
};

// The whole near plane stays out of the wall: short of it by the clearance ball, and closer
// than minDistance when the wall leaves no more room.
TEST_P(FollowWallTest, RestsWithItsNearPlaneClearOfTheWall) {
    const float reach = Clearance();
    const float wall = GetParam().wallBehindPivot;
    // The wall has to stand before the first frame, so that the camera never settles without it.
    if (wall >= 0.0f) Wall(wall);
    StoreChoice();
    RunFrames(1);
    // Long frames: each step covers the whole way.
    for (int i = 0; i < 3; ++i) loop.RunFrame(2.0f);
    EXPECT_FALSE(InTheWall());
    EXPECT_GE(Behind(), GetParam().nearest - 1e-3f);
    // For a wall at 2.0 the camera must rest between 1.0 and 2.0 less the clearance. Without a
    // wall both limits are 4.0, which pins the full follow distance.
    EXPECT_LE(Behind(), (wall >= 0.0f ? wall - reach : GetParam().furthest) + 1e-3f);
    EXPECT_NEAR(camera->transform().position().y, 1.8f, 1e-3f);
    // The camera at height 1.8 looks at a point 1.2 above the teacher's feet, so its view drops
    // 0.6 over the distance behind: at 4 back the direction is (0, -0.6, 4), normalised.
    ExpectNear(camera->transform().forward(), glm::normalize(Vec3{0.0f, 1.2f - 1.8f, Behind()}), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Walls, FollowWallTest,
                         ::testing::Values(WallCase{"None", -1.0f, 4.0f, 4.0f},
                                           WallCase{"TwoBehind", 2.0f, 1.0f, 2.0f},
                                           WallCase{"InsideMinDistance", 0.8f, 0.0f, 0.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Backing towards a wall at a walk, the view closes in a little each frame and never enters
// it; once the wall is gone it eases back out instead of jumping.
TEST_F(FollowWallTest, EasesInAndOutAndNeverEntersTheWall) {
    engine::GameObject& wall = Wall(3.0f);
    StoreChoice();
    RunFrames(1);
    // One long frame brings the camera to rest at the wall first, so the approach from its
    // starting place is not measured as a step.
    loop.RunFrame(2.0f);
    float last = Behind();
    float largestStep = 0.0f;
    // Two metres at a walk, so the teacher stops a metre short of the wall.
    for (int frame = 0; frame < 100; ++frame) {
        teacher->localPosition.z -= 1.2f / 60.0f;
        RunFrames(1);
        const float behind = Behind();
        ASSERT_FALSE(InTheWall()) << "frame " << frame;
        // The distance is relative to the teacher, who moves 0.02 a frame, so a sudden jump of the
        // camera stands out clearly against the walk.
        largestStep = std::max(largestStep, std::abs(behind - last));
        last = behind;
    }
    EXPECT_LT(largestStep, 0.1f);
    // The teacher ends 1 in front of the wall, so the view must have closed in from its first
    // distance of nearly 3.
    EXPECT_LT(last, 1.5f);

    wall.SetActive(false);
    RunFrames(1);
    // The first frame without the wall may open the view by less than 0.1; the four seconds after
    // it bring it back to the full 4.
    EXPECT_LT(Behind(), last + 0.1f);
    RunFrames(240);
    EXPECT_NEAR(Behind(), 4.0f, 0.01f);
}

TEST_F(ThirdPersonCameraTest, FollowsASixthOfTheRemainingWayPerFrameAtDefaultStiffness) {
    StoreChoice();
    // The resting place is 4 behind the teacher at height 1.8. Starting at that height leaves a
    // way of 6 along z alone.
    camera->transform().localPosition = {0.0f, 1.8f, -10.0f};
    RunFrames(1);
    // k = 10 / 60 of the remaining 6 units.
    EXPECT_NEAR(camera->transform().position().z, -10.0f + 1.0f, 1e-3f);
}

TEST_F(ThirdPersonCameraTest, WithoutAStoredChoiceTheCameraStandsStill) {
    camera->transform().localPosition = {3.0f, 2.0f, -7.0f};
    RunFrames(30);
    // Compared exactly, because nothing may write the position while no choice is stored.
    EXPECT_EQ(camera->transform().position(), (Vec3{3.0f, 2.0f, -7.0f}));
}

TEST_F(ThirdPersonCameraTest, APickedModelRunsForwardThenIdlesAndTheSelectButtonShows) {
    BuildLineUp();
    RunFrames(1);
    const Vec3 start = female->transform().position();
    Tap(*female);
    EXPECT_EQ(State(*female), "Run1");
    EXPECT_TRUE(camera->isAnyPlayerMoving);
    EXPECT_TRUE(selectButton->activeSelf());
    EXPECT_EQ(selection->characterSelected, 0);
    EXPECT_EQ(Sounds(), 1);

    // With the two frames of the tap this makes 38 frames, about 0.63 s, by which time the run has
    // ended.
    RunFrames(36);
    EXPECT_EQ(State(*female), "Idle");
    EXPECT_FALSE(camera->isAnyPlayerMoving);
    // Forward for a model turned to the camera is towards it.
    ExpectNear(female->transform().position(), start + Vec3{0.0f, 0.0f, -1.5f}, 1e-4f);
}

TEST_F(ThirdPersonCameraTest, TappingThePickedModelAgainOnlyPlaysTheSound) {
    BuildLineUp();
    RunFrames(1);
    Tap(*female);
    RunFrames(40);
    // Read after the first run has ended, so that any further step forward from the second tap
    // would show.
    const Vec3 there = female->transform().position();
    Tap(*female);
    RunFrames(40);
    EXPECT_EQ(Sounds(), 2);
    EXPECT_EQ(State(*female), "Idle");
    EXPECT_EQ(female->transform().position(), there);
    EXPECT_EQ(camera->currentSelected.Get(), female);
}

TEST_F(ThirdPersonCameraTest, TappingTheOtherModelSendsTheFirstBackWithRun) {
    BuildLineUp();
    RunFrames(1);
    const Vec3 maleStart = male->transform().position();
    Tap(*male);
    RunFrames(40);
    EXPECT_EQ(selection->characterSelected, 1);
    // The female model has not moved yet, so this is her place in the line-up.
    const Vec3 femaleStart = female->transform().position();
    Tap(*female);
    // One tap starts two runs: the earlier pick goes back with "Run" while the new one comes
    // forward with "Run1".
    EXPECT_EQ(State(*male), "Run");
    EXPECT_EQ(State(*female), "Run1");
    EXPECT_EQ(selection->characterSelected, 0);
    RunFrames(40);
    EXPECT_EQ(State(*male), "Idle");
    ExpectNear(male->transform().position(), maleStart, 1e-4f);
    ExpectNear(female->transform().position(), femaleStart + Vec3{0.0f, 0.0f, -1.5f}, 1e-4f);
    EXPECT_TRUE(selectButton->activeSelf());
}

TEST_F(ThirdPersonCameraTest, TapsDuringARunAreIgnoredAndTheNextOneAfterIsTaken) {
    BuildLineUp();
    RunFrames(1);
    Tap(*female);
    Tap(*male);  // 0.03 s into the run
    // The count stays at 1, so a tap during a run is dropped before it even plays the sound.
    EXPECT_EQ(Sounds(), 1);
    EXPECT_EQ(State(*male), "Idle");
    EXPECT_EQ(camera->currentSelected.Get(), female);
    // The run has to end before the next tap, or that one would be ignored too.
    RunFrames(40);
    Tap(*male);
    EXPECT_EQ(Sounds(), 2);
    EXPECT_EQ(State(*male), "Run");
    EXPECT_EQ(camera->currentSelected.Get(), male);
}

TEST_F(ThirdPersonCameraTest, ATapOnNothingPlaysTheSoundAndChangesNothing) {
    BuildLineUp();
    RunFrames(1);
    script.Tap({5.0f, 5.0f});
    RunFrames(2);
    // The sound answers the tap itself and does not depend on hitting a model.
    EXPECT_EQ(Sounds(), 1);
    EXPECT_FALSE(selectButton->activeSelf());
    EXPECT_FALSE(camera->currentSelected);
}

TEST_F(ThirdPersonCameraTest, TapsNeverPickBeforeTheLoadingEndsOrOnceAChoiceIsStored) {
    BuildLineUp();
    camera->canSelectCharacter = false;
    RunFrames(1);
    Tap(*female);
    EXPECT_EQ(State(*female), "Idle");
    // Picking is allowed again here, so only the stored choice can hold back the second tap.
    camera->canSelectCharacter = true;
    StoreChoice();
    Tap(*female);
    EXPECT_EQ(State(*female), "Idle");
    // Neither tap played the sound, unlike a tap on empty space while picking is allowed.
    EXPECT_EQ(Sounds(), 0);
}

}  // namespace
