// Opens the real window on the showroom, saves frames as the program does and checks pixels.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Scene.h"
#include "game/scene/Showroom.h"
#include "support/SceneTest.h"
#include "support/TempDir.h"
#include "support/WindowShot.h"

namespace {

bool IsGreen(const engine::Vec3& c) { return c.g > 0.6f && c.r < 0.45f && c.b < 0.55f; }

class ShowroomRenderTest : public test::SceneTest {
protected:
    // The showroom after `frames` frames of 1/60 s, as the program's screenshot saves it.
    test::Picture Shoot(int frames) {
        engine::Scene room;
        room.Load(&game::Showroom::Build);
        return test::Shoot(room, frames, dir.path());
    }

    test::TempDir dir;
};

TEST_F(ShowroomRenderTest, PanelTextLightAndMotionShowInThePixels) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const test::Picture early = Shoot(20);
    const test::Picture late = Shoot(45);
    ASSERT_EQ(early.width, 1280);
    ASSERT_EQ(early.height, 720);

    // The welcome panel's deep blue at its left end, clear of the text.
    const engine::Vec3 panel = late.At(340, 80);
    EXPECT_NEAR(panel.r, 0.17f, 0.06f);
    EXPECT_NEAR(panel.g, 0.22f, 0.06f);
    EXPECT_NEAR(panel.b, 0.36f, 0.06f);

    // Green text on the panel, and under it an unbroken green underline.
    int greenPixels = 0, longestRun = 0;
    for (int y = 27; y < 140; ++y) {
        int run = 0;
        for (int x = 320; x < 960; ++x) {
            const bool green = IsGreen(late.At(x, y));
            greenPixels += green;
            run = green ? run + 1 : 0;
            longestRun = std::max(longestRun, run);
        }
    }
    EXPECT_GT(greenPixels, 500);
    EXPECT_GT(longestRun, 150) << "no underline under the green word";

    // The back wall faces the sun, the left wall faces away: the same paint, lit and unlit.
    const auto luminance = [](const engine::Vec3& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
    EXPECT_GT(luminance(late.At(900, 240)), luminance(late.At(120, 240)) + 0.15f);

    // The walking teacher moves between the two frames; the still chalkboard does not.
    float teacherChange = 0.0f, boardChange = 0.0f;
    for (int y = 300; y < 520; ++y) {
        for (int x = 730; x < 850; ++x) teacherChange += glm::length(late.At(x, y) - early.At(x, y));
    }
    for (int y = 180; y < 260; ++y) {
        for (int x = 540; x < 740; ++x) boardChange += glm::length(late.At(x, y) - early.At(x, y));
    }
    EXPECT_GT(teacherChange, 200.0f);
    EXPECT_LT(boardChange, 5.0f);
}

}  // namespace
