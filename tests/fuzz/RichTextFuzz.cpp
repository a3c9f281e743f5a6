// Arbitrary bytes as a Text's rich-text markup: parsed into runs, then laid out in the game's
// font. The runs must keep the promises RichText makes (none empty, neighbours of different
// styles, no more text than was given) and the layout must place only what the runs hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

engine::Font& GameFont() {
    static const std::unique_ptr<engine::Font> font = [] {
        // Random characters soon fill the glyph atlas, which says so on each one.
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        std::string error;
        auto loaded = engine::Font::Load(engine::Font::DefaultFontFile(), error);
        Require(loaded != nullptr);
        return loaded;
    }();
    return *font;
}

bool SameStyle(const engine::TextRun& a, const engine::TextRun& b) {
    return a.color == b.color && a.bold == b.bold && a.underline == b.underline;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::Color base{0.2f, 0.3f, 0.4f, 0.5f};
    const auto runs = engine::RichText::Parse(text, base);
    size_t length = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        Require(!runs[i].text.empty());
        Require(runs[i].color.a <= base.a);
        if (i > 0) Require(!SameStyle(runs[i - 1], runs[i]));
        length += runs[i].text.size();
    }
    Require(length <= text.size());
    if (text.find('<') == std::string_view::npos) Require(length == text.size());

    engine::TextLayout layout;
    const float width = static_cast<float>(size % 97) * 8.0f;
    layout.Build(GameFont(), runs, 24.0f, {width, 200.0f}, engine::Text::Alignment::MiddleCenter);
    for (const auto& glyph : layout.glyphs) Require(glyph.run >= 0 && size_t(glyph.run) < runs.size());
    for (const auto& line : layout.underlines) Require(line.run >= 0 && size_t(line.run) < runs.size());
    return 0;
}
