#pragma once
// Font: a TrueType face baked into a signed-distance-field atlas, so one atlas draws crisp text
// at every size (the renderer samples the distance and cuts at the edge value; bold text cuts a
// little further out).
//
// Load() bakes printable ASCII up front; any other character is baked the first time it is
// asked for (the atlas's revision then moves on so the renderer uploads it again). A character
// the face lacks draws as the face's missing-glyph box.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"

struct stbtt_fontinfo;

namespace engine {

class Font {
public:
    struct Glyph {
        Vec2 uvMin{0.0f}, uvMax{0.0f};  // in the atlas, y down
        Vec2 offset{0.0f};              // top-left of the quad from the pen, in em units, y down
        Vec2 size{0.0f};                // quad size in em units
        float advance = 0.0f;           // in em units
    };

    // The face's file, or nullptr with one line in `error`.
    static std::unique_ptr<Font> Load(const std::string& path, std::string& error);
    // DejaVu Sans from the system's fonts, or a copy beside the program.
    static std::string DefaultFontFile();
    ~Font();

    const Glyph& GetGlyph(char32_t codepoint);
    float Kerning(char32_t left, char32_t right) const;  // em units

    // Vertical metrics in em units (1 em = the font size).
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }

    int atlasSize() const { return atlasSize_; }
    // A texel well inside the atlas's solid corner: lines and boxes drawn with it are filled.
    Vec2 solidUv() const { return Vec2(SolidCorner * 0.5f) / float(atlasSize_); }
    const std::vector<uint8_t>& atlas() const { return atlas_; }  // one byte a texel, row 0 on top
    int revision() const { return revision_; }
    // The distance value of the glyph edge, and texels of distance per unit of that value.
    static constexpr uint8_t EdgeValue = 128;
    static constexpr int Padding = 5;
    static constexpr float BakePixels = 40.0f;  // pixels per em in the atlas
    static constexpr int SolidCorner = 4;        // texels of the solid block at (0, 0)

private:
    Font() = default;
    void Bake(const std::vector<char32_t>& codepoints);
    bool Place(int width, int height, int& x, int& y);

    std::vector<uint8_t> fileData_;
    std::unique_ptr<stbtt_fontinfo> info_;
    float scale_ = 1.0f;  // font units to atlas pixels
    float ascent_ = 0.8f, descent_ = -0.2f, lineGap_ = 0.0f;
    int atlasSize_ = 1024;
    std::vector<uint8_t> atlas_;
    int revision_ = 0;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
