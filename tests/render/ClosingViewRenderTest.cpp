// Classroom 2's closing view and the way back out of it in the real window: the camera in the
// room looking at its teacher, then the follow camera behind the teacher at the door, clear of
// the door frame and the board. The shots stay beside the tests as closing-view-*.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "game/avatar/PlayerMovement.h"
#include "game/classroom/QuestionManager.h"
#include "game/flow/StoredKeys.h"
#include "support/WindowShot.h"
#include "support/WorksheetSchoolTest.h"

namespace {

using engine::Vec3;

constexpr int Width = 1280, Height = 720;

class ClosingViewRenderTest : public test::WorksheetSchoolTest {
protected:
    ClosingViewRenderTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::Screen::SetSize(Width, Height);
    }

    // `frames` more frames in the window, the last saved as closing-view-<name>.png; and
    // whether the teacher's face, where the camera shows it, is more than one flat colour.
    bool ShootTheTeacher(const std::string& name, int frames) {
        const test::Picture shot =
            test::Shoot(scene, loop, "closing-view-" + name + ".png", frames, Width, Height);
        const engine::Camera& camera = *engine::Camera::main();
        const Vec3 face = Service<game::PlayerMovement>().transform().position() + Vec3(0, 1.55f, 0);
        const Vec3 at = camera.WorldToScreenPoint(face);
        const int x = static_cast<int>(at.x), y = Height - 1 - static_cast<int>(at.y);
        if (at.z <= 0.0f || x < 20 || y < 20 || x >= Width - 20 || y >= Height - 20) return false;
        const Vec3 middle = shot.At(x, y);
        const int differing = shot.Count(x - 20, y - 20, x + 20, y + 20, [&](const Vec3& c) {
            return glm::distance(c, middle) > 0.08f;
        });
        return differing > 40;
    }
};

TEST_F(ClosingViewRenderTest, ClassroomTwoEndsOnItsOwnTeacherAndTheWayBackStandsBehindHerAtTheDoor) {
    engine::Settings::SetInt(game::StoredKeys::FEEDBACK_SHOWN_KEY, 1);
    ASSERT_TRUE(ArriveFor(game::GameManager::ActivityType::Classroom, 1));
    // As the wiped board's flight back leaves the room: the boards put away, the teacher shown.
    ui->tutorialPanel->SetActive(false);
    auto& teacher = Service<game::PlayerMovement>();
    for (const auto& board : teacher.blackBoard) board->SetActive(false);
    teacher.playerFbx->SetActive(true);
    auto& lesson = Service<game::QuestionManager>();
    lesson.StartRoutine(lesson.LevelComplete());
    ASSERT_TRUE(RunUntilShown(ui->levelEndPanel, 8.0f));
    // The card aside for a moment, so the shot shows what the camera sees.
    ui->levelEndPanel->SetActive(false);
    EXPECT_TRUE(ShootTheTeacher("classroom2", 20));
    ui->levelEndPanel->SetActive(true);

    ASSERT_TRUE(Tap("HUD/LevelEnd/ContinueButton"));
    ASSERT_TRUE(RunUntilShown(ui->joyStickPanel, 4.0f));
    ASSERT_TRUE(RunUntilShown(ui->fadeScreenPanel, 4.0f, false));
    EXPECT_TRUE(ShootTheTeacher("way-back", 40));
}

}  // namespace
