/*
 * Checks how raw finger, mouse and key events become the state that a frame sees. Events are fed
 * in either through a ScriptedInput or by direct calls to Input, and show up once RunFrames has
 * advanced a frame. Each frame then offers a list of touches with phases, a single pointer derived
 * from them, and the keys with their down and up edges. The state is reached through static calls,
 * so a test that sends several rounds of input has to release what it pressed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "support/SceneTest.h"

namespace {

using engine::Input;
using engine::Key;
using engine::ScriptedInput;
using engine::TouchPhase;
using engine::Vec2;

class InputTest : public test::SceneTest {
protected:
    // Loads a scene with no builder: the frames need a scene to run, but no objects in it.
    InputTest() { scene.Load(nullptr); }

    std::vector<int> FingersDown() const {
        std::vector<int> ids;
        for (const auto& touch : Input::touches()) ids.push_back(touch.fingerId);
        return ids;
    }

    ScriptedInput script;
};

TEST_F(InputTest, ADragPathGoesThroughEveryPhase) {
    struct Frame {
        // Empty means that no touch is listed in that frame.
        std::optional<TouchPhase> phase;
        Vec2 position;
        Vec2 delta;
        bool pressed, held, released;
    };
    const Frame frames[] = {
        {TouchPhase::Began, {100, 100}, {0, 0}, true, true, false},
        {TouchPhase::Moved, {110, 100}, {10, 0}, false, true, false},
        {TouchPhase::Stationary, {110, 100}, {0, 0}, false, true, false},
        {TouchPhase::Moved, {130, 120}, {20, 20}, false, true, false},
        {TouchPhase::Ended, {130, 120}, {0, 0}, false, false, true},
        {std::nullopt, {130, 120}, {0, 0}, false, false, false},
    };
    // Four points and the release fill five frames, and the sixth shows the state afterwards. The
    // repeated point (110, 100) is what produces the Stationary frame.
    script.DragPath({{100, 100}, {110, 100}, {110, 100}, {130, 120}});
    for (const Frame& expected : frames) {
        RunFrames(1);
        SCOPED_TRACE("frame " + std::to_string(engine::Time::frameCount));
        // An ASSERT and not an EXPECT, because front() below must not be called on an empty list.
        ASSERT_EQ(Input::touchCount(), expected.phase ? 1 : 0);
        if (expected.phase) {
            const auto& touch = Input::touches().front();
            EXPECT_EQ(touch.phase, *expected.phase);
            EXPECT_EQ(touch.position, expected.position);
            EXPECT_EQ(touch.deltaPosition, expected.delta);
        }
        EXPECT_EQ(Input::pointerPressed(), expected.pressed);
        EXPECT_EQ(Input::pointerHeld(), expected.held);
        EXPECT_EQ(Input::pointerReleased(), expected.released);
        // The pointer keeps its last position after the finger has lifted, as the last row
        // expects.
        EXPECT_EQ(Input::pointerPosition(), expected.position);
    }
    EXPECT_TRUE(script.finished());
}

TEST_F(InputTest, APressAndReleaseBetweenTwoFramesShowInTurn) {
    Input::PressFinger(3, {50, 60});
    Input::MoveFinger(3, {55, 60});
    Input::ReleaseFinger(3, {58, 60});
    RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    // The move lands in the frame of the press; the release waits for the next frame.
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Input::touches()[0].position, Vec2(55, 60));
    // The move of 5 shows in the position but not in the delta, which stays zero in the frame
    // where a touch begins.
    EXPECT_EQ(Input::touches()[0].deltaPosition, Vec2(0, 0));
    EXPECT_TRUE(Input::pointerPressed());
    EXPECT_FALSE(Input::pointerReleased());
    RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::touches()[0].position, Vec2(58, 60));
    EXPECT_TRUE(Input::pointerReleased());
    RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ThePrimaryPointerIsTheFirstFingerUntilItLifts) {
    // By frame: finger 0 goes down, finger 1 goes down, finger 0 lifts, then finger 2 goes down
    // while finger 1 moves by (20, 10).
    script.Press({10, 10}, 0).Wait().Press({900, 10}, 1).Wait().Release(0).Wait();
    script.Press({500, 500}, 2).MoveTo({920, 20}, 1);

    RunFrames(2);
    EXPECT_EQ(FingersDown(), (std::vector<int>{0, 1}));
    EXPECT_FALSE(Input::pointerPressed());  // a second finger is not the pointer
    EXPECT_EQ(Input::pointerPosition(), Vec2(10, 10));

    RunFrames(1);
    // A lifted finger stays in the list for one more frame, as Ended, and is gone in the next.
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::pointerReleased());
    EXPECT_FALSE(Input::pointerHeld());

    // The finger still down never takes over; the next one to go down does.
    RunFrames(1);
    EXPECT_EQ(FingersDown(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Input::FindTouch(1)->phase, TouchPhase::Moved);
    EXPECT_EQ(Input::FindTouch(1)->deltaPosition, Vec2(20, 10));
    EXPECT_TRUE(Input::pointerPressed());
    EXPECT_EQ(Input::pointerPosition(), Vec2(500, 500));
    EXPECT_EQ(Input::FindTouch(0), nullptr);
}

TEST_F(InputTest, TheMouseIsATouchOnlyWhileItsButtonIsHeld) {
    Input::MoveMouse({300, 200});
    RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::pointerPosition(), Vec2(300, 200));
    EXPECT_FALSE(Input::pointerHeld());

    Input::PressMouse({300, 200});
    Input::MoveMouse({320, 200});
    // The second frame brings no new event and shows that the touch lasts while the button stays
    // down.
    RunFrames(2);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].fingerId, Input::MouseFingerId);
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_EQ(Input::pointerPosition(), Vec2(320, 200));
}

TEST_F(InputTest, KeysGiveAxesOfLengthAtMostOne) {
    struct Case {
        std::vector<Key> held;
        Vec2 axes;
    };
    // W and D together point to (1, 1), which is 1.414 long; scaled to length 1, each part is the
    // root of 0.5, about 0.707. Two keys for the same direction, such as S and Down, count once,
    // and opposite keys cancel.
    const float diagonal = std::sqrt(0.5f);
    const Case cases[] = {
        {{}, {0, 0}},
        {{Key::W}, {0, 1}},
        {{Key::Left}, {-1, 0}},
        {{Key::S, Key::Down}, {0, -1}},
        {{Key::W, Key::D}, {diagonal, diagonal}},
        {{Key::A, Key::D}, {0, 0}},
    };
    for (const Case& c : cases) {
        for (Key key : c.held) Input::PressKey(key);
        RunFrames(1);
        const Vec2 axes = Input::keyboardAxes();
        EXPECT_NEAR(axes.x, c.axes.x, 1e-6f);
        EXPECT_NEAR(axes.y, c.axes.y, 1e-6f);
        // Lets go of the keys and runs a frame, so that the next case does not start with them
        // held.
        for (Key key : c.held) Input::ReleaseKey(key);
        RunFrames(1);
    }
}

TEST_F(InputTest, AHeldKeyIsDownOnceAndUpOnce) {
    // The key is held in frames 1 and 2 and goes up in frame 3; only frame 1 counts as the press.
    script.HoldKey(Key::Back, 2);
    RunFrames(1);
    EXPECT_TRUE(Input::backPressed());
    EXPECT_TRUE(Input::GetKey(Key::Back));
    RunFrames(1);
    EXPECT_FALSE(Input::backPressed());
    EXPECT_TRUE(Input::GetKey(Key::Back));
    RunFrames(1);
    EXPECT_FALSE(Input::GetKey(Key::Back));
    EXPECT_TRUE(Input::GetKeyUp(Key::Back));
    // A key the engine does not know is ignored.
    Input::PressKey(static_cast<Key>(99));
    RunFrames(1);
    EXPECT_FALSE(Input::GetKey(static_cast<Key>(99)));
}

TEST_F(InputTest, ABadScreenSizeIsLoggedAndIgnored) {
    engine::LogCapture log;
    // A valid size first, so that the last check can tell a kept width from one overwritten with
    // 0.
    engine::Screen::SetSize(2400, 1080);
    engine::Screen::SetSize(0, 1080);
    EXPECT_TRUE(log.Contains("Ignored a screen size of 0x1080", engine::LogLevel::Warning));
    EXPECT_EQ(engine::Screen::width(), 2400);
}

}  // namespace
