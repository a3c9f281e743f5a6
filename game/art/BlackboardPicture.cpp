/*
 * Paints the board in layers on one Picture: solid ground, old haze, writing, then drawings. Make
 * turns that into a texture, which Grain roughens pixel by pixel before Apply is called. Positions
 * are in picture pixels with y running up, and glyphs reach Picture::Fill as distances that are
 * negative inside. The only irregularity comes from Hash, which depends on nothing but its
 * arguments, so repeated calls place the same marks.
 */
#include "game/art/BlackboardPicture.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "game/art/Palette.h"
#include "game/art/Picture.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;

// A repeatable value in [0, 1) for a pixel.
float Hash(int x, int y) {
    // The casts to unsigned make the multiplications wrap; in signed arithmetic the overflow would
    // be undefined. Only 16 bits are kept, so the largest result is 65535/65536, just below 1.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65536.0f;
}

// The atlas's distance at a texel point, bilinear, in texels (positive inside the glyph).
float AtlasDistance(const engine::Font& font, Vec2 texel) {
    const int size = font.atlasSize();
    // Clamping repeats the border texel, because the four samples can step one past the atlas on
    // either side.
    const auto at = [&](int x, int y) {
        x = std::clamp(x, 0, size - 1);
        y = std::clamp(y, 0, size - 1);
        return static_cast<float>(font.atlas()[static_cast<size_t>(y) * size + x]);
    };
    // Texel centres lie at half coordinates: 10.5 gives fx 10 and tx 0, which is texel 10 alone.
    // Near the border 0.2 gives -0.3, and floor makes that -1 with tx 0.7, where a plain cast
    // would give 0 and a negative weight.
    const float fx = texel.x - 0.5f, fy = texel.y - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    const float top = at(x0, y0) * (1 - tx) + at(x0 + 1, y0) * tx;
    const float bottom = at(x0, y0 + 1) * (1 - tx) + at(x0 + 1, y0 + 1) * tx;
    const float value = top * (1 - ty) + bottom * ty;
    // The stored value is EdgeValue on the outline and falls to 0 at Padding texels outside it, so
    // a value of 0 comes back as -Padding.
    constexpr float valuePerTexel = engine::Font::EdgeValue / float(engine::Font::Padding);
    return (value - engine::Font::EdgeValue) / valuePerTexel;
}

// Writes `line` with its baseline starting at `pen`, `size` pixels to the em.
void Write(Picture& picture, engine::Font& font, std::string_view line, Vec2 pen, float size,
           const Color& color) {
    const float atlas = static_cast<float>(font.atlasSize());
    const float pixelsPerTexel = size / engine::Font::BakePixels;
    char32_t previous = 0;
    for (const char c : line) {
        // Each byte is one character, so the text must stay within single-byte codes. Going
        // through unsigned char keeps a byte above 127 from turning into a huge code where char is
        // signed.
        const char32_t code = static_cast<unsigned char>(c);
        // Kerning moves the pen before the glyph is placed; the first character has no predecessor
        // and skips it.
        if (previous) pen.x += font.Kerning(previous, code) * size;
        const engine::Font::Glyph& glyph = font.GetGlyph(code);
        // The quad in picture pixels, y up: offset is from the pen, y down.
        const Vec2 topLeft{pen.x + glyph.offset.x * size, pen.y - glyph.offset.y * size};
        const Vec2 extent = glyph.size * size;
        // A glyph without area, such as a space, would divide by zero below. It draws nothing but
        // still advances the pen.
        if (extent.x > 0 && extent.y > 0) {
            const Vec2 uvMin = glyph.uvMin * atlas, uvSpan = (glyph.uvMax - glyph.uvMin) * atlas;
            picture.Fill(
                Vec2{topLeft.x, topLeft.y - extent.y}, Vec2{topLeft.x + extent.x, topLeft.y},
                [&](Vec2 p) {
                    // Runs from 0 to 1 from the quad's top left corner, with y flipped to go down
                    // the atlas: a top of 100, a height of 40 and p.y 90 give 0.25.
                    const Vec2 along{(p.x - topLeft.x) / extent.x, (topLeft.y - p.y) / extent.y};
                    // Negated because Fill wants negative inside, and scaled from texels to
                    // picture pixels.
                    return -AtlasDistance(font, uvMin + along * uvSpan) * pixelsPerTexel;
                },
                color);
        }
        pen.x += glyph.advance * size;
        previous = code;
    }
}

// Chalk is never solid: each pixel keeps only part of what was written over it.
void Grain(engine::Texture2D& board) {
    const Color ground = Palette::chalkboard;
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            const Color pixel = board.GetPixel(x, y);
            // Between 0.55 and 1 of the chalk stays. Bare ground mixes with itself, so only marks
            // and haze become speckled.
            const float keep = 0.55f + 0.45f * Hash(x, y);
            const engine::Vec3 kept = glm::mix(engine::Vec3(ground), engine::Vec3(pixel), keep);
            board.SetPixel(x, y, Color{kept, 1.0f});
        }
    }
}

void Drawings(Picture& picture, const Color& chalk) {
    // A sun with its rays, over the science corner.
    const Vec2 sun{880, 380};
    picture.Ring(sun, 42, 5, chalk);
    for (int i = 0; i < 8; ++i) {
        // The step is an eighth of a turn, 45 degrees, so eight rays close the circle.
        const float a = static_cast<float>(i) * 0.785398f;
        const Vec2 d{std::cos(a), std::sin(a)};
        picture.Line(sun + d * 56.0f, sun + d * 78.0f, 5, chalk);
    }
    // A right triangle with its sides.
    const std::array<Vec2, 4> triangle{Vec2{790, 110}, Vec2{960, 110}, Vec2{790, 250},
                                       Vec2{790, 110}};
    // The first corner is repeated as the last point, which draws the third side.
    picture.Polyline(triangle, 5, chalk);
    picture.StrokeRoundedRect(Vec2{802, 122}, Vec2{12, 12}, 0, 3, chalk);
    // Underlines, quickly drawn.
    picture.Line(Vec2{60, 408}, Vec2{560, 402}, 5, chalk);
}

}  // namespace

std::shared_ptr<engine::Texture2D> BlackboardPicture::Make() {
    Picture picture(width, height);
    picture.FillRoundedRect(Vec2{width / 2.0f, height / 2.0f}, Vec2{width / 2.0f, height / 2.0f},
                            0, Palette::chalkboard);
    // Old chalk rubbed in: the board is never quite clean.
    const Color haze{Palette::chalk.r, Palette::chalk.g, Palette::chalk.b, 0.07f};
    // Centres step 115 pixels from x 60 to 980, less than the 150 radius, so neighbouring wipes
    // overlap and build up.
    for (int i = 0; i < 9; ++i) {
        const Vec2 centre{60.0f + 115.0f * i, 140.0f + 220.0f * Hash(i, 7)};
        picture.FillEllipse(centre, Vec2{150, 70 + 60 * Hash(7, i)}, haze);
    }
    const Color chalk = Palette::chalk;
    const Color yellow{0.98f, 0.90f, 0.55f, 1.0f};
    std::string error;
    if (const auto font = engine::Font::Load(engine::Font::DefaultFontFile(), error)) {
        Write(picture, *font, "Monday", Vec2{820, 470}, 34, chalk);
        Write(picture, *font, "Good morning, class!", Vec2{60, 420}, 64, yellow);
        Write(picture, *font, "Fractions:  1/2 + 1/4 = 3/4", Vec2{60, 330}, 50, chalk);
        Write(picture, *font, "Spelling:  because, friend", Vec2{60, 250}, 50, chalk);
        Write(picture, *font, "Capital of France = Paris", Vec2{60, 170}, 50, chalk);
        Write(picture, *font, "Homework: page 42", Vec2{60, 70}, 44, yellow);
    } else {
        engine::Log::Warning("BlackboardPicture: no font, so the board has drawings only: " +
                             error);
    }
    Drawings(picture, chalk);
    auto board = picture.ToTexture("Chalk Board");
    // Comes after the drawings so that they are grained too, and before Apply so that its SetPixel
    // changes are included.
    Grain(*board);
    board->Apply();
    return board;
}

}  // namespace game
