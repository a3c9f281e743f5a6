/*
 * Checks how styled runs of text become placed glyphs and underlines, and how UTF-8 is decoded
 * into code points. The layout tests share one font, loaded once for the suite, and lay text out
 * at size 32 in boxes of different sizes. They judge the result by its extent and glyph
 * rectangles, allowing some slack because the exact figures depend on the font. Decoding is tested
 * apart, as it needs no font.
 */
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/render/Font.h"

namespace {

using engine::Font;
using engine::TextLayout;
using engine::TextRun;
using engine::Vec2;
using Alignment = engine::Text::Alignment;

class TextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        // The suite takes ownership as a plain pointer and deletes it when the last test is done.
        // Deleting is harmless if loading failed, since the pointer is then null.
        font = Font::Load(Font::DefaultFontFile(), error).release();
        ASSERT_NE(font, nullptr) << error;
    }
    static void TearDownTestSuite() { delete font; }

    TextLayout Lay(std::vector<TextRun> runs, Vec2 box, Alignment alignment = Alignment::UpperLeft) {
        TextLayout layout;
        layout.Build(*font, runs, 32.0f, box, alignment);
        return layout;
    }
    static int Lines(const TextLayout& layout) {
        // Divides the height of the block by the height of one line at size 32. Adding a half
        // rounds to the nearest whole number, so 1.99 counts as 2 lines instead of 1.
        return static_cast<int>(layout.extent.y / (font->lineHeight() * 32.0f) + 0.5f);
    }

    static Font* font;
};

Font* TextLayoutTest::font = nullptr;

TEST_F(TextLayoutTest, LongLinesBreakAtTheLastSpaceAndWordsStayWhole) {
    const TextLayout one = Lay({{"Call The Students"}}, {2000, 100});
    EXPECT_EQ(Lines(one), 1);
    const TextLayout wrapped = Lay({{"Call The Students"}}, {150, 100});
    EXPECT_EQ(Lines(wrapped), 2);
    EXPECT_LE(wrapped.extent.x, 150.0f);
    // The same text goes from one line to two to three as the box narrows from 2000 to 150 to 90;
    // at 90, each word has a line to itself.
    EXPECT_EQ(Lines(Lay({{"Call The Students"}}, {90, 100})), 3);
    // A word wider than the box overflows instead of being split.
    const TextLayout overflow = Lay({{"Invigilate"}}, {20, 100});
    EXPECT_EQ(Lines(overflow), 1);
    EXPECT_GT(overflow.extent.x, 20.0f);
    // Two newlines in a row leave an empty line that still takes up height: a, b, nothing, c.
    EXPECT_EQ(Lines(Lay({{"a\nb\n\nc"}}, {500, 100})), 4);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInTheBox) {
    const Vec2 box{600, 300};
    const struct {
        Alignment alignment;
        float left, top;  // where the block's ink should start, roughly
    } cases[] = {
        {Alignment::UpperLeft, 0, 300},
        {Alignment::MiddleCenter, 300, 150},
        {Alignment::LowerRight, 600, 0},
    };
    for (const auto& c : cases) {
        const TextLayout layout = Lay({{"Nice"}}, box, c.alignment);
        ASSERT_FALSE(layout.glyphs.empty());
        // The limits start far outside the box, so the first glyph replaces all four.
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const auto& g : layout.glyphs) {
            minX = std::min(minX, g.min.x);
            maxX = std::max(maxX, g.max.x);
            minY = std::min(minY, g.min.y);
            maxY = std::max(maxY, g.max.y);
        }
        const float centerX = (minX + maxX) / 2, centerY = (minY + maxY) / 2;
        if (c.alignment == Alignment::UpperLeft) {
            EXPECT_NEAR(minX, 0, 8);
            // Y grows upwards, so the top edge of the box is at 300 and the bottom edge at 0. The
            // tolerance is wider vertically because a line is taller than the ink of its letters.
            EXPECT_NEAR(maxY, 300, 16);
        } else if (c.alignment == Alignment::MiddleCenter) {
            EXPECT_NEAR(centerX, 300, 4);
            EXPECT_NEAR(centerY, 150, 8);
        } else {
            EXPECT_NEAR(maxX, 600, 8);
            EXPECT_NEAR(minY, 0, 16);
        }
    }
}

TEST_F(TextLayoutTest, UnderlinesSpanExactlyTheirRunAndGlyphsKeepTheirRun) {
    engine::TextRun plain{"Go to "};
    // The last flag asks for the underline; the plain run leaves it out, so exactly one underline
    // is expected.
    engine::TextRun marked{"Classroom", {0, 1, 0, 1}, false, true};
    const TextLayout layout = Lay({plain, marked}, {2000, 100});
    ASSERT_EQ(layout.underlines.size(), 1u);
    float markedMin = 1e9f, markedMax = -1e9f, plainMax = -1e9f;
    for (const auto& g : layout.glyphs) {
        // Glyphs carry the index of the run they came from, here 1 for the second run, which lets
        // the test measure each run's ink separately.
        if (g.run == 1) {
            markedMin = std::min(markedMin, g.min.x);
            markedMax = std::max(markedMax, g.max.x);
        } else {
            plainMax = std::max(plainMax, g.max.x);
        }
    }
    const auto& line = layout.underlines[0];
    EXPECT_EQ(line.run, 1);
    EXPECT_GT(line.from.x, plainMax - 1);
    EXPECT_NEAR(line.from.x, markedMin, 4);
    EXPECT_NEAR(line.to.x, markedMax, 4);
    // With y growing upwards, this places the underline below the top of the first letter.
    EXPECT_LT(line.to.y, layout.glyphs.front().max.y);
}

TEST(TextLayoutCodepointTest, DecodesUtf8AndReplacesBrokenSequences) {
    const struct {
        std::string text;
        std::vector<char32_t> expected;
    } cases[] = {
        {"Ab", {U'A', U'b'}},
        {"\xC3\xA9t\xC3\xA9", {U'\u00E9', U't', U'\u00E9'}},
        {"\xE2\x9C\x93", {U'\u2713'}},
        {"\xF0\x9F\x98\x80", {U'\U0001F600'}},
        {"\xC3", {U'\uFFFD'}},
        {"\xE2\x28\xA1", {U'\uFFFD', U'(', U'\uFFFD'}},
        {"\xFF" "a", {U'\uFFFD', U'a'}},
    };
    for (const auto& c : cases) {
        std::vector<char32_t> decoded;
        // NextCodepoint advances i itself, so the loop has no step of its own. It ends only
        // because even a broken byte moves i forward.
        for (size_t i = 0; i < c.text.size();) decoded.push_back(TextLayout::NextCodepoint(c.text, i));
        EXPECT_EQ(decoded, c.expected) << c.text;
    }
}

}  // namespace
