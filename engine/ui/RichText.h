#pragma once
// RichText: turns text with style tags into runs.
//
// Tags: <b>...</b> bold, <u>...</u> underline, <color=VALUE>...</color> where VALUE is #RRGGBB,
// #RRGGBBAA or a colour name (aqua, black, blue, brown, cyan, darkblue, fuchsia, green, grey or
// gray, lightblue, lime, magenta, maroon, navy, olive, orange, purple, red, silver, teal, white,
// yellow, with the usual web values; green is #008000, lime #00FF00), optionally in quotes.
// Tag names and colour names are read in any case. Tags nest; a closing tag ends the innermost
// open tag of its kind; a tag still open at the end runs to the end. Anything else between
// '<' and '>' (an unknown tag, a bad colour, a closing tag with nothing open) is plain text.
// A tagged colour's alpha is multiplied by the base colour's alpha, so fading a text fades all
// of it.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/TextRun.h"

namespace engine {

class RichText {
public:
    // Runs in order, neighbours of the same style merged, none empty.
    static std::vector<TextRun> Parse(std::string_view text, const Color& baseColor);
    // A colour as the color tag reads it, or empty when it is not one.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
