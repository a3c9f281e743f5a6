#pragma once
// CatmullRomPath: a Catmull-Rom curve through points in order, walked by distance along it.
//
// The length is measured on `resolution` straight samples per segment between two points;
// PointAt(f) finds the place a fraction f of that length along, so equal steps of f are equal
// steps along the curve. The first and last points are their own outer neighbours. With a
// single point the path is that point.
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class CatmullRomPath {
public:
    CatmullRomPath(std::vector<Vec3> points, int resolution);

    // The point a fraction of the length along (clamped to [0, 1]); 0 and 1 give the ends.
    Vec3 PointAt(float fraction) const;
    float length() const { return cumulative_.back(); }

private:
    // The curve at parameter u: segment floor(u), from points_[floor(u)] to the next.
    Vec3 CurveAt(float u) const;

    std::vector<Vec3> points_;
    int resolution_;
    // Length along the curve at each sample; sample i lies at parameter i / resolution.
    std::vector<float> cumulative_;
};

}  // namespace engine
