// Opens the real window on the school, walks the teacher by a finger held on the stick, and
// checks that the knob is drawn off centre the way the finger pushed it.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/Screen.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/sdl/SdlRuntime.h"
#include "engine/ui/RectTransform.h"
#include "game/avatar/PlayerMovement.h"
#include "game/avatar/SimpleJoystick.h"
#include "game/flow/ServiceLocator.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/SchoolScene.h"
#include "support/SceneTest.h"
#include "support/TempDir.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class WalkRenderTest : public test::SceneTest {
protected:
    WalkRenderTest() { game::ServiceLocator::Clear(); }
    ~WalkRenderTest() override { game::ServiceLocator::Clear(); }

    test::TempDir dir;
};

TEST_F(WalkRenderTest, TheKnobIsDrawnTheWayTheFingerPushesIt) {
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
    const engine::Rect stick = teacher->joystick->joystickBG->ScreenRect();
    const Vec2 centre = stick.min + stick.size * 0.5f;
    const Vec2 pushed = centre + Vec2(0.6f, 0.3f) * stick.size * 0.5f;
    engine::ScriptedInput finger;
    finger.Wait(10).Press(centre).Wait().MoveTo(pushed);
    const Vec3 start = teacher->transform().position();

    const std::string file = (dir.path() / "walk.png").string();
    engine::SdlRuntime::Options options;
    options.frames = 60;
    options.screenshot = file;
    options.fixedStep = 1.0f / 60.0f;
    ASSERT_EQ(engine::SdlRuntime::Run(scene, loop, options), 0);

    // It walked to the right and ahead of the camera.
    const Vec3 walked = teacher->transform().position() - start;
    EXPECT_GT(walked.x, 1.0f);
    EXPECT_GT(walked.z, 0.5f);

    int width = 0, height = 0, channels = 0;
    stbi_uc* data = stbi_load(file.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(data, nullptr) << file;
    ASSERT_EQ(width, 1280);
    const auto at = [&](const Vec2& screen) {
        // Screen points count from the bottom, the picture's rows from the top.
        const size_t i = (static_cast<size_t>(height - 1 - static_cast<int>(screen.y)) * width +
                          static_cast<size_t>(screen.x)) * 4;
        return Vec3(data[i], data[i + 1], data[i + 2]) / 255.0f;
    };
    // The knob's cream off centre the way the finger went; the stick's darker, see-through
    // base at its centre.
    const engine::Rect drawn = teacher->joystick->joystickHandle->ScreenRect();
    const Vec2 knobCentre = drawn.min + drawn.size * 0.5f;
    EXPECT_GT(knobCentre.x - centre.x, 2.0f * (knobCentre.y - centre.y) - 1.0f);
    EXPECT_GT(knobCentre.y - centre.y, 10.0f);
    const Vec3 knob = at(knobCentre);
    const Vec3 base = at(centre + (centre - knobCentre));
    stbi_image_free(data);
    EXPECT_GT(knob.r, 0.95f);
    EXPECT_GT(knob.g, 0.9f);
    EXPECT_GT(knob.b, 0.82f);
    EXPECT_LT(base.r + base.g + base.b, knob.r + knob.g + knob.b - 0.1f);
}

}  // namespace
