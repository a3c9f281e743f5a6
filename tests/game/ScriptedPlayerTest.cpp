/*
 * Checks the scripted finger that plays the game through its UI: tapping widgets, holding and
 * pushing a stick, and finding where a world point appears on screen. Taps and pushes are
 * requested on the player and take effect as frames run, so the tests call RunFrames before
 * counting clicks or reading the positions that a recording widget collected. Positions are in
 * pixels of a screen fixed at 1280 by 720.
 */
#include "game/autoplay/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "support/UiTest.h"

namespace {

// Records where the finger that pressed on it went.
class Pad : public engine::Component, public engine::PointerHandler {
public:
    // One entry per event in order of arrival, so the sizes count presses and releases as well as
    // giving their places.
    std::vector<engine::Vec2> downs, drags, ups;
    void OnPointerDown(const engine::PointerEvent& e) override { downs.push_back(e.position); }
    void OnDrag(const engine::PointerEvent& e) override { drags.push_back(e.position); }
    void OnPointerUp(const engine::PointerEvent& e) override { ups.push_back(e.position); }
};

class ScriptedPlayerTest : public test::UiTest {
protected:
    ScriptedPlayerTest() { engine::Screen::SetSize(1280, 720); }

    game::ScriptedPlayer player{scene};
};

TEST_F(ScriptedPlayerTest, TapsAWidgetWhereItIsDrawnAndOnlyWhileItIsShown) {
    auto& button = Make<engine::Button>("Play", {.position = {300, -200}, .size = {200, 100}});
    button.gameObject().AddComponent<engine::Image>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    // True means that the tap was accepted; the click itself arrives during the frames that
    // follow.
    ASSERT_TRUE(player.TapWidget("Canvas/Play"));
    RunFrames(3);
    EXPECT_EQ(clicks, 1);

    button.gameObject().SetActive(false);
    // A hidden widget and an unknown path are both refused with false, and the frames run
    // afterwards show that no late click comes.
    EXPECT_FALSE(player.TapWidget("Canvas/Play"));
    EXPECT_FALSE(player.TapWidget("Canvas/Nowhere"));
    RunFrames(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptedPlayerTest, TapsInsideAWidgetOnlyWhereNothingIsDrawnOverIt) {
    auto& button = Make<engine::Button>("Judge", {.size = {200, 100}});
    button.gameObject().AddComponent<engine::Image>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // A panel over the button's right end, clear of its centre.
    Make<engine::Image>("Cover", {.position = {60, 0}, .size = {80, 100}});

    // Offsets count in half sizes from the centre. On a button 200 wide, 0.5 lies 50 to the right,
    // under the cover, which spans 20 to 100. The accepted tap at (-0.5, 0.3) lies 50 to the left
    // and 15 off the middle line, clear of it.
    EXPECT_FALSE(player.TapWidget("Canvas/Judge", {0.5f, 0.0f}));
    EXPECT_FALSE(player.TapWidget("Canvas/Judge", {-3.0f, 0.0f})) << "outside the button";
    ASSERT_TRUE(player.TapWidget("Canvas/Judge", {-0.5f, 0.3f}));
    RunFrames(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptedPlayerTest, SteeringPressesOnTheStickCentreThenPushesByHalfSizes) {
    auto& stick = Make<Pad>("Stick", {.size = {200, 100}});
    stick.gameObject().AddComponent<engine::Image>();
    auto& rect = *stick.gameObject().GetComponent<engine::RectTransform>();
    const engine::Vec2 centre = rect.ScreenRect().center();

    // Steer is repeated with a frame after each call: the first presses, the later ones drag. The
    // press must not be repeated, hence a single entry in downs.
    for (int frame = 0; frame < 3; ++frame) {
        player.Steer(rect, {1.0f, -1.0f});
        RunFrames(1);
    }
    player.LetGo();
    RunFrames(2);

    ASSERT_EQ(stick.downs.size(), 1u);
    // The press lands on the centre although the very first call already asked for a full push.
    EXPECT_EQ(stick.downs[0], centre);
    ASSERT_FALSE(stick.drags.empty());
    const engine::Vec2 half = rect.ScreenRect().size * 0.5f;
    // A push of (1, -1) ends one half size away on each axis: for a rectangle of 200 by 100
    // pixels, (100, -50) from the centre.
    EXPECT_EQ(stick.drags.back(), centre + engine::Vec2(half.x, -half.y));
    EXPECT_EQ(stick.ups.size(), 1u);
}

TEST_F(ScriptedPlayerTest, AWorldPointIsSeenOnlyInFrontOfTheCameraAndOnTheScreen) {
    auto& camera = scene.CreateObject("Camera").AddComponent<engine::Camera>();
    // A point straight ahead of the camera falls on the middle of the screen, 1280 / 2 by 720 / 2,
    // within a pixel.
    const auto ahead = game::ScriptedPlayer::WhereSeen(engine::Vec3(0, 0, 5), camera);
    ASSERT_TRUE(ahead.has_value());
    EXPECT_NEAR(ahead->x, 640.0f, 1.0f);
    EXPECT_NEAR(ahead->y, 360.0f, 1.0f);
    EXPECT_FALSE(game::ScriptedPlayer::WhereSeen(engine::Vec3(0, 0, -5), camera).has_value());
    // In front of the camera but 50 across at a depth of 5, about 84 degrees off the axis and so
    // far outside the view.
    EXPECT_FALSE(game::ScriptedPlayer::WhereSeen(engine::Vec3(50, 0, 5), camera).has_value());
}

}  // namespace
