/*
 * Lays out styled runs in two passes. BreakLines decodes the text and gives each character a pen
 * position within its line; Build then measures every line, aligns it in the box and emits glyph
 * quads and underlines. Font metrics are in ems and become pixels through pixelSize. The outputs
 * carry the index of their run, so they must be read together with the same run list.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/render/Font.h"

namespace engine {
namespace {

bool IsLeft(Text::Alignment a) {
    return a == Text::Alignment::UpperLeft || a == Text::Alignment::MiddleLeft ||
           a == Text::Alignment::LowerLeft;
}
bool IsRight(Text::Alignment a) {
    return a == Text::Alignment::UpperRight || a == Text::Alignment::MiddleRight ||
           a == Text::Alignment::LowerRight;
}
bool IsUpper(Text::Alignment a) {
    return a == Text::Alignment::UpperLeft || a == Text::Alignment::UpperCenter ||
           a == Text::Alignment::UpperRight;
}
bool IsLower(Text::Alignment a) {
    return a == Text::Alignment::LowerLeft || a == Text::Alignment::LowerCenter ||
           a == Text::Alignment::LowerRight;
}

// Underlines sit this far below the baseline and are this thick, in ems.
constexpr float UnderlineDrop = 0.13f;
constexpr float UnderlineThickness = 0.06f;

}  // namespace

// Needs index to be below text.size(), as the first byte is read unchecked.
char32_t TextLayout::NextCodepoint(std::string_view text, size_t& index) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(index);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                                                       : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || index + length > text.size()) {
        ++index;
        return U'\uFFFD';
    }
    // The mask keeps the lead's payload bits: for C3 A9 the length is 2, C3 & 1F is 3, and (3 <<
    // 6) | 29 gives E9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(index + k);
        if ((next & 0xC0) != 0x80) {
            ++index;
            return U'\uFFFD';
        }
        code = (code << 6) | (next & 0x3F);
    }
    index += length;
    return code;
}

void TextLayout::BreakLines(Font& font, const std::vector<TextRun>& runs, float pixelSize,
                            float width) {
    // Starts with one empty line, so lines_.back() is valid and empty text still has the height of
    // one line.
    lines_.assign(1, {});
    float pen = 0.0f;
    char32_t previous = 0;
    for (int run = 0; run < static_cast<int>(runs.size()); ++run) {
        const std::string& text = runs[run].text;
        for (size_t i = 0; i < text.size();) {
            const char32_t c = NextCodepoint(text, i);
            if (c == U'\n') {
                lines_.emplace_back();
                pen = 0.0f;
                previous = 0;
                continue;
            }
            // The previous character carries over from run to run, so kerning also works across a
            // style change; only a newline resets it.
            const float kern = previous ? font.Kerning(previous, c) * pixelSize : 0.0f;
            const float advance = font.GetGlyph(c).advance * pixelSize;
            auto& line = lines_.back();
            line.push_back({c, run, pen + kern, advance});
            pen += kern + advance;
            previous = c;
            // A space may hang past the edge; the next visible character causes the break.
            if (pen <= width || c == U' ') continue;
            // Past the edge: move the words after the last space to a new line.
            auto space = std::find_if(line.rbegin(), line.rend(),
                                      [](const Character& ch) { return ch.codepoint == U' '; });
            // A word with no space before it on its line stays and overflows.
            if (space == line.rend()) continue;
            std::vector<Character> carried(space.base(), line.end());
            // The break space itself is dropped. With advances of 10 and a width of 35, "ab cd"
            // breaks at c: c moves from x 30 to 0 and pen from 40 to 10.
            line.erase(space.base() - 1, line.end());
            const float shift = carried.empty() ? 0.0f : carried.front().x;
            for (Character& ch : carried) ch.x -= shift;
            pen -= shift;
            lines_.push_back(std::move(carried));
        }
    }
}

void TextLayout::Build(Font& font, const std::vector<TextRun>& runs, float pixelSize,
                       const Vec2& box, Text::Alignment alignment) {
    glyphs.clear();
    underlines.clear();
    BreakLines(font, runs, pixelSize, box.x);

    const float lineHeight = font.lineHeight() * pixelSize;
    const float blockHeight = lineHeight * static_cast<float>(lines_.size());
    float top = box.y;
    // With y up, a block of 40 in a box of 100 has its top at 100 for upper, 70 for middle and 40
    // for lower.
    if (!IsUpper(alignment)) top = IsLower(alignment) ? blockHeight : (box.y + blockHeight) * 0.5f;
    extent = {0.0f, blockHeight};

    for (size_t l = 0; l < lines_.size(); ++l) {
        const auto& line = lines_[l];
        float width = 0.0f;
        for (const Character& ch : line) {
            // Trailing spaces don't count, so they can't push a centred or right-aligned line off
            // its place.
            if (ch.codepoint != U' ') width = std::max(width, ch.x + ch.advance);
        }
        extent.x = std::max(extent.x, width);
        const float left = IsLeft(alignment) ? 0.0f
                           : IsRight(alignment) ? box.x - width
                                                : (box.x - width) * 0.5f;
        const float baseline = top - font.ascent() * pixelSize - lineHeight * static_cast<float>(l);
        for (const Character& ch : line) {
            const Font::Glyph& g = font.GetGlyph(ch.codepoint);
            // Glyphs without a picture, such as a space, need no quad; their advance is already in
            // the positions.
            if (g.size.x > 0.0f) {
                const Vec2 quadTop{left + ch.x + g.offset.x * pixelSize,
                                   baseline - g.offset.y * pixelSize};
                glyphs.push_back({{quadTop.x, quadTop.y - g.size.y * pixelSize},
                                  {quadTop.x + g.size.x * pixelSize, quadTop.y},
                                  g.uvMin,
                                  g.uvMax,
                                  ch.run});
            }
        }
        // One underline under each stretch of an underlined run on this line.
        const float y = baseline - UnderlineDrop * pixelSize;
        // Stretches are split by run index, so an underlined run that wraps gets a line on each
        // row, and neighbouring runs keep their own.
        for (size_t i = 0; i < line.size();) {
            size_t end = i;
            while (end < line.size() && line[end].run == line[i].run) ++end;
            if (runs[line[i].run].underline) {
                const float from = left + line[i].x;
                const float to = left + line[end - 1].x + line[end - 1].advance;
                underlines.push_back({{from, y - UnderlineThickness * pixelSize}, {to, y}, line[i].run});
            }
            i = end;
        }
    }
}

}  // namespace engine
