// The school in the real window while a finger holds the stick pushed: the teacher walks and
// the knob is drawn off centre the way the finger went.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/ScriptedPlayer.h"
#include "game/avatar/PlayerMovement.h"
#include "game/avatar/SimpleJoystick.h"
#include "game/flow/ServiceLocator.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/SchoolScene.h"
#include "support/SceneTest.h"
#include "support/TempDir.h"
#include "support/WindowShot.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class WalkRenderTest : public test::SceneTest {
protected:
    WalkRenderTest() { game::ServiceLocator::Clear(); }
    ~WalkRenderTest() override { game::ServiceLocator::Clear(); }

    test::TempDir dir;
};

// The knob's cream.
bool IsKnob(const Vec3& c) { return c.r > 0.95f && c.g > 0.9f && c.b > 0.82f; }

// Play is pressed in the menu; once the glide behind the teacher is over, the finger lands on
// the stick's centre and holds it pushed right and a little up.
class SteadyPush : public engine::Component {
public:
    static constexpr int PlayFrame = 12;
    static constexpr int WalkFrom = PlayFrame + 90;

    game::ScriptedPlayer* finger = nullptr;
    const engine::RectTransform* stick = nullptr;
    void Update() override {
        if (engine::Time::frameCount == PlayFrame) {
            EXPECT_TRUE(finger->TapWidget("HUD/MainMenu/PlayButton"));
        }
        if (engine::Time::frameCount > WalkFrom) finger->Steer(*stick, {0.6f, 0.3f});
    }
};

TEST_F(WalkRenderTest, TheTeacherWalksAndTheKnobLeansTheWayTheFingerPushes) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Settings::SetInt(game::StoredKeys::CHARACTER_INDEX_KEY, 0);
    engine::Screen::SetSize(1280, 720);
    scene.Load(&game::SchoolScene::Build);
    game::GameUiManager* ui = nullptr;
    game::PlayerMovement* teacher = nullptr;
    ASSERT_TRUE(game::ServiceLocator::TryGet(ui));
    ASSERT_TRUE(game::ServiceLocator::TryGet(teacher));
    // A short loading screen, so the stick is free from the tenth frame.
    ui->duration = 0.1f;
    game::ScriptedPlayer finger(scene);
    auto& push = scene.CreateObject("Finger").AddComponent<SteadyPush>();
    push.finger = &finger;
    push.stick = teacher->joystick->joystickBG.Get();
    const Vec3 start = teacher->transform().position();

    const test::Picture shot = test::Shoot(scene, SteadyPush::WalkFrom + 50, dir.path());
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);

    // Walked right and ahead of the camera.
    const Vec3 walked = teacher->transform().position() - start;
    const engine::Transform& camera = *teacher->cameraTransform;
    EXPECT_GT(glm::dot(walked, camera.right()), 1.0f);
    EXPECT_GT(glm::dot(walked, camera.forward()), 0.5f);

    // The knob sits right of and above the stick's centre; the centre shows the darker base.
    const engine::Rect knob = teacher->joystick->joystickHandle->ScreenRect();
    const engine::Rect stick = push.stick->ScreenRect();
    const Vec2 knobCentre = knob.center();
    const Vec2 centre = stick.center();
    EXPECT_GT(knobCentre.x - centre.x, 20.0f);
    EXPECT_GT(knobCentre.y - centre.y, 10.0f);
    // Screen points count from the bottom, the picture's rows from the top.
    const auto row = [&](float y) { return shot.height - 1 - static_cast<int>(y); };
    const int kx = static_cast<int>(knobCentre.x);
    const int ky = row(knobCentre.y);
    EXPECT_GT(shot.Count(kx - 10, ky - 10, kx + 10, ky + 10, IsKnob), 350);
    const Vec2 across = centre - (knobCentre - centre);
    const int bx = static_cast<int>(across.x);
    const int by = row(across.y);
    EXPECT_EQ(shot.Count(bx - 5, by - 5, bx + 5, by + 5, IsKnob), 0);
}

}  // namespace
