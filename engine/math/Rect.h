#pragma once
// Rect: an axis-aligned rectangle by its lower-left corner and its size (y up).
#include "engine/math/Math.h"

namespace engine {

struct Rect {
    Vec2 min{0.0f};
    Vec2 size{0.0f};

    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    float width() const { return size.x; }
    float height() const { return size.y; }
    // Lower and left edges belong to the rectangle, upper and right ones do not, so two
    // rectangles that share an edge never both contain a point of it.
    bool Contains(const Vec2& point) const {
        return point.x >= min.x && point.x < min.x + size.x && point.y >= min.y &&
               point.y < min.y + size.y;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
