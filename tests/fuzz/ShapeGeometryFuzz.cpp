// Arbitrary bytes as the strokes of one answer box, through the stroke recogniser and each of
// its geometric tests. The bytes are read as a list of strokes: a point count (0..255), then
// that many points of two coordinates; a coordinate is one signed byte, or 0x7f followed by a
// raw float, so NaN, infinities, huge and tiny values all reach the tests. Input that ends
// early ends the stroke it is in.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "game/worksheet/ShapeGeometry.h"

namespace {

using game::Stroke;

constexpr uint8_t RawFloat = 0x7f;

class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool done() const { return at_ >= size_; }
    std::optional<uint8_t> Byte() {
        if (done()) return std::nullopt;
        return data_[at_++];
    }
    std::optional<float> Coordinate() {
        const auto tag = Byte();
        if (!tag) return std::nullopt;
        if (*tag != RawFloat) return static_cast<float>(static_cast<int8_t>(*tag));
        if (size_ - at_ < sizeof(float)) return std::nullopt;
        float value;
        std::memcpy(&value, data_ + at_, sizeof value);
        at_ += sizeof value;
        return value;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

std::vector<Stroke> Decode(const uint8_t* data, size_t size) {
    Reader reader(data, size);
    std::vector<Stroke> strokes;
    while (const auto count = reader.Byte()) {
        Stroke& stroke = strokes.emplace_back();
        for (int i = 0; i < *count; ++i) {
            const auto x = reader.Coordinate();
            const auto y = reader.Coordinate();
            if (!x || !y) return strokes;
            stroke.emplace_back(*x, *y);
        }
    }
    return strokes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<Stroke> strokes = Decode(data, size);
    const game::ShapeType shape = game::ClassifyStrokes(strokes);
    if (shape != game::ShapeType::Invalid && strokes.size() != 1 && strokes.size() != 2) std::abort();
    for (const Stroke& stroke : strokes) {
        game::IsSingleStrokeCheckMark(stroke);
        game::IsSelfIntersecting(stroke);
    }
    for (size_t i = 0; i + 1 < strokes.size(); ++i) {
        const Stroke& a = strokes[i];
        const Stroke& b = strokes[i + 1];
        game::IsTwoStrokeCheckMark(a, b);
        game::IsCross(a, b);
        if (a.size() >= 2 && b.size() >= 2) {
            game::LinesIntersect(a[0], a[1], b[0], b[1]);
            game::GetIntersectionPoint(a[0], a[1], b[0], b[1]);
        }
    }
    return 0;
}
