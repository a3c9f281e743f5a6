#include <gtest/gtest.h>

#include <iterator>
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

    bool FilledAt(const Vec2& fraction) const {
        return image.IsFilledAt(fraction * 100.0f - 50.0f);
    }
};

TEST_F(ImageTest, FillsShowTheRightPart) {
    constexpr auto Across = Method::Horizontal;
    constexpr auto Up = Method::Vertical;
    constexpr auto Round = Method::Radial360;
    constexpr bool Cw = true;
    constexpr bool Ccw = false;
    struct Case {
        Method method;
        Origin origin;
        bool clockwise;
        float amount;
        Vec2 point;
        bool filled;
    };
    const Case cases[] = {
        {Across, Origin::Left, Cw, 0.25f, {0.2f, 0.5f}, true},
        {Across, Origin::Left, Cw, 0.25f, {0.3f, 0.5f}, false},
        {Across, Origin::Right, Cw, 0.25f, {0.8f, 0.5f}, true},
        {Across, Origin::Right, Cw, 0.25f, {0.2f, 0.5f}, false},
        {Up, Origin::Bottom, Cw, 0.5f, {0.5f, 0.4f}, true},
        {Up, Origin::Top, Cw, 0.5f, {0.5f, 0.4f}, false},
        // A quarter from twelve o'clock clockwise is the upper-right quadrant.
        {Round, Origin::Top, Cw, 0.25f, {0.75f, 0.75f}, true},
        {Round, Origin::Top, Cw, 0.25f, {0.25f, 0.75f}, false},
        {Round, Origin::Top, Cw, 0.25f, {0.75f, 0.25f}, false},
        {Round, Origin::Top, Ccw, 0.25f, {0.25f, 0.75f}, true},
        {Round, Origin::Top, Ccw, 0.25f, {0.75f, 0.75f}, false},
        // Half from six o'clock clockwise passes nine: the left half.
        {Round, Origin::Bottom, Cw, 0.5f, {0.25f, 0.5f}, true},
        {Round, Origin::Bottom, Cw, 0.5f, {0.75f, 0.5f}, false},
        // Three quarters from nine o'clock clockwise leave out only the lower-left quadrant.
        {Round, Origin::Left, Cw, 0.75f, {0.25f, 0.25f}, false},
        {Round, Origin::Left, Cw, 0.75f, {0.75f, 0.25f}, true},
        {Round, Origin::Top, Cw, 0.0f, {0.5f, 0.5f}, false},
        {Round, Origin::Top, Cw, 1.0f, {0.01f, 0.01f}, true},
        {Across, Origin::Left, Cw, 1.0f, {1.2f, 0.5f}, false},
    };
    image.type = Image::Type::Filled;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.SetFillAmount(c.amount);
        EXPECT_EQ(FilledAt(c.point), c.filled) << "case " << i;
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
