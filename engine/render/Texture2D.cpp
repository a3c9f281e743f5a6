/*
 * Holds an image's CPU pixels, which may be let go and painted again, along with a short ring of
 * changed blocks. Reads pass through Held, which repaints missing pixels from the source. Writes
 * drop the source, since painting again would lose them. Writing alone announces nothing: Apply
 * must follow, giving the change a revision number, and ChangedSince joins the remembered blocks
 * for a reader that has fallen behind.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A side of at least 1 also keeps the remainder in Wrap from dividing by zero.
int CheckedSide(int side, const std::string& name) {
    if (side >= 1) return side;
    Log::Error("Texture '" + name + "' cannot have a side of " + std::to_string(side) +
               " pixels; using 1");
    return 1;
}

int Wrap(int coordinate, int size, Texture2D::WrapMode mode) {
    if (mode == Texture2D::WrapMode::Clamp) return std::clamp(coordinate, 0, size - 1);
    // The remainder takes the sign of the coordinate: with a size of 4, -1 gives -1 and becomes 3.
    const int wrapped = coordinate % size;
    return wrapped < 0 ? wrapped + size : wrapped;
}

}  // namespace

// Members are built in the order the class declares them: `name` before the sides that log it, and
// the sides before the pixels they size.
Texture2D::Texture2D(int width, int height, std::string textureName)
    : name(std::move(textureName)),
      width_(CheckedSide(width, name)),
      height_(CheckedSide(height, name)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

const std::vector<Color32>& Texture2D::Held() const {
    if (!pixels_.empty() || !source_) return pixels_;
    pixels_ = source_();
    const size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    if (pixels_.size() != count) {
        Log::Error("Texture '" + name + "' was painted again with " +
                   std::to_string(pixels_.size()) + " pixels instead of " +
                   std::to_string(count) + "; left transparent");
        // Restores the expected count, so indices from Index stay within the array.
        pixels_.assign(count, Color32{0, 0, 0, 0});
    }
    return pixels_;
}

std::vector<Color32>& Texture2D::Writable() {
    // Must come before the source is dropped, or released pixels could not be painted back and the
    // write would index an empty array.
    Held();
    source_ = nullptr;
    return pixels_;
}

void Texture2D::ReleasePixels() const {
    // Without a source nothing could bring the pixels back, so they stay.
    if (!source_) return;
    pixels_.clear();
    // clear() alone keeps the capacity; this asks for the memory itself to be given back.
    pixels_.shrink_to_fit();
}

int Texture2D::Index(int x, int y) const {
    // In a 4x2 image set to Repeat, (-1, 1) becomes column 3 of row 1: 1 * 4 + 3 = 7.
    return Wrap(y, height_, wrapMode) * width_ + Wrap(x, width_, wrapMode);
}

bool Texture2D::Contains(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_;
}

Color Texture2D::GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }

Color32 Texture2D::GetPixel32(int x, int y) const {
    return Held()[static_cast<size_t>(Index(x, y))];
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    SetPixel32(x, y, Color32::From(color));
}

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    // Tested before Index, which would otherwise wrap or clamp an outside write onto a pixel
    // inside.
    if (Contains(x, y)) Writable()[static_cast<size_t>(Index(x, y))] = color;
}

std::vector<Color> Texture2D::GetPixels() const {
    const std::vector<Color32>& pixels = Held();
    std::vector<Color> colors(pixels.size());
    std::transform(pixels.begin(), pixels.end(), colors.begin(),
                   [](Color32 pixel) { return pixel.ToColor(); });
    return colors;
}

bool Texture2D::CheckSize(size_t count) const {
    if (count == static_cast<size_t>(width_) * static_cast<size_t>(height_)) return true;
    Log::Error("Texture '" + name + "' is " + std::to_string(width_) + "x" +
               std::to_string(height_) + " but was given " + std::to_string(count) +
               " pixels; nothing written");
    return false;
}

void Texture2D::SetPixels(std::span<const Color> colors) {
    if (!CheckSize(colors.size())) return;
    std::transform(colors.begin(), colors.end(), Writable().begin(), Color32::From);
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
    if (!CheckSize(colors.size())) return;
    std::copy(colors.begin(), colors.end(), Writable().begin());
}

void Texture2D::SetPixels32(std::vector<Color32>&& colors) {
    if (!CheckSize(colors.size())) return;
    // The whole image is replaced, so released pixels are not painted again first, as Writable
    // would do.
    source_ = nullptr;
    pixels_ = std::move(colors);
}

void Texture2D::Fill(Color32 color) {
    std::vector<Color32>& pixels = Writable();
    std::fill(pixels.begin(), pixels.end(), color);
}

void Texture2D::Apply() { Apply(whole()); }

void Texture2D::Apply(const Region& changed) {
    // A block wholly outside ends with a width or height of 0 or less. It still takes a revision,
    // and ChangedSince skips it as empty.
    const int left = std::max(changed.x, 0), bottom = std::max(changed.y, 0);
    const int right = std::min(changed.x + changed.width, width_);
    const int top = std::min(changed.y + changed.height, height_);
    ++revision_;
    changes_[revision_ % rememberedRevisions] = {left, bottom, right - left, top - bottom};
}

Texture2D::Region Texture2D::ChangedSince(uint64_t revision) const {
    if (revision >= revision_) return {};
    // Each revision overwrites the slot of the one 16 before it. At revision 20, a reader at 4
    // needs 5 to 20, all still held; a reader at 3 also needs 4, which is gone.
    if (revision_ - revision > rememberedRevisions) return whole();
    // Starts inside out so the first block sets every edge. Blocks {0, 0, 2, 2} and {6, 6, 2, 2}
    // join to {0, 0, 8, 8}, taking in the pixels between.
    int left = width_, bottom = height_, right = 0, top = 0;
    for (uint64_t r = revision + 1; r <= revision_; ++r) {
        const Region& block = changes_[r % rememberedRevisions];
        if (block.empty()) continue;
        left = std::min(left, block.x);
        bottom = std::min(bottom, block.y);
        right = std::max(right, block.x + block.width);
        top = std::max(top, block.y + block.height);
    }
    if (right <= left || top <= bottom) return {};
    return {left, bottom, right - left, top - bottom};
}

}  // namespace engine
