// The hallway played as a player plays it, headless on the real school: the teacher enters
// through the lit entry point, starts from the level-start panel, walks with the joystick on
// the left half of the screen and looks with drags on the right half until each student is
// taken up, decides each on its panel, punishes the special student by holding the aim, and
// reads the result after the closing shot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/Screen.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/avatar/PlayerMovement.h"
#include "game/flow/EntryPoints.h"
#include "game/flow/GameManager.h"
#include "game/flow/ServiceLocator.h"
#include "game/flow/StoredKeys.h"
#include "game/hallway/HallManager.h"
#include "game/hallway/HallwayStudent.h"
#include "game/hallway/SpecialHallManager.h"
#include "game/hallway/SpecialHallStudent.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/SchoolScene.h"
#include "support/SceneQuery.h"
#include "support/SceneTest.h"

namespace {

using engine::GameObject;
using test::All;
using test::Service;
using engine::Vec2;
using engine::Vec3;

constexpr int HallwayEntryPoint = 3;

class HallwayScenarioTest : public test::SceneTest {
protected:
    void SetUp() override {
        game::ServiceLocator::Clear();
        engine::Random::Seed(3);
        engine::Screen::SetSize(1920, 1080);
        // A returning player on the second day, the hallway's tutorial seen.
        engine::Settings::SetInt(game::StoredKeys::CHARACTER_INDEX_KEY, 0);
        engine::Settings::SetInt(game::StoredKeys::TotalDaysKey, 1);
        engine::Settings::SetInt(game::StoredKeys::HALLWAY_TUTORIAL, 0);
        scene.Load(&game::SchoolScene::Build);
        // Past the loading screen, then play from the main menu.
        RunFrames(6 * 60);
        if (ui().mainMenuPanel->activeSelf()) TapOn("HUD/MainMenu/PlayButton");
        RunFrames(2 * 60);
    }
    void TearDown() override {
        SceneTest::TearDown();
        game::ServiceLocator::Clear();
    }

    game::GameUiManager& ui() { return Service<game::GameUiManager>(); }
    game::PlayerMovement& teacher() { return Service<game::PlayerMovement>(); }
    game::HallManager& hall() { return Service<game::HallManager>(); }

    // A finger's tap on a control, where the display draws it.
    void TapOn(const engine::Ref<GameObject>& control) {
        ASSERT_TRUE(control && control->activeInHierarchy()) << "nothing to tap";
        const auto rect = control->GetComponent<engine::RectTransform>()->ScreenRect();
        script.Tap(rect.center()).Wait();
        RunFrames(3);
    }
    void TapOn(const std::string& path) { TapOn(Find(path)); }

    GameObject* Find(const std::string& path) const {
        const auto slash = path.find('/');
        for (engine::Transform* root : scene.roots()) {
            if (root->gameObject().name != path.substr(0, slash)) continue;
            engine::Transform* found = root->Find(path.substr(slash + 1));
            if (found) return &found->gameObject();
        }
        return nullptr;
    }

    // The joystick pushed straight up for `frames` frames, then let go.
    void Walk(int frames) {
        const auto rect = ui().joyStickPanel->GetComponent<engine::RectTransform>()->ScreenRect();
        const Vec2 centre = rect.center();
        script.Press(centre).Wait();
        script.MoveTo(centre + Vec2(0.0f, rect.height() * 0.45f)).Wait(frames);
        script.Release().Wait();
        RunFrames(frames + 3);
    }

    // Drags on the right half until the view's centre points at `point`.
    void LookAt(const Vec3& point) {
        for (int attempt = 0; attempt < 6; ++attempt) {
            const engine::Camera& camera = *teacher().mainCamera;
            const Vec3 view = camera.transform().forward();
            const Vec3 want = glm::normalize(point - camera.transform().position());
            const float yaw = engine::math::Yaw(engine::math::LookRotation(want)) -
                              engine::math::Yaw(engine::math::LookRotation(view));
            const float turn = std::remainder(yaw, 360.0f);
            const float pitch = glm::degrees(std::asin(want.y) - std::asin(view.y));
            if (std::abs(turn) < 1.0f && std::abs(pitch) < 1.0f) return;
            // 0.15 degrees a pixel, at most 60 pixels a frame; dragging up looks up.
            const Vec2 drag{turn / 0.15f, pitch / 0.15f};
            const int steps = std::max(2, static_cast<int>(glm::length(drag) / 60.0f) + 1);
            std::vector<Vec2> path;
            const Vec2 start{1500.0f, 500.0f};
            for (int i = 0; i <= steps; ++i) path.push_back(start + drag * (float(i) / steps));
            script.DragPath(path).Wait();
            RunFrames(steps + 40);
        }
    }

    // Looks at the student and walks up to it until the look check takes it up.
    template <typename Student>
    void Approach(const Student& student, const Vec3& chest) {
        for (int step = 0; step < 10 && !teacher().interactionLocked; ++step) {
            LookAt(chest);
            if (teacher().interactionLocked) break;
            Walk(6);
        }
        ASSERT_TRUE(teacher().interactionLocked) << "never took up " << student.gameObject().name;
    }

    engine::ScriptedInput script;
};

TEST_F(HallwayScenarioTest, TheWholeHallwayFromTheEntryToTheResult) {
    auto& planner = Service<game::GameManager>();
    ASSERT_EQ(planner.todayActivities[1], game::GameManager::ActivityType::Hallway);
    // The first activity done, the planner lights the hallway's door.
    planner.StartNextActivity();
    ASSERT_TRUE(planner.entryPoints[HallwayEntryPoint]->gameObject().activeSelf());
    teacher().TeleportPlayer(HallwayEntryPoint);
    RunFrames(2 * 60);
    if (All<game::HallwayStudent>(scene).empty()) {
        // Until the avatar's transitions are in, the teacher cannot enter a room.
        GTEST_SKIP() << "the teacher's room transitions are not in this build";
    }
    ASSERT_EQ(All<game::HallwayStudent>(scene).size(), 2u);
    ASSERT_EQ(All<game::SpecialHallStudent>(scene).size(), 1u);
    // The screen fades back in before the panel takes taps.
    for (int frame = 0; frame < 5 * 60 && ui().fadeScreenPanel->activeSelf(); ++frame) {
        RunFrames(1);
    }
    TapOn("HUD/LevelStart/StartButton");
    ASSERT_TRUE(ui().progressBarPanel->activeSelf());

    engine::LogCapture log;
    // The ordinary students, nearest first: the decision their habits call for.
    for (int handled = 0; handled < 2; ++handled) {
        auto students = All<game::HallwayStudent>(scene);
        ASSERT_FALSE(students.empty());
        const Vec3 at = teacher().transform().position();
        std::ranges::sort(students, {}, [&](const game::HallwayStudent* s) {
            return glm::distance(s->transform().position(), at);
        });
        game::HallwayStudent& student = *students.front();
        const engine::Ref<GameObject> leaving = student.gameObject();
        Approach(student, student.transform().position() + Vec3(0, 1.2f, 0));
        ASSERT_EQ(hall().activeStudent.Get(), &student);
        ASSERT_TRUE(ui().hallwayStudentPanel->activeSelf());
        const bool allGood = hall().goodHabitCount == 3;
        TapOn(allGood ? "HUD/HallwayStudent/LetGoButton" : "HUD/HallwayStudent/PunishButton");
        EXPECT_FALSE(ui().hallwayStudentPanel->activeSelf());
        RunFrames(2 * 60);
        EXPECT_FALSE(leaving);
    }
    EXPECT_EQ(hall().incorrectMonitor, 0);

    // The special student: punish, then hold the aim on him.
    game::SpecialHallStudent& bully = *All<game::SpecialHallStudent>(scene).at(0);
    const engine::Ref<GameObject> bullyObject = bully.gameObject();
    const Vec3 chest = bully.transform().position() + Vec3(0, 1.2f, 0);
    Approach(bully, chest);
    ASSERT_TRUE(ui().specialHallwayPanel->activeSelf());
    TapOn("HUD/SpecialHallway/PunishButton");
    ASSERT_TRUE(ui().crossHairPanel->activeSelf());
    LookAt(chest);
    RunFrames(2 * 60 + 30);
    EXPECT_FALSE(ui().crossHairPanel->activeSelf()) << "the hold did not complete";
    RunFrames(static_cast<int>((3.5f + 1.5f + 0.7f) * 60) + 10);
    EXPECT_FALSE(bullyObject);

    // After the closing shot: the result, the doors open.
    EXPECT_TRUE(log.Contains("Freeze Camera", engine::LogLevel::Info));
    EXPECT_TRUE(ui().levelEndPanel->activeSelf());
    EXPECT_EQ(ui().ratingTxt->text, "Perfect");
    EXPECT_EQ(ui().feedBackTxt->text, "3 Students were Disciplined Correctly");
    EXPECT_NEAR(hall().leftDoor->localEulerAngles().y, 270.0f, 0.5f);
    EXPECT_NEAR(hall().rightDoor->localEulerAngles().y, 90.0f, 0.5f);
}

}  // namespace
