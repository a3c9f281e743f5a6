#pragma once
// TextLayout: places the characters of styled runs in a box: lines broken at '\n' and, where a
// line would run past the box's width, at the last space before it (a single word wider than
// the box overflows); each line aligned left, centred or right, and the block aligned to the
// top, middle or bottom of the box. Text that does not fit in height overflows the box.
// Coordinates are pixels from the box's lower-left corner, y up.
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRun.h"

namespace engine {

class Font;

class TextLayout {
public:
    struct Glyph {
        Vec2 min, max;      // the quad, in box pixels
        Vec2 uvMin, uvMax;  // in the atlas, y down
        int run;
    };
    struct Line {
        Vec2 from, to;  // an underline, in box pixels
        int run;
    };

    std::vector<Glyph> glyphs;
    std::vector<Line> underlines;
    Vec2 extent{0.0f};  // width of the widest line, height of the block

    void Build(Font& font, const std::vector<TextRun>& runs, float pixelSize, const Vec2& box,
               Text::Alignment alignment);

    // The next character of UTF-8 text at `index`, moving `index` past it; a broken sequence
    // reads as U+FFFD and moves on by one byte.
    static char32_t NextCodepoint(std::string_view text, size_t& index);

private:
    struct Character {
        char32_t codepoint;
        int run;
        float x;  // pen position in the line, pixels
        float advance;
    };
    void BreakLines(Font& font, const std::vector<TextRun>& runs, float pixelSize, float width);

    std::vector<std::vector<Character>> lines_;
};

}  // namespace engine
