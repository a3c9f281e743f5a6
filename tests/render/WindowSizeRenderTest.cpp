// The window changes size under the game, by the player's drag or full screen and back: every
// frame after is laid out and drawn for the drawable as it now is, with nothing cropped.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "support/TempDir.h"
#include "support/UiTest.h"
#include "support/WindowShot.h"

namespace {

class WindowSizeRenderTest : public test::UiTest {
protected:
    WindowSizeRenderTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // A red mark in the top-right corner: cropped or stretched frames move it.
        auto& corner = Make<engine::Image>(
            "Corner", {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .size = {160, 160}});
        corner.color = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    }

    // Runs 40 frames in a window opened at 1280x720, with `change` applied to it at frame 10,
    // and reads the last frame back.
    test::Picture ShootAfter(const std::function<void(SDL_Window*)>& change) {
        int frame = 0;
        loop.SetFrameHook([&] {
            if (++frame == 10) change(SDL_GL_GetCurrentWindow());
        });
        return test::Shoot(scene, loop, (dir.path() / "frame.png").string(), 40);
    }

    static bool IsRed(const engine::Vec3& c) { return c.r > 0.9f && c.g < 0.1f && c.b < 0.1f; }

    // The mark fills the top-right corner of `picture`, at the canvas's scale for it, and the
    // screen the game lays out for is the picture.
    void ExpectLaidOutFor(const test::Picture& picture) {
        ASSERT_GT(picture.width, 0);
        EXPECT_EQ(engine::Screen::width(), picture.width);
        EXPECT_EQ(engine::Screen::height(), picture.height);
        const int side = static_cast<int>(canvas->scaleFactor() * 160.0f);
        EXPECT_TRUE(IsRed(picture.At(picture.width - 2, 1)));
        EXPECT_TRUE(IsRed(picture.At(picture.width - side + 3, side - 3)));
        EXPECT_FALSE(IsRed(picture.At(picture.width - side - 3, side + 3)));
    }

    test::TempDir dir;
};

TEST_F(WindowSizeRenderTest, EverySizeTheDrawableTakesIsFollowed) {
    const struct {
        int width, height;
        bool eventLost;  // as some window systems do on a switch to full screen and back
    } cases[] = {{800, 450, false}, {800, 450, true}, {1600, 720, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) +
                     (c.eventLost ? ", no event" : ""));
        const test::Picture picture = ShootAfter([&c](SDL_Window* window) {
            SDL_SetWindowSize(window, c.width, c.height);
            if (!c.eventLost) return;
            SDL_PumpEvents();
            SDL_FlushEvent(SDL_WINDOWEVENT);
        });
        EXPECT_EQ(picture.width, c.width);
        EXPECT_EQ(picture.height, c.height);
        ExpectLaidOutFor(picture);
    }
}

}  // namespace
