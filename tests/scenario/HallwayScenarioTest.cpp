// The hallway played as a player plays it, headless on the real school and through touches
// only: play pressed in the menu, the hallway's tutorial and start panels dismissed through
// their controls, the teacher walked with a finger on the stick (the left half) and turned with
// drags on the right half until each student is taken up, each ordinary student judged by the
// badges the panel shows, the special student punished by holding the aim on him, the result
// read after the closing shot, and the result panel's control taking the teacher back out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/SpriteNames.h"
#include "game/avatar/FirstPersonCameraController.h"
#include "game/avatar/PlayerMovement.h"
#include "game/avatar/SimpleJoystick.h"
#include "game/flow/EntryPoints.h"
#include "game/flow/GameManager.h"
#include "game/flow/StoredKeys.h"
#include "game/hallway/HallManager.h"
#include "game/hallway/HallwayStudent.h"
#include "game/hallway/SpecialHallStudent.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/SchoolScene.h"
#include "support/SceneQuery.h"
#include "support/PlayedSceneTest.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using test::All;
using test::Service;

constexpr int HallwayRoom = 3;
// Where a student is looked at: the chest.
const Vec3 Chest{0.0f, 1.2f, 0.0f};
// Where look drags start: the right half of the screen, clear of the panels' controls.
const Vec2 LookStart{1500.0f, 500.0f};

class HallwayScenarioTest : public test::PlayedSceneTest {
protected:
    void SetUp() override {
        engine::Random::Seed(3);
        // A returning player on the second day, whose second activity is the hallway.
        engine::Settings::SetInt(game::StoredKeys::CHARACTER_INDEX_KEY, 0);
        engine::Settings::SetInt(game::StoredKeys::TotalDaysKey, 1);
        scene.Load(&game::SchoolScene::Build);
    }
    game::GameUiManager& ui() { return Service<game::GameUiManager>(); }
    game::PlayerMovement& teacher() { return Service<game::PlayerMovement>(); }
    game::HallManager& hall() { return Service<game::HallManager>(); }
    const engine::Transform& view() { return teacher().mainCamera->transform(); }

    // Drags on the right half until the view's centre points at `point`: each drag turns the
    // wanted view, and the view eases after it.
    void LookAt(const Vec3& point) {
        const float degreesPerPixel = Service<game::FirstPersonCameraController>().lookSpeed;
        for (int attempt = 0; attempt < 6; ++attempt) {
            const Vec3 seen = view().forward();
            const Vec3 want = glm::normalize(point - view().position());
            const float turn = std::remainder(
                engine::math::Yaw(engine::math::LookRotation(want)) -
                    engine::math::Yaw(engine::math::LookRotation(seen)),
                360.0f);
            const float tilt = glm::degrees(std::asin(want.y) - std::asin(seen.y));
            if (std::abs(turn) < 1.0f && std::abs(tilt) < 1.0f) return;
            // Dragging right turns right and dragging up looks up; at most 60 pixels a frame.
            const Vec2 drag = Vec2(turn, tilt) / degreesPerPixel;
            const int steps = std::max(2, static_cast<int>(glm::length(drag) / 60.0f) + 1);
            std::vector<Vec2> path;
            for (int i = 0; i <= steps; ++i) {
                path.push_back(LookStart + drag * (static_cast<float>(i) / steps));
            }
            finger.Stroke(path);
            RunFrames(steps + 40);
        }
    }

    // Walks straight ahead with the stick for at most `frames`, until a student is taken up.
    void WalkAhead(int frames) {
        const engine::RectTransform& stick = *teacher().joystick->joystickBG;
        RunUntil(
            [&] {
                if (teacher().interactionLocked) return true;
                finger.Steer(stick, {0.0f, 0.7f});
                return false;
            },
            frames);
        finger.LetGo();
        RunFrames(2);
    }

    // Looks at `student` and walks up to it until the look check takes it up.
    void Approach(const GameObject& student) {
        for (int step = 0; step < 12 && !teacher().interactionLocked; ++step) {
            LookAt(student.transform().position() + Chest);
            if (!teacher().interactionLocked) WalkAhead(8);
        }
        ASSERT_TRUE(teacher().interactionLocked) << "never took up " << student.name;
    }

    // The badges the habit panel shows that mark a bad habit.
    int BadBadges() {
        int bad = 0;
        for (const char* habit : {"Habit1", "Habit2", "Habit3"}) {
            const GameObject* badge =
                finger.Find(std::string("HUD/HallwayStudent/") + habit + "/Badge");
            bad += badge && badge->GetComponent<engine::Image>()->sprite ==
                                game::SpriteNames::BadHabit;
        }
        return bad;
    }
};

TEST_F(HallwayScenarioTest, TheWholeHallwayFromTheEntryToTheWayOut) {
    // Past the loading screen, then play from the main menu.
    ASSERT_TRUE(RunUntil([&] { return ui().mainMenuPanel->activeInHierarchy(); }, 400));
    Tap("HUD/MainMenu/PlayButton");
    ASSERT_TRUE(RunUntil([&] { return ui().joyStickPanel->activeInHierarchy(); }, 180));

    // The first activity done, the planner lights the hallway's door and the teacher enters.
    auto& planner = Service<game::GameManager>();
    ASSERT_EQ(planner.todayActivities.at(1), game::GameManager::ActivityType::Hallway);
    planner.StartNextActivity();
    GameObject& door = planner.entryPoints.at(HallwayRoom)->gameObject();
    ASSERT_TRUE(door.activeSelf());
    teacher().TeleportPlayer(HallwayRoom);
    RunFrames(70);
    ASSERT_EQ(All<game::HallwayStudent>(scene).size(), 2u);
    ASSERT_EQ(All<game::SpecialHallStudent>(scene).size(), 1u);

    // The first visit: the tutorial, then the start panel.
    Tap("HUD/Tutorial/CloseButton");
    Tap("HUD/LevelStart/StartButton");
    ASSERT_TRUE(ui().progressBarPanel->activeSelf());

    engine::LogCapture log;
    // The ordinary students, nearest first: the decision their badges call for.
    for (int handled = 0; handled < 2; ++handled) {
        SCOPED_TRACE(handled);
        auto students = All<game::HallwayStudent>(scene);
        ASSERT_FALSE(students.empty());
        const Vec3 at = teacher().transform().position();
        std::ranges::sort(students, {}, [&](const game::HallwayStudent* s) {
            return glm::distance(s->transform().position(), at);
        });
        const engine::Ref<GameObject> leaving = students.front()->gameObject();
        Approach(*leaving);
        ASSERT_TRUE(ui().hallwayStudentPanel->activeInHierarchy());
        ASSERT_EQ(hall().activeStudent.Get(), leaving->GetComponent<game::HallwayStudent>());
        Tap(BadBadges() == 0 ? "HUD/HallwayStudent/LetGoButton"
                             : "HUD/HallwayStudent/PunishButton");
        EXPECT_FALSE(ui().hallwayStudentPanel->activeSelf());
        ASSERT_TRUE(RunUntil([&] { return !leaving; }, 2 * 60));
        EXPECT_TRUE(ui().joyStickPanel->activeSelf());
    }
    EXPECT_EQ(hall().incorrectMonitor, 0);

    // The special student: punish, then hold the aim on him until the projectile flies.
    const engine::Ref<GameObject> bully =
        All<game::SpecialHallStudent>(scene).at(0)->gameObject();
    Approach(*bully);
    ASSERT_TRUE(ui().specialHallwayPanel->activeInHierarchy());
    Tap("HUD/SpecialHallway/PunishButton");
    ASSERT_TRUE(ui().crossHairPanel->activeSelf());
    LookAt(bully->transform().position() + Chest);
    EXPECT_TRUE(RunUntil([&] { return !ui().crossHairPanel->activeSelf(); }, 3 * 60))
        << "the hold did not complete";
    // The flight, the stun, the walk off and the closing shot.
    ASSERT_TRUE(RunUntil([&] { return ui().levelEndPanel->activeSelf(); }, 8 * 60));
    EXPECT_FALSE(bully);
    EXPECT_TRUE(log.Contains("Freeze Camera", engine::LogLevel::Info));

    // The result, seen from in front of the teacher, with the doors open.
    EXPECT_EQ(ui().ratingTxt->text, "Perfect");
    EXPECT_EQ(ui().feedBackTxt->text, "3 Students were Disciplined Correctly");
    const engine::Transform& body = teacher().transform();
    EXPECT_GT(glm::dot(view().forward(), -body.forward()), 0.9f);
    EXPECT_NEAR(glm::distance(view().position(), body.position()), 2.5f, 0.1f);
    EXPECT_TRUE(teacher().playerFbx->activeSelf());
    // The doors swing a little longer than the shot flies.
    RunFrames(20);
    EXPECT_NEAR(hall().leftDoor->localEulerAngles().y, 270.0f, 0.5f);
    EXPECT_NEAR(hall().rightDoor->localEulerAngles().y, 90.0f, 0.5f);

    // The rating is offered once; then the result's control takes the teacher out to the door.
    if (finger.Find("RateUsPopup")) Tap("RateUsPopup/Popup/Panel/CloseButton");
    Tap("HUD/LevelEnd/ContinueButton");
    RunFrames(70);
    EXPECT_FALSE(teacher().canIntractwithHallStudent);
    EXPECT_EQ(hall().studentCheck, 3);
    EXPECT_LT(glm::distance(body.position(), door.transform().position()), 0.1f);
    EXPECT_EQ(planner.currentActivityIndex, 3);
    EXPECT_TRUE(ui().activityPanel->activeSelf());
}

}  // namespace
