#pragma once
// Texture2D: an RGBA8 image that always keeps its pixels on the CPU, so it is always readable.
//
// Pixels are stored row by row from the bottom row up ((0, 0) is the bottom-left corner), the
// order GetPixels and SetPixels use and the order a GPU upload takes. Writes change the CPU
// copy only; Apply() bumps `revision`, and a renderer uploads whenever the revision it last
// uploaded differs. Share a texture as a std::shared_ptr<Texture2D>.
#include <cstdint>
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

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    // Also decides what GetPixel returns for coordinates outside the image.
    WrapMode wrapMode = WrapMode::Repeat;

    // A size below 1 is logged and made 1. The pixels start transparent black.
    Texture2D(int width, int height, std::string name = "");

    int width() const { return width_; }
    int height() const { return height_; }
    uint64_t revision() const { return revision_; }
    // Unique for the life of the process, so a renderer's caches never mistake a new one for
    // an old one that lived at the same address.
    uint64_t id() const { return id_; }
    // The raw pixels, for uploads.
    const std::vector<Color32>& pixels() const { return pixels_; }

    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    // Writes outside the image are ignored.
    void SetPixel(int x, int y, const Color& color);
    void SetPixel32(int x, int y, Color32 color);

    std::vector<Color> GetPixels() const;
    std::vector<Color32> GetPixels32() const { return pixels_; }
    // The array must hold exactly width x height entries; otherwise it is logged and ignored.
    void SetPixels(std::span<const Color> colors);
    void SetPixels32(std::span<const Color32> colors);

    // Marks the pixels for upload.
    void Apply() { ++revision_; }

private:
    int Index(int x, int y) const;
    bool Contains(int x, int y) const;
    bool CheckSize(size_t count) const;

    int width_;
    int height_;
    std::vector<Color32> pixels_;
    uint64_t revision_ = 0;
    uint64_t id_ = NextAssetId();
};

}  // namespace engine
