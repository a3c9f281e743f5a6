/*
 * Measures a curve once, on construction, into a table of running lengths. PointAt then searches
 * that table for a distance and turns it back into a curve parameter, which CurveAt evaluates.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/spline.hpp>
#include <utility>

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, int resolution)
    : points_(std::move(points)), resolution_(std::max(resolution, 1)) {
    // An empty list becomes the origin, so front() and back() are valid everywhere else.
    if (points_.empty()) points_.emplace_back(0.0f);
    const int samples = static_cast<int>(points_.size() - 1) * resolution_;
    cumulative_.reserve(static_cast<size_t>(samples) + 1);
    // The leading 0 is the only entry for a single point, which makes length() 0.
    cumulative_.push_back(0.0f);
    Vec3 previous = points_.front();
    for (int i = 1; i <= samples; ++i) {
        const Vec3 sample = CurveAt(static_cast<float>(i) / static_cast<float>(resolution_));
        cumulative_.push_back(cumulative_.back() + glm::length(sample - previous));
        previous = sample;
    }
}

Vec3 CatmullRomPath::CurveAt(float u) const {
    const int last = static_cast<int>(points_.size()) - 1;
    if (last == 0) return points_.front();
    // The end of the curve belongs to the last segment: with 3 points, u = 2 gives segment 1 at
    // local position 1.
    const int segment = std::clamp(static_cast<int>(std::floor(u)), 0, last - 1);
    auto point = [&](int i) { return points_[static_cast<size_t>(std::clamp(i, 0, last))]; };
    return glm::catmullRom(point(segment - 1), point(segment), point(segment + 1),
                           point(segment + 2), u - static_cast<float>(segment));
}

Vec3 CatmullRomPath::PointAt(float fraction) const {
    // NaN is caught first, since later comparisons with it would all be false.
    fraction = std::isnan(fraction) ? 0.0f : math::Clamp01(fraction);
    const int segments = static_cast<int>(points_.size()) - 1;
    if (fraction >= 1.0f) return points_.back();
    // A path too long for a float to measure is walked by its parameter instead.
    if (!std::isfinite(length())) return CurveAt(fraction * static_cast<float>(segments));
    if (length() < math::Epsilon) return points_.front();
    const float distance = fraction * length();
    // The last sample at or before `distance`; the one after it lies beyond. Rounding may put
    // `distance` past the last sample: the search never leaves the table.
    const auto after = std::min(std::upper_bound(cumulative_.begin(), cumulative_.end(), distance),
                                cumulative_.end() - 1);
    // The table starts at 0 and `distance` is not negative, so `after` is never the first entry
    // and this index is at least 0.
    const auto sample = static_cast<int>(after - cumulative_.begin()) - 1;
    const float span = *after - cumulative_[static_cast<size_t>(sample)];
    const float within =
        span > 0.0f ? (distance - cumulative_[static_cast<size_t>(sample)]) / span : 0.0f;
    // With lengths {0, 1, 3}, resolution 2 and fraction 0.5, the distance is 1.5: sample 1, a
    // quarter of the way on, so the parameter is 1.25 / 2 = 0.625.
    return CurveAt((static_cast<float>(sample) + std::clamp(within, 0.0f, 1.0f)) /
                   static_cast<float>(resolution_));
}

}  // namespace engine
