/*
 * Checks where rectangles land when anchors, pivot, position and size are resolved on a canvas
 * that scales with the screen. Most tests build rectangles with MakeRect, set a screen size and
 * compare pixels with canvas units, where pixels are units times the canvas scale. The screen size
 * is shared state, so a test that changes it makes its later expectations for the new size. The
 * later tests follow points through nested, turned and scaled parents, and check that the
 * Transform and the anchored position describe the same place.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Screen.h"
#include "engine/math/Rotation.h"
#include "support/UiTest.h"

namespace {

using engine::Rect;
using engine::Screen;
using engine::Vec2;
using test::Layout;

// The canvas scale on a 2400x1080 phone: sqrt((2400 / 1920) * (1080 / 1080)).
const float Phone = std::sqrt(1.25f);

void ExpectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// The corner and the size are compared separately, so a failure tells a misplaced rectangle from a
// wrongly sized one.
void ExpectNear(const Rect& actual, const Rect& expected) {
    ExpectNear(actual.min, expected.min);
    ExpectNear(actual.size, expected.size);
}

class RectTransformTest : public test::UiTest {};

// The match value weighs the two ratios to 1920x1080. At 2400x1080 they are 1.25 and 1: match 0
// takes the width's 1.25, match 1 the height's 1, and 0.5 their geometric mean, about 1.118.
TEST_F(RectTransformTest, CanvasScaleCountsWidthAndHeightEqually) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    const Case cases[] = {
        {1920, 1080, 0.5f, 1.0f},  {3840, 2160, 0.5f, 2.0f},  {1280, 720, 0.5f, 2.0f / 3.0f},
        {2400, 1080, 0.5f, Phone}, {2400, 1080, 0.0f, 1.25f}, {2400, 1080, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f) << c.width << "x" << c.height;
        // The canvas measures the screen in its own units, so at scale 2 a 3840x2160 screen is
        // again 1920x1080.
        ExpectNear(canvas->size(), Vec2(c.width, c.height) / c.scale);
    }
}

// The anchors give a span in the parent, the size is added to that span, and the pivot is placed
// at the anchored position. For the top-right case the pivot lands on (1920 - 20, 1080 - 20) =
// (1900, 1060), and a 300x80 rectangle ending there begins at (1600, 980). For the stretched case
// the size of -40 shrinks the full 1920 to 1880.
TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectangleOnBothScreens) {
    struct Case {
        const char* name;
        Layout layout;
        Rect at1920;  // pixels at 1920x1080 (scale 1)
        Rect at2400;  // pixels at 2400x1080 (scale Phone)
    };
    const float s = Phone;
    const Case cases[] = {
        {"centred point anchors",
         {.size = {200, 100}},
         {{860, 490}, {200, 100}},
         {{1200 - 100 * s, 540 - 50 * s}, {200 * s, 100 * s}}},
        {"top-right corner, inset 20",
         {.anchorMin = {1, 1},
          .anchorMax = {1, 1},
          .pivot = {1, 1},
          .position = {-20, -20},
          .size = {300, 80}},
         {{1600, 980}, {300, 80}},
         {{2400 - 320 * s, 1080 - 100 * s}, {300 * s, 80 * s}}},
        {"stretched with a 20 margin",
         {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-40, -40}},
         {{20, 20}, {1880, 1040}},
         {{20 * s, 20 * s}, {2400 - 40 * s, 1080 - 40 * s}}},
        {"bottom bar, 10 up",
         {.anchorMin = {0, 0},
          .anchorMax = {1, 0},
          .pivot = {0.5f, 0},
          .position = {0, 10},
          .size = {0, 120}},
         {{0, 10}, {1920, 120}},
         {{0, 10 * s}, {2400, 120 * s}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& rect = MakeRect(c.name, c.layout);
        // From the second case on, the screen still has the phone size of the case before, so the
        // first size must be set again.
        Screen::SetSize(1920, 1080);
        ExpectNear(rect.ScreenRect(), c.at1920);
        ExpectNear(rect.CanvasRect(), c.at1920);
        Screen::SetSize(2400, 1080);
        ExpectNear(rect.ScreenRect(), c.at2400);
        // Canvas units are pixels divided by the scale.
        ExpectNear(rect.CanvasRect(), {c.at2400.min / s, c.at2400.size / s});
        // The anchored position is kept through the resize.
        ExpectNear(rect.anchoredPosition(), c.layout.position);
    }
}

TEST_F(RectTransformTest, NestedRectanglesLayOutInTheirParent) {
    // The left half of the screen, and a child hanging 10 units off its right edge.
    auto& half = MakeRect("half", {.anchorMin = {0, 0}, .anchorMax = {0.5f, 1}, .size = {0, 0}});
    // The anchor is the middle of the parent's right edge, (960, 540). The left-middle pivot sits
    // 10 further right, so the corner is (970, 540 - 25).
    auto& child = MakeRect("child",
                           {.anchorMin = {1, 0.5f},
                            .anchorMax = {1, 0.5f},
                            .pivot = {0, 0.5f},
                            .position = {10, 0},
                            .size = {100, 50}},
                           &half.gameObject());
    ExpectNear(half.ScreenRect(), {{0, 0}, {960, 1080}});
    ExpectNear(child.ScreenRect(), {{970, 515}, {100, 50}});
    // The local rectangle is measured from the pivot: x starts at 0, and half of the height lies
    // below.
    ExpectNear(child.rect(), {{0, -25}, {100, 50}});

    Screen::SetSize(2400, 1080);
    const float s = Phone;
    // A size of 0 between stretched anchors leaves just the anchor span, so half of 2400 is 1200
    // with no scale in it. The child's offset and size are in units and do get scaled.
    ExpectNear(half.ScreenRect(), {{0, 0}, {1200, 1080}});
    ExpectNear(child.ScreenRect(), {{1200 + 10 * s, 540 - 25 * s}, {100 * s, 50 * s}});
}

TEST_F(RectTransformTest, ScreenToLocalAndBackThroughATurnedScaledParent) {
    // A parent turned a quarter counter-clockwise and doubled: its +x runs up the screen.
    auto& parent = MakeRect("parent", {.size = {400, 200}});
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    parent.transform().localScale = {2, 2, 1};
    // The child's offset of 50 along the parent's x is doubled and points up, so its centre is 100
    // pixels above the screen centre: (960, 540 + 100).
    auto& child = MakeRect("child", {.position = {50, 0}, .size = {20, 20}}, &parent.gameObject());

    ExpectNear(child.LocalPointToScreen({0, 0}), {960, 640});
    ExpectNear(*child.ScreenPointToLocal({960, 640}), {0, 0});
    // 10 pixels right on the screen is 5 units down the child's own y.
    ExpectNear(*child.ScreenPointToLocal({970, 640}), {0, -5});
    ExpectNear(child.LocalPointToScreen({0, -5}), {970, 640});
    // The side of 20 is doubled to 40 around (960, 640). A quarter turn of a square leaves its
    // bounds unchanged.
    ExpectNear(child.ScreenRect(), {{940, 620}, {40, 40}});

    // Scaled to nothing, no point maps back.
    parent.transform().localScale = {0, 0, 0};
    EXPECT_FALSE(child.ScreenPointToLocal({960, 640}).has_value());
}

// A rectangle with no canvas above it has no mapping to pixels, so the queries answer with null,
// an empty optional or false. The last line is the counterpart: a rectangle from MakeRect does
// find the fixture's canvas.
TEST_F(RectTransformTest, OutsideACanvasThereIsNoScreenPlace) {
    auto& loose = scene.CreateObject("loose").AddComponent<engine::RectTransform>();
    EXPECT_EQ(loose.canvas(), nullptr);
    EXPECT_FALSE(loose.ScreenPointToLocal({10, 10}).has_value());
    EXPECT_FALSE(loose.ContainsScreenPoint({0, 0}));
    EXPECT_EQ(MakeRect("inside").canvas(), canvas);
}

TEST_F(RectTransformTest, TransformAndAnchoredPositionStayInStep) {
    auto& badge = MakeRect("badge", {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .size = {40, 40}});
    // World positions of interface objects are screen pixels.
    badge.transform().SetPosition({1800, 1000, 0});
    // The anchor is the top-right corner, so the offset is (1800 - 1920, 1000 - 1080).
    ExpectNear(badge.anchoredPosition(), {-120, -80});
    ExpectNear(badge.ScreenRect(), {{1780, 980}, {40, 40}});

    // After a resize the badge keeps its offset from the corner, in canvas units; the frame's
    // layout moves its Transform there before anything reads the rectangle, hidden or not.
    badge.gameObject().SetActive(false);
    Screen::SetSize(2400, 1080);
    RunFrames(1);
    // The Transform is read first on purpose: asking the rectangle first could hide a layout that
    // the frame had not done.
    const auto position = badge.transform().position();
    ExpectNear({position.x, position.y}, {2400 - 120 * Phone, 1080 - 80 * Phone});
    ExpectNear(badge.anchoredPosition(), {-120, -80});

    // No frame runs after this call, so the Transform has to follow at once, even while the object
    // is inactive.
    badge.SetAnchoredPosition({-20, -20});
    const auto moved = badge.transform().position();
    ExpectNear({moved.x, moved.y}, {2400 - 20 * Phone, 1080 - 20 * Phone});
}

}  // namespace
