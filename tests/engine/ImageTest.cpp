#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/Image.h"
#include "support/UiTest.h"

namespace {

using engine::Image;
using engine::Vec2;
using Method = Image::FillMethod;
using Origin = Image::FillOrigin;

class ImageTest : public test::UiTest {
protected:
    // A 100x100 image; points are given as fractions of it from its lower-left corner.
    Image& image = Make<Image>("ring");

    bool FilledAt(const Vec2& fraction) const { return image.IsFilledAt(fraction * 100.0f - 50.0f); }
};

TEST_F(ImageTest, FillsShowTheRightPart) {
    struct Case {
        const char* name;
        Method method;
        Origin origin;
        bool clockwise;
        float amount;
        Vec2 point;
        bool filled;
    };
    const Case cases[] = {
        {"left quarter, inside", Method::Horizontal, Origin::Left, true, 0.25f, {0.2f, 0.5f}, true},
        {"left quarter, beyond", Method::Horizontal, Origin::Left, true, 0.25f, {0.3f, 0.5f}, false},
        {"right quarter, inside", Method::Horizontal, Origin::Right, true, 0.25f, {0.8f, 0.5f}, true},
        {"right quarter, left end", Method::Horizontal, Origin::Right, true, 0.25f, {0.2f, 0.5f}, false},
        {"bottom half, low", Method::Vertical, Origin::Bottom, true, 0.5f, {0.5f, 0.4f}, true},
        {"top half, low", Method::Vertical, Origin::Top, true, 0.5f, {0.5f, 0.4f}, false},
        // A quarter sweep from twelve o'clock, clockwise: the upper-right quadrant.
        {"radial top cw, upper right", Method::Radial360, Origin::Top, true, 0.25f, {0.75f, 0.75f}, true},
        {"radial top cw, upper left", Method::Radial360, Origin::Top, true, 0.25f, {0.25f, 0.75f}, false},
        {"radial top cw, lower right", Method::Radial360, Origin::Top, true, 0.25f, {0.75f, 0.25f}, false},
        {"radial top ccw, upper left", Method::Radial360, Origin::Top, false, 0.25f, {0.25f, 0.75f}, true},
        {"radial top ccw, upper right", Method::Radial360, Origin::Top, false, 0.25f, {0.75f, 0.75f}, false},
        // Half from six o'clock clockwise passes nine: the left half.
        {"radial bottom cw half, left", Method::Radial360, Origin::Bottom, true, 0.5f, {0.25f, 0.5f}, true},
        {"radial bottom cw half, right", Method::Radial360, Origin::Bottom, true, 0.5f, {0.75f, 0.5f}, false},
        // Three quarters from nine o'clock clockwise leave out only the lower-left quadrant.
        {"radial left cw 3/4, lower left", Method::Radial360, Origin::Left, true, 0.75f, {0.25f, 0.25f}, false},
        {"radial left cw 3/4, lower right", Method::Radial360, Origin::Left, true, 0.75f, {0.75f, 0.25f}, true},
        {"radial empty, centre", Method::Radial360, Origin::Top, true, 0.0f, {0.5f, 0.5f}, false},
        {"radial full, corner", Method::Radial360, Origin::Top, true, 1.0f, {0.01f, 0.01f}, true},
        {"outside the rectangle", Method::Horizontal, Origin::Left, true, 1.0f, {1.2f, 0.5f}, false},
    };
    image.type = Image::Type::Filled;
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.SetFillAmount(c.amount);
        EXPECT_EQ(FilledAt(c.point), c.filled) << c.name;
    }
}

TEST_F(ImageTest, ASimpleImageIgnoresItsFillAmount) {
    image.SetFillAmount(0.0f);
    EXPECT_TRUE(FilledAt({0.9f, 0.9f}));
}

TEST_F(ImageTest, FillAmountIsClamped) {
    // Three steps of 0.33333334 fill a bar exactly; a fourth leaves it full.
    image.SetFillAmount(0.0f);
    for (int step = 0; step < 4; ++step) image.SetFillAmount(image.fillAmount() + 0.33333334f);
    EXPECT_EQ(image.fillAmount(), 1.0f);
    image.SetFillAmount(-2.0f);
    EXPECT_EQ(image.fillAmount(), 0.0f);
    image.SetFillAmount(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(image.fillAmount(), 0.0f);
}

}  // namespace
