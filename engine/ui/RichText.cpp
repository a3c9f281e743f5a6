/*
 * Splits marked-up text into runs of uniform colour, boldness and underline. Parse scans for tags,
 * and ApplyTag updates a Style holding what is currently open. Styled turns that state into run
 * attributes, and Append adds the text or joins it to the previous run. Tags that are not
 * recognised remain as visible text.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <string>

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgba;
};

// Packed as red, green, blue, alpha from the highest byte down. Names must be lower case, since
// ParseColor lowers its input before comparing.
constexpr NamedColor ColorNames[] = {
    {"aqua", 0x00ffffff},    {"black", 0x000000ff},     {"blue", 0x0000ffff},
    {"brown", 0xa52a2aff},   {"cyan", 0x00ffffff},      {"darkblue", 0x0000a0ff},
    {"fuchsia", 0xff00ffff}, {"green", 0x008000ff},     {"grey", 0x808080ff},
    {"gray", 0x808080ff},    {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff}, {"maroon", 0x800000ff},    {"navy", 0x000080ff},
    {"olive", 0x808000ff},   {"orange", 0xffa500ff},    {"purple", 0x800080ff},
    {"red", 0xff0000ff},     {"silver", 0xc0c0c0ff},    {"teal", 0x008080ff},
    {"white", 0xffffffff},   {"yellow", 0xffff00ff},
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Orange, 0xffa500ff, gives 1, 165/255 = 0.647, 0 and 1.
Color FromRgba(uint32_t rgba) {
    auto channel = [rgba](int shift) {
        return static_cast<float>((rgba >> shift) & 0xffu) / 255.0f;
    };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::optional<Color> ParseHex(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    // Checked up front because from_chars would accept a valid prefix and ignore the rest.
    if (!std::all_of(digits.begin(), digits.end(),
                     [](unsigned char c) { return std::isxdigit(c) != 0; })) {
        return std::nullopt;
    }
    uint32_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // Six digits carry no alpha, so they move up a byte and get full opacity: ff8000 becomes
    // 0xff8000ff.
    return FromRgba(digits.size() == 6 ? (value << 8) | 0xffu : value);
}

std::string_view Unquoted(std::string_view value) {
    // The length test keeps a lone quote character from matching itself as a pair.
    const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                        (value.front() == '"' || value.front() == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// What is open at the current point. Bold and underline are depths, not flags, so closing an inner
// nested tag leaves the outer one in force.
struct Style {
    std::vector<Color> colors;  // innermost last
    int bold = 0;
    int underline = 0;
};

bool Open(int& depth) {
    ++depth;
    return true;
}

bool Close(int& depth) {
    // A closing tag with nothing open is refused, so it stays in the text.
    if (depth == 0) return false;
    --depth;
    return true;
}

// Applies a tag (the text between '<' and '>'); false when it is not one, so it stays text.
bool ApplyTag(std::string_view tag, Style& style) {
    const std::string name = Lower(tag);
    if (name == "b") return Open(style.bold);
    if (name == "u") return Open(style.underline);
    if (name == "/b") return Close(style.bold);
    if (name == "/u") return Close(style.underline);
    if (name == "/color") {
        if (style.colors.empty()) return false;
        style.colors.pop_back();
        return true;
    }
    constexpr std::string_view colorTag = "color=";
    if (!name.starts_with(colorTag)) return false;
    // The value comes from the original tag; the offset fits because lowering keeps the length.
    const auto color = RichText::ParseColor(Unquoted(tag.substr(colorTag.size())));
    if (!color) return false;
    style.colors.push_back(*color);
    return true;
}

TextRun Styled(const Style& style, const Color& baseColor) {
    TextRun run;
    if (style.colors.empty()) {
        run.color = baseColor;
    } else {
        run.color = style.colors.back();
        // The tag replaces the base colour but keeps its fade: a tag alpha of 0.5 over a base
        // alpha of 0.5 gives 0.25.
        run.color.a *= baseColor.a;
    }
    run.bold = style.bold > 0;
    run.underline = style.underline > 0;
    return run;
}

void Append(std::vector<TextRun>& runs, std::string_view piece, TextRun style) {
    if (piece.empty()) return;
    TextRun* last = runs.empty() ? nullptr : &runs.back();
    // Joining equal neighbours mends the split that Parse makes before a rejected tag, and tags
    // that change nothing add no run.
    if (last && last->color == style.color && last->bold == style.bold &&
        last->underline == style.underline) {
        last->text += piece;
        return;
    }
    style.text = piece;
    runs.push_back(std::move(style));
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (value.starts_with('#')) return ParseHex(value.substr(1));
    const std::string name = Lower(value);
    for (const NamedColor& named : ColorNames) {
        if (named.name == name) return FromRgba(named.rgba);
    }
    return std::nullopt;
}

std::vector<TextRun> RichText::Parse(std::string_view text, const Color& baseColor) {
    std::vector<TextRun> runs;
    Style style;
    size_t plainStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        // A '<' with no '>' after it is plain text.
        const size_t close = text[i] == '<' ? text.find('>', i + 1) : std::string_view::npos;
        if (close != std::string_view::npos) {
            // Text before the tag must be added before ApplyTag changes the style.
            Append(runs, text.substr(plainStart, i - plainStart), Styled(style, baseColor));
            // If the tag is refused, the pending text now starts at its '<'. For "a<x>b", "a" is
            // added first, then "<x>b" joins it in one run.
            plainStart = i;
            if (ApplyTag(text.substr(i + 1, close - i - 1), style)) {
                i = plainStart = close + 1;
                continue;
            }
        }
        // Moving one character, not past the '>', lets a real tag inside be found: in "1 < 2
        // <b>x</b>" the first '<' fails, but <b> still works.
        ++i;
    }
    // Adds what follows the last tag. Tags left open simply run to the end, and empty input gives
    // no runs.
    Append(runs, text.substr(plainStart), Styled(style, baseColor));
    return runs;
}

}  // namespace engine
