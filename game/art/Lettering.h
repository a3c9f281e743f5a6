#pragma once
// Lettering: lines of writing painted into pictures from the font's distance field, for the
// chalk on the boards and the signs on the doors. Each glyph is handed over as its box in
// picture pixels (y up) and its distance to the letter's edge, so the painter decides how the
// ink looks (chalk roughens it, a sign paints it clean).
//
//   Lettering letters(Lettering::SharedFont().get());
//   letters.Write("Classroom 1", {40, 60}, 72, [&](Vec2 low, Vec2 high, auto distance) {
//       picture.Fill(low, high, distance, Palette::ink);
//   });
#include <algorithm>
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Font.h"

namespace game {

class Lettering {
public:
    using Vec2 = engine::Vec2;

    explicit Lettering(engine::Font* font) : font_(font) {}

    // The printable-ASCII font shared by whatever paints at the same time; let go once no
    // picture is being painted (the pictures are made at start-up). Null, with a warning
    // logged, when the font cannot be loaded.
    static std::shared_ptr<engine::Font> SharedFont();

    // One line whose baseline starts at `pen`, `size` pixels to the em: `paint(low, high,
    // distance)` for each glyph, `distance(p)` in picture pixels (negative inside).
    template <typename Paint>
    void Write(const std::string& text, Vec2 pen, float size, Paint paint) const {
        if (!font_) return;
        for (size_t i = 0; i < text.size(); ++i) {
            const char32_t c = static_cast<unsigned char>(text[i]);
            const engine::Font::Glyph& glyph = font_->GetGlyph(c);
            PaintGlyph(glyph, pen, size, paint);
            pen.x += glyph.advance * size;
            if (i + 1 < text.size()) {
                pen.x += font_->Kerning(c, static_cast<unsigned char>(text[i + 1])) * size;
            }
        }
    }
    // The line's width at `size` pixels to the em.
    float Measure(const std::string& text, float size) const;

private:
    template <typename Paint>
    void PaintGlyph(const engine::Font::Glyph& glyph, const Vec2& pen, float size, Paint& paint) const {
        if (glyph.size.x <= 0.0f || glyph.size.y <= 0.0f) return;
        // The glyph's box in picture pixels (y up); the atlas runs y down.
        const Vec2 topLeft{pen.x + glyph.offset.x * size, pen.y - glyph.offset.y * size};
        const Vec2 extent = glyph.size * size;
        const Vec2 low{topLeft.x, topLeft.y - extent.y};
        const Vec2 high{topLeft.x + extent.x, topLeft.y};
        const float scale = size / engine::Font::BakePixels;
        const int atlas = font_->atlasSize();
        const auto& texels = font_->atlas();
        paint(low, high, [&](const Vec2& p) {
            const Vec2 f{(p.x - low.x) / extent.x, (high.y - p.y) / extent.y};
            const Vec2 uv = glyph.uvMin + (glyph.uvMax - glyph.uvMin) * glm::clamp(f, 0.0f, 1.0f);
            const int x = std::clamp(static_cast<int>(uv.x * atlas), 0, atlas - 1);
            const int y = std::clamp(static_cast<int>(uv.y * atlas), 0, atlas - 1);
            const float value = texels[static_cast<size_t>(y) * atlas + x];
            // Atlas distance units to atlas texels, then to picture pixels.
            const float outside = (engine::Font::EdgeValue - value) * engine::Font::Padding /
                                  float(engine::Font::EdgeValue);
            return outside * scale;
        });
    }

    engine::Font* font_;
};

}  // namespace game
