/*
 * Checks how tagged text is split into runs that each carry a colour, bold and underline. The
 * parser tests hand RichText::Parse a string and a base colour and compare the whole list of runs,
 * so a missing, extra or empty run fails too. The last test goes through a Text component, whose
 * own colour serves as the base.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "support/UiTest.h"

namespace engine {

// Failures print runs readably.
void PrintTo(const TextRun& run, std::ostream* out) {
    *out << "{\"" << run.text << "\" rgba(" << run.color.r << "," << run.color.g << ","
         << run.color.b << "," << run.color.a << ")" << (run.bold ? " b" : "")
         << (run.underline ? " u" : "") << "}";
}

}  // namespace engine

namespace {

using engine::Color;
using engine::RichText;
using engine::TextRun;
using Runs = std::vector<TextRun>;

const Color White{1, 1, 1, 1};
const Color Red{1, 0, 0, 1};
const Color Green{0, 1, 0, 1};
const Color Blue{0, 0, 1, 1};

// The defaults match the base colour the tests pass to Parse, so Styled("x") stands for text that
// no tag has touched.
TextRun Styled(const char* text, Color color = White, bool bold = false, bool underline = false) {
    return {text, color, bold, underline};
}

// A closing tag brings back the style around it: red, blue inside it, then red again. Tag and
// colour names ignore case and the value may be quoted. Eight hex digits carry alpha last, so 80
// gives 128/255, while six digits leave it at 1. Tags around nothing yield no run.
TEST(RichTextTest, TagsBecomeStyledRuns) {
    struct Case {
        const char* text;
        Runs runs;
    };
    const Case cases[] = {
        {"plain", {Styled("plain")}},
        {"a<color=#FF0000>b</color>c", {Styled("a"), Styled("b", Red), Styled("c")}},
        // Nested tags: one underlined letter in another colour.
        {"ca<u><color=#00FF00>t</color></u>s",
         {Styled("ca"), Styled("t", Green, false, true), Styled("s")}},
        {"<color=red>r<color=blue>b</color>r</color>",
         {Styled("r", Red), Styled("b", Blue), Styled("r", Red)}},
        {"<b>bold <u>both</u></b> none",
         {Styled("bold ", White, true), Styled("both", White, true, true), Styled(" none")}},
        {"<COLOR=\"Yellow\">y</Color>", {Styled("y", {1, 1, 0, 1})}},
        {"<color=green>g</color>", {Styled("g", {0, 128.0f / 255.0f, 0, 1})}},
        {"<color=#00000080>half</color>", {Styled("half", {0, 0, 0, 128.0f / 255.0f})}},
        // A tag left open runs to the end.
        {"<u>open", {Styled("open", White, false, true)}},
        {"<b></b>", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::Parse(c.text, White), c.runs) << c.text;
}

TEST(RichTextTest, MalformedOrUnknownTagsStayAsText) {
    const char* texts[] = {
        "a < b > c",       "<i>x</i>",  "</b>x", "x</color>", "<color=#GG0000>x", "<color=#12345>x",
        "<color=nosuch>x", "<color=>x", "<>",    "x <b",      "<color=#FF0000",
    };
    for (const char* text : texts) {
        // The whole string must come back as one unstyled run, so a refused tag loses no
        // characters and does not split the text.
        EXPECT_EQ(RichText::Parse(text, White), Runs{Styled(text)}) << text;
    }
    // A stray '<' before a real tag stays, and the tag still works.
    EXPECT_EQ(RichText::Parse("<<b>x</b>", White), (Runs{Styled("<"), Styled("x", White, true)}));
}

TEST(RichTextTest, TaggedColoursFadeWithTheText) {
    const Color faded{1, 1, 1, 0.5f};
    // A named colour replaces red, green and blue but not the fade: red comes out with the base's
    // alpha of 0.5.
    EXPECT_EQ(RichText::Parse("a<color=red>b", faded),
              (Runs{Styled("a", faded), Styled("b", {1, 0, 0, 0.5f})}));
}

class TextTest : public test::UiTest {};

TEST_F(TextTest, RunsFollowTheTextAndItsSettings) {
    auto& label = Make<engine::Text>("label");
    label.text = "<u>Day</u> 1";
    EXPECT_EQ(label.runs(), (Runs{Styled("Day", White, false, true), Styled(" 1")}));
    EXPECT_EQ(label.plainText(), "Day 1");

    // Assigning the fields is enough: the next call to runs() must show the new text, colour and
    // richText setting, not the runs read before.
    label.text = "Day 2";
    label.color = Red;
    EXPECT_EQ(label.runs(), Runs{Styled("Day 2", Red)});

    label.text = "<b>raw</b>";
    label.richText = false;
    EXPECT_EQ(label.runs(), Runs{Styled("<b>raw</b>", Red)});
}

}  // namespace
