#include "game/avatar/SimpleJoystick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Image.h"
#include "game/flow/ServiceLocator.h"
#include "support/ExpectNear.h"
#include "support/UiTest.h"

namespace {

using engine::Vec2;

// A background of 320 x 200 interface units at the canvas's centre, so half its size is
// (160, 100), with the knob anchored at its centre. The canvas is drawn at scale 1, so
// interface units are screen pixels.
class SimpleJoystickTest : public test::UiTest {
protected:
    SimpleJoystickTest() {
        game::ServiceLocator::Clear();
        engine::Image& background = Make<engine::Image>("Background", {.size = {320.0f, 200.0f}});
        engine::Image& knob = Make<engine::Image>("Knob", {.size = {80.0f, 80.0f}},
                                                  &background.gameObject());
        joystick = &background.gameObject().AddComponent<game::SimpleJoystick>();
        joystick->joystickBG = background.gameObject().GetComponent<engine::RectTransform>();
        joystick->joystickHandle = knob.gameObject().GetComponent<engine::RectTransform>();
        centre = joystick->joystickBG->ScreenRect().min + Vec2(160.0f, 100.0f);
    }
    ~SimpleJoystickTest() override { game::ServiceLocator::Clear(); }

    // A finger down at `from` that moves by `by` and stays down.
    void Drag(const Vec2& from, const Vec2& by) {
        script.Press(from).Wait().MoveTo(from + by).Wait();
        RunFrames(2);
    }

    Vec2 Knob() const { return joystick->joystickHandle->anchoredPosition(); }

    engine::ScriptedInput script;
    game::SimpleJoystick* joystick = nullptr;
    Vec2 centre{0.0f};
};

struct DragCase {
    std::string name;
    Vec2 pressOffset;  // from the centre
    Vec2 drag;
    Vec2 input;
};

class JoystickDragTest : public SimpleJoystickTest,
                         public ::testing::WithParamInterface<DragCase> {};

// The input is measured from where the finger went down, in halves of the background.
TEST_P(JoystickDragTest, GivesTheInputAndDrawsTheKnobThere) {
    joystick->handleLimit = 0.5f;
    Drag(centre + GetParam().pressOffset, GetParam().drag);
    EXPECT_TRUE(joystick->isDragging);
    test::ExpectNear(joystick->GetInput(), GetParam().input, 1e-5f);
    EXPECT_LE(glm::length(joystick->inputVector), 1.0f + 1e-6f);
    test::ExpectNear(Knob(), GetParam().input * Vec2(160.0f, 100.0f) * 0.5f, 1e-3f);
}

const float diagonal = 1.0f / std::sqrt(2.0f);

INSTANTIATE_TEST_SUITE_P(
    Drags, JoystickDragTest,
    ::testing::Values(DragCase{"Slight", {0.0f, 0.0f}, {8.0f, 0.0f}, {0.05f, 0.0f}},
                      DragCase{"Fifth", {0.0f, 0.0f}, {0.0f, 20.0f}, {0.0f, 0.2f}},
                      DragCase{"FromOffCentre", {-100.0f, 50.0f}, {32.0f, -10.0f}, {0.2f, -0.1f}},
                      DragCase{"FarOutside", {0.0f, 0.0f}, {900.0f, 0.0f}, {1.0f, 0.0f}},
                      DragCase{"HalfSizesDiagonal", {0.0f, 0.0f}, {160.0f, 100.0f},
                               {diagonal, diagonal}}),
    [](const auto& info) { return info.param.name; });

TEST_F(SimpleJoystickTest, LiftingTheFingerPutsInputAndKnobToRest) {
    Drag(centre, {60.0f, 40.0f});
    ASSERT_NE(joystick->inputVector, Vec2(0.0f));
    script.Release().Wait();
    RunFrames(1);
    EXPECT_FALSE(joystick->isDragging);
    EXPECT_EQ(joystick->inputVector, Vec2(0.0f));
    EXPECT_EQ(Knob(), Vec2(0.0f));
}

TEST_F(SimpleJoystickTest, DragsWithoutAPressOnItAreIgnored) {
    // Pressed beside the stick, the finger's drags belong to whatever lies there.
    Drag(centre + Vec2(400.0f, 0.0f), {-400.0f, 0.0f});
    EXPECT_FALSE(joystick->isDragging);
    EXPECT_EQ(joystick->inputVector, Vec2(0.0f));
    // And a drag event that reaches it unpressed changes nothing either.
    joystick->OnDrag({0, centre + Vec2(50.0f, 0.0f), {50.0f, 0.0f}, centre});
    EXPECT_EQ(joystick->inputVector, Vec2(0.0f));
    EXPECT_EQ(Knob(), Vec2(0.0f));
}

TEST_F(SimpleJoystickTest, JoystickStopEndsTheDragUntilTheNextPress) {
    Drag(centre, {80.0f, 0.0f});
    joystick->JoystickStop();
    EXPECT_EQ(joystick->inputVector, Vec2(0.0f));
    EXPECT_EQ(Knob(), Vec2(0.0f));

    script.MoveTo(centre + Vec2(120.0f, 0.0f)).Wait();
    RunFrames(1);
    EXPECT_EQ(joystick->inputVector, Vec2(0.0f));

    script.Release().Wait().Press(centre).Wait().MoveTo(centre + Vec2(0.0f, -50.0f)).Wait();
    RunFrames(3);
    test::ExpectNear(joystick->inputVector, Vec2(0.0f, -0.5f), 1e-5f);
}

// The panel is hidden with the finger still down: the release never reaches the stick.
TEST_F(SimpleJoystickTest, HidingTheStickLetsItGo) {
    Drag(centre, {0.0f, 100.0f});
    joystick->gameObject().SetActive(false);
    script.Release().Wait();
    RunFrames(1);
    joystick->gameObject().SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(joystick->isDragging);
    EXPECT_EQ(joystick->inputVector, Vec2(0.0f));
}

TEST_F(SimpleJoystickTest, TheMovementKeysPushItWhileNoFingerHoldsIt) {
    script.PressKey(engine::Key::W).Wait(2).ReleaseKey(engine::Key::W).Wait();
    RunFrames(2);
    test::ExpectNear(joystick->inputVector, Vec2(0.0f, 1.0f), 1e-5f);
    test::ExpectNear(Knob(), Vec2(0.0f, 100.0f), 1e-3f);
    RunFrames(1);
    EXPECT_EQ(joystick->inputVector, Vec2(0.0f));

    // A finger on the stick wins over the keys.
    script.PressKey(engine::Key::D);
    Drag(centre, {0.0f, -20.0f});
    test::ExpectNear(joystick->inputVector, Vec2(0.0f, -0.2f), 1e-5f);
}

}  // namespace
