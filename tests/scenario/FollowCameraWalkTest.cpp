// The follow camera over a walk of the whole school: along the corridor both ways, in at each
// door and out again, steered by the stick alone. Every frame the whole near plane stands clear
// of everything solid the camera respects, and the teacher is on screen with nothing between.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/autoplay/CorridorPlay.h"
#include "game/autoplay/Steering.h"
#include "game/avatar/PlayerMovement.h"
#include "game/avatar/SimpleJoystick.h"
#include "game/avatar/ThirdPersonCameraController.h"
#include "game/flow/EntryPoints.h"
#include "game/flow/GameManager.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/SchoolScene.h"
#include "game/flow/ServiceLocator.h"
#include "support/AutoplayTest.h"
#include "support/PlayedSceneTest.h"

namespace {

using engine::Vec3;

// A walk's push, and how near a point counts as reached.
constexpr float Push = 0.8f;
constexpr float Reach = 0.35f;
// How far past its entry point the teacher goes into a room: through the door, short of
// the board that stands behind it in a classroom.
constexpr float IntoTheRoom = 2.0f;
// Where on the teacher the camera must see.
constexpr float ChestHeight = 1.2f;
constexpr int FramesPerLeg = 60 * 40;

// The registered T, or nullptr (between the days the scene is built again).
template <typename T>
T* Find() {
    T* found = nullptr;
    return game::ServiceLocator::TryGet(found) ? found : nullptr;
}

// Counts the frames in which the follow camera's near plane is in something solid, or the
// teacher is off screen or behind something.
struct ViewWatch {
    void Check(const game::ThirdPersonCameraController& follow, const game::PlayerMovement& teacher) {
        ++frames;
        const engine::Camera& camera = *engine::Camera::main();
        const Vec3 eye = camera.transform().position();
        const uint32_t solid = follow.collisionLayer;
        // The ball that holds the near plane, a hair smaller than the camera keeps clear.
        if (engine::Physics::CheckSphere(eye, camera.nearPlaneReach() * 0.95f, solid)) {
            ++insideSomething;
        }
        const Vec3 chest = teacher.transform().position() + Vec3(0.0f, ChestHeight, 0.0f);
        const Vec3 seen = camera.WorldToViewportPoint(chest);
        const bool onScreen = seen.z > camera.nearClipPlane && seen.x > 0.0f && seen.x < 1.0f &&
                              seen.y > 0.0f && seen.y < 1.0f;
        const float gap = glm::distance(eye, chest);
        const auto between = engine::Physics::Raycast({eye, chest - eye}, gap, solid);
        if (!onScreen || between) {
            ++teacherHidden;
            if (between && firstHider.empty()) firstHider = between->collider->gameObject().name;
        }
    }

    void ExpectAllClear() const {
        EXPECT_EQ(insideSomething, 0) << "frames with the near plane in something, of " << frames;
        EXPECT_EQ(teacherHidden, 0) << "frames without the teacher in view, of " << frames
                                    << "; first hidden by " << firstHider;
    }

    int frames = 0;
    int insideSomething = 0;
    int teacherHidden = 0;
    std::string firstHider;
};

class FollowCameraWalkTest : public test::PlayedSceneTest {
protected:
    void SetUp() override {
        engine::Random::Seed(4);
        engine::Settings::SetInt(game::StoredKeys::CHARACTER_INDEX_KEY, 0);
        scene.Load(&game::SchoolScene::Build);
        auto& ui = Service<game::GameUiManager>();
        ASSERT_TRUE(RunUntil([&] { return ui.mainMenuPanel->activeInHierarchy(); }, 400));
        Tap("HUD/MainMenu/PlayButton");
        ASSERT_TRUE(RunUntil([&] { return ui.joyStickPanel->activeInHierarchy(); }, 180));
        // The glide behind the teacher ends before the walk.
        RunFrames(90);
        teacher = &Service<game::PlayerMovement>();
        follow = &Service<game::ThirdPersonCameraController>();
        // The walk goes past every door without being carried through the lit one.
        for (const auto& door : Service<game::GameManager>().entryPoints) {
            doors.push_back(door->transform().position());
            door->gameObject().SetActive(false);
        }
    }

    // Walks to `to` by the stick, checking the view each frame; false if never reached.
    bool WalkTo(const Vec3& to) {
        for (int frame = 0; frame < FramesPerLeg; ++frame) {
            const engine::Vec2 push = game::Steering::PushTowards(
                teacher->transform().position(), to, *teacher->cameraTransform, Reach);
            if (push == engine::Vec2(0.0f)) return true;
            finger.Steer(*teacher->joystick->joystickBG, push * Push);
            RunFrames(1);
            watch.Check(*follow, *teacher);
        }
        return false;
    }

    void WalkTheRoute(const Vec3& to) {
        for (const Vec3& point : game::CorridorPlay::Route(scene, teacher->transform().position(), to)) {
            ASSERT_TRUE(WalkTo(point)) << "never reached " << point.x << ", " << point.z
                                       << " from " << teacher->transform().position().x << ", "
                                       << teacher->transform().position().z;
        }
    }

    game::PlayerMovement* teacher = nullptr;
    game::ThirdPersonCameraController* follow = nullptr;
    std::vector<Vec3> doors;
    ViewWatch watch;
};

TEST_F(FollowCameraWalkTest, AlongTheCorridorAndThroughEveryDoorTheViewStaysClearOfWalls) {
    // West end first, then every door eastwards, then the whole corridor back.
    std::vector<Vec3> visits = {doors.at(1), doors.at(0), doors.at(2), doors.at(3), doors.at(4),
                                doors.at(1)};
    for (const Vec3& door : visits) {
        SCOPED_TRACE(door.x);
        WalkTheRoute(door);
        if (HasFatalFailure()) return;
        // Rooms open towards +z from their door.
        ASSERT_TRUE(WalkTo(door + Vec3(0.0f, 0.0f, IntoTheRoom))) << "could not go in";
        ASSERT_TRUE(WalkTo(door)) << "could not come out";
    }
    finger.LetGo();
    EXPECT_GT(watch.frames, 1000);
    watch.ExpectAllClear();
}

class FollowCameraDaysTest : public test::AutoplayTest {};

// The walks the bot takes between the rooms of three days, from each way back out of a room
// to the next lit door.
TEST_F(FollowCameraDaysTest, OnTheBotsWalksBetweenRoomsTheViewStaysClearOfWalls) {
    Start({.days = 3, .skill = 0.8f, .seed = 11}, 11);
    ViewWatch watch;
    RunUntil(
        [&] {
            auto* follow = Find<game::ThirdPersonCameraController>();
            auto* teacher = Find<game::PlayerMovement>();
            auto* ui = Find<game::GameUiManager>();
            const bool walking = follow && teacher && ui && follow->isActiveAndEnabled() &&
                                 ui->joyStickPanel && ui->joyStickPanel->activeInHierarchy() &&
                                 engine::Settings::HasKey(game::StoredKeys::CHARACTER_INDEX_KEY);
            if (walking) watch.Check(*follow, *teacher);
            return false;
        },
        30 * 60 * 60);
    EXPECT_EQ(bot->status(), game::AutoPlayer::Status::Done);
    EXPECT_GT(watch.frames, 600);
    watch.ExpectAllClear();
}

}  // namespace
