#pragma once
// Texture2D: an RGBA8 image whose pixels are always readable on the CPU.
//
// A texture given a Source (what paints its pixels, the same every time) may let its CPU copy
// go once a renderer holds it (ReleasePixels), and paints it again when it is next read or
// uploaded: a new renderer after a lost graphics context uploads it as before. Any write
// forgets the source, so a texture that changes always keeps its pixels.
//
// Pixels are stored row by row from the bottom row up ((0, 0) is the bottom-left corner), the
// order GetPixels and SetPixels use and the order a GPU upload takes. Writes change the CPU
// copy only; Apply() bumps `revision`, and a renderer uploads whenever the revision it last
// uploaded differs. Apply(region) says only that block changed, so a renderer that is a few
// revisions behind can upload just the blocks since (ChangedSince) instead of the whole image;
// a texture painted a little every frame stays cheap. Share a texture as a
// std::shared_ptr<Texture2D>.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/render/AssetId.h"

namespace engine {

class Texture2D {
public:
    enum class FilterMode { Point, Bilinear };
    enum class WrapMode { Repeat, Clamp };
    // A block of pixels: columns [x, x + width), rows [y, y + height).
    struct Region {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        bool empty() const { return width <= 0 || height <= 0; }
        friend bool operator==(const Region&, const Region&) = default;
    };

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    // Also decides what GetPixel returns for coordinates outside the image.
    WrapMode wrapMode = WrapMode::Repeat;
    // Smaller copies for distant, slanted views; rebuilt on every upload, so a texture
    // rewritten often is cheaper without.
    bool mipmaps = true;
    // Every pixel is white but for its alpha (a font's distance field): a renderer may keep the
    // alpha alone, a quarter of the memory, and read it back as white with that alpha.
    bool alphaOnly = false;

    // A size below 1 is logged and made 1. The pixels start transparent black.
    Texture2D(int width, int height, std::string name = "");

    int width() const { return width_; }
    int height() const { return height_; }
    uint64_t revision() const { return revision_; }
    // Unique for the life of the process, so a renderer's caches never mistake a new one for
    // an old one that lived at the same address.
    uint64_t id() const { return id_; }
    // The raw pixels, for uploads.
    const std::vector<Color32>& pixels() const { return Held(); }

    using Source = std::function<std::vector<Color32>()>;
    void SetSource(Source source) { source_ = std::move(source); }
    bool repaintable() const { return static_cast<bool>(source_); }
    // Lets the CPU copy go when the source can paint it again; reads are unchanged by it.
    void ReleasePixels() const;
    bool holdsPixels() const { return !pixels_.empty(); }

    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    // Writes outside the image are ignored.
    void SetPixel(int x, int y, const Color& color);
    void SetPixel32(int x, int y, Color32 color);

    std::vector<Color> GetPixels() const;
    std::vector<Color32> GetPixels32() const { return Held(); }
    // The array must hold exactly width x height entries; otherwise it is logged and ignored.
    void SetPixels(std::span<const Color> colors);
    void SetPixels32(std::span<const Color32> colors);
    // The same, taking the array over instead of copying it.
    void SetPixels32(std::vector<Color32>&& colors);
    // Every pixel set to `color`.
    void Fill(Color32 color);

    // Marks every pixel for upload.
    void Apply();
    // Marks only `changed` (clipped to the image) for upload.
    void Apply(const Region& changed);
    // The smallest block holding every pixel marked after `revision`: empty when nothing was,
    // the whole image when that lies further back than the texture remembers.
    Region ChangedSince(uint64_t revision) const;

private:
    // The pixels, painted again first if they were let go.
    const std::vector<Color32>& Held() const;
    // For a write: the pixels held, and the source forgotten.
    std::vector<Color32>& Writable();
    int Index(int x, int y) const;
    bool Contains(int x, int y) const;
    bool CheckSize(size_t count) const;

    int width_;
    int height_;
    // Empty only while let go; repainting is not a change anyone sees.
    mutable std::vector<Color32> pixels_;
    Source source_;
    Region whole() const { return {0, 0, width_, height_}; }

    uint64_t revision_ = 0;
    uint64_t id_ = NextAssetId();
    // The region of each of the last few revisions, by revision modulo the length.
    static constexpr size_t rememberedRevisions = 16;
    std::array<Region, rememberedRevisions> changes_{};
};

}  // namespace engine
