/*
 * Loads a TrueType face and keeps one square atlas of signed distance field glyphs, packed left to
 * right in rows. Load bakes the printable ASCII characters at once; GetGlyph bakes others when
 * first asked for, so it can change the atlas. Bake computes the fields, in parallel for larger
 * sets, then places and copies them on the calling thread. Measures are stored in ems, so they
 * scale to whatever size the text is drawn at.
 */
#include "engine/render/Font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/core/Log.h"

namespace engine {
namespace {

// One character's field, held until the calling thread copies it into the atlas. pixels comes from
// stb_truetype and is freed in Bake; it is null when the character has no shape, such as a space.
struct BakedBitmap {
    char32_t codepoint = 0;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0, xOffset = 0, yOffset = 0;
};

}  // namespace

std::string Font::DefaultFontFile() {
    namespace fs = std::filesystem;
    const fs::path candidates[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        fs::path("fonts") / "DejaVuSans.ttf",
    };
    for (const fs::path& candidate : candidates) {
        if (fs::exists(candidate)) return candidate.string();
    }
    // With no candidate there, the first path is returned anyway, and Load then reports it as
    // unreadable.
    return candidates[0].string();
}

std::unique_ptr<Font> Font::Load(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the font " + path + " (install fonts-dejavu-core)";
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    // stbtt_fontinfo points into these bytes rather than copying them, so they must stay unchanged
    // as long as info_ is used.
    font->fileData_.assign(std::istreambuf_iterator<char>(file), {});
    font->info_ = std::make_unique<stbtt_fontinfo>();
    if (!stbtt_InitFont(font->info_.get(), font->fileData_.data(),
                        stbtt_GetFontOffsetForIndex(font->fileData_.data(), 0))) {
        error = "the font " + path + " is not a TrueType face";
        return nullptr;
    }
    font->scale_ = stbtt_ScaleForMappingEmToPixels(font->info_.get(), BakePixels);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(font->info_.get(), &ascent, &descent, &lineGap);
    // Font units to ems: at 2048 units an em, an ascent of 1024 becomes 0.5.
    const float toEm = font->scale_ / BakePixels;
    font->ascent_ = ascent * toEm;
    font->descent_ = descent * toEm;
    font->lineGap_ = lineGap * toEm;
    font->atlas_.assign(static_cast<size_t>(font->atlasSize_) * font->atlasSize_, 0);
    for (int y = 0; y < SolidCorner; ++y) {
        std::fill_n(font->atlas_.begin() + y * font->atlasSize_, SolidCorner, uint8_t{255});
    }
    // The first shelf starts beside the solid corner and already counts as taller than it, so
    // glyphs do not overwrite it.
    font->shelfX_ = SolidCorner + 1;
    font->shelfHeight_ = SolidCorner + 1;

    std::vector<char32_t> ascii;
    for (char32_t c = 32; c < 127; ++c) ascii.push_back(c);
    font->Bake(ascii);
    return font;
}

Font::~Font() = default;

const Font::Glyph& Font::GetGlyph(char32_t codepoint) {
    auto found = glyphs_.find(codepoint);
    if (found != glyphs_.end()) return found->second;
    Bake({codepoint});
    // Bake stores an entry even when the character had no shape or no room, so it is not tried
    // again.
    return glyphs_[codepoint];
}

float Font::Kerning(char32_t left, char32_t right) const {
    return stbtt_GetCodepointKernAdvance(info_.get(), static_cast<int>(left),
                                         static_cast<int>(right)) *
           scale_ / BakePixels;
}

bool Font::Place(int width, int height, int& x, int& y) {
    if (shelfX_ + width > atlasSize_) {
        shelfX_ = 0;
        shelfY_ += shelfHeight_;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height > atlasSize_) return false;
    x = shelfX_;
    y = shelfY_;
    // One texel is left empty between glyphs, so linear filtering at an edge does not pick up a
    // neighbour.
    shelfX_ += width + 1;
    shelfHeight_ = std::max(shelfHeight_, height + 1);
    return true;
}

void Font::Bake(const std::vector<char32_t>& codepoints) {
    // Distance fields are slow to compute: share the work among the cores.
    std::vector<BakedBitmap> bitmaps(codepoints.size());
    const unsigned workers =
        codepoints.size() < 8 ? 1 : std::clamp<unsigned>(std::thread::hardware_concurrency(), 1, 8);
    auto bakeShare = [&](unsigned worker) {
        // Worker 1 of 4 takes 1, 5, 9 and so on. Each writes only its own slots and the vector
        // keeps its size, so no lock is needed.
        for (size_t i = worker; i < codepoints.size(); i += workers) {
            BakedBitmap& b = bitmaps[i];
            b.codepoint = codepoints[i];
            // The field is EdgeValue on the outline and falls to 0 at Padding texels outside it.
            b.pixels = stbtt_GetCodepointSDF(info_.get(), scale_, static_cast<int>(b.codepoint),
                                             Padding, EdgeValue, EdgeValue / float(Padding),
                                             &b.width, &b.height, &b.xOffset, &b.yOffset);
        }
    };
    std::vector<std::thread> threads;
    for (unsigned w = 1; w < workers; ++w) threads.emplace_back(bakeShare, w);
    bakeShare(0);
    for (std::thread& t : threads) t.join();

    const float toEm = 1.0f / BakePixels;
    for (BakedBitmap& b : bitmaps) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(info_.get(), static_cast<int>(b.codepoint), &advance, &bearing);
        Glyph glyph;
        glyph.advance = advance * scale_ * toEm;
        int x = 0, y = 0;
        if (b.pixels && Place(b.width, b.height, x, y)) {
            for (int row = 0; row < b.height; ++row) {
                std::copy_n(b.pixels + row * b.width, b.width,
                            atlas_.begin() + (static_cast<size_t>(y + row) * atlasSize_ + x));
            }
            glyph.uvMin = Vec2(x, y) / float(atlasSize_);
            glyph.uvMax = Vec2(x + b.width, y + b.height) / float(atlasSize_);
            glyph.offset = Vec2(b.xOffset, b.yOffset) * toEm;
            glyph.size = Vec2(b.width, b.height) * toEm;
        } else if (b.pixels) {
            Log::Warning("The glyph atlas is full; a character will not show");
        }
        stbtt_FreeSDF(b.pixels, nullptr);
        glyphs_[b.codepoint] = glyph;
    }
    ++revision_;
}

}  // namespace engine
