/*
 * Judges strokes by plain geometry and keeps no state between calls. ClassifyStrokes picks the
 * test by the number of strokes: a single one passes through a chain of rejections on size, lowest
 * point, turns and wobble, while a pair is compared by end points alone. LinesIntersect and
 * GetIntersectionPoint solve the same line equation, so a crossing found by the first can be
 * located by the second. The thresholds are absolute lengths, so strokes are expected to have gone
 * through ScaledTogether and then Thinned before they are classified.
 */
#include "game/worksheet/ShapeGeometry.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace game {
namespace {

using engine::Vec2;

constexpr float MinTickRise = 8.0f;   // both ends above the bottom vertex
constexpr float MinTickSpan = 15.0f;  // the end to the right of the start
constexpr float SharpTurnDot = 0.7f;  // a turn of more than about 45.6 degrees
constexpr int MaxVerticalReversals = 3;
constexpr float TwoStrokeJoinDistance = 10.0f;
// Compared with a cross product, which grows with both lengths as well as with the angle between
// them.
constexpr float ParallelDenominator = 0.0001f;
// A fraction of the segment's length: on a segment of 100 units it forgives 0.1 unit at either
// end.
constexpr float SegmentSlack = 0.001f;
constexpr float MinCrossAngle = 50.0f;

// A vector too short to have a direction gives zero instead of a division by almost nothing.
Vec2 UnitDirection(Vec2 v) {
    const float length = glm::length(v);
    return length > engine::math::Epsilon ? v / length : Vec2{0.0f};
}

// Zero counts as positive, so a level segment reads as rising: down, level, down makes two
// reversals.
float Sign(float value) { return value < 0.0f ? -1.0f : 1.0f; }

float Denominator(Vec2 d, Vec2 e) { return d.x * e.y - d.y * e.x; }

// How far along q1 + u e the line through p1 with direction d meets it.
float PositionAlongSecond(Vec2 p1, Vec2 d, Vec2 q1, float denominator) {
    // With p1 (0, 0), d (10, 0), q1 (5, -5) and e (0, 10) the denominator is 100 and the result 50
    // / 100 = 0.5, halfway along e.
    return (d.x * (p1.y - q1.y) - d.y * (p1.x - q1.x)) / denominator;
}

// The earliest of the lowest points.
std::size_t BottomVertex(const Stroke& s) {
    std::size_t bottom = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        if (s[i].y < s[bottom].y) bottom = i;
    }
    return bottom;
}

// Neighbouring points need to differ, as Thinned leaves them: a repeated point has a zero
// direction, whose dot product of 0 counts as a turn.
int SharpTurns(const Stroke& s) {
    int turns = 0;
    for (std::size_t i = 2; i < s.size(); ++i) {
        const Vec2 before = UnitDirection(s[i - 1] - s[i - 2]);
        const Vec2 after = UnitDirection(s[i] - s[i - 1]);
        if (glm::dot(before, after) < SharpTurnDot) ++turns;
    }
    return turns;
}

int VerticalReversals(const Stroke& s) {
    int reversals = 0;
    for (std::size_t i = 2; i < s.size(); ++i) {
        if (Sign(s[i - 1].y - s[i - 2].y) != Sign(s[i].y - s[i - 1].y)) ++reversals;
    }
    return reversals;
}

// The chords cross within the middle half of each: not within a quarter of either's length
// of any of its ends.
bool CrossesInMiddleHalf(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2, Vec2 crossing) {
    // On a chord 100 units long the crossing has to lie between 25 and 75.
    const float quarterA = glm::distance(p1, p2) / 4.0f;
    const float quarterB = glm::distance(q1, q2) / 4.0f;
    return glm::distance(crossing, q1) >= quarterB && glm::distance(crossing, q2) >= quarterB &&
           glm::distance(crossing, p1) >= quarterA && glm::distance(crossing, p2) >= quarterA;
}

float AngleBetweenChords(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
    // The absolute value gives the same angle whichever way each stroke was drawn, from 0 to 90
    // degrees. The cap keeps a cosine rounded above 1 out of acos, which would return NaN.
    const float cosine = std::abs(glm::dot(UnitDirection(p2 - p1), UnitDirection(q2 - q1)));
    return glm::degrees(std::acos(std::min(cosine, 1.0f)));
}

}  // namespace

bool IsSingleStrokeCheckMark(const Stroke& s) {
    const std::size_t n = s.size();
    if (n < 5) return false;
    if (IsSelfIntersecting(s)) return false;
    const Vec2 first = s.front();
    const Vec2 last = s.back();
    if (last.x < first.x + MinTickSpan) return false;
    const std::size_t bottom = BottomVertex(s);
    // At least one segment must lead down to the vertex and two lead away from it: with five
    // points it may be index 1 or 2. The size test above keeps n - 3 from wrapping.
    if (bottom < 1 || bottom > n - 3) return false;
    if (first.y - s[bottom].y < MinTickRise || last.y - s[bottom].y < MinTickRise) return false;
    const int turns = SharpTurns(s);
    if (turns < 1 || turns > 3) return false;
    return VerticalReversals(s) <= MaxVerticalReversals;
}

bool IsSelfIntersecting(const Stroke& points) {
    const std::size_t n = points.size();
    if (n < 4) return false;
    for (std::size_t i = 0; i + 4 <= n; ++i) {
        // Starting two past i skips the neighbouring segment, which shares an end point and would
        // count as touching at a bend. Four points leave one pair to test.
        for (std::size_t j = i + 2; j + 2 <= n; ++j) {
            if (LinesIntersect(points[i], points[i + 1], points[j], points[j + 1])) return true;
        }
    }
    return false;
}

bool IsTwoStrokeCheckMark(const Stroke& a, const Stroke& b) {
    if (a.empty() || b.empty()) return false;
    return glm::distance(a.back(), b.front()) < TwoStrokeJoinDistance &&
           a.back().y - a.front().y < 0.0f && b.back().y - b.front().y > 0.0f;
}

bool IsCross(const Stroke& lineA, const Stroke& lineB) {
    if (lineA.size() < 2 || lineB.size() < 2) return false;
    const Vec2 p1 = lineA.front(), p2 = lineA.back();
    const Vec2 q1 = lineB.front(), q2 = lineB.back();
    // Has to come before the crossing is located, since GetIntersectionPoint answers (0, 0) for
    // parallel chords and that could pass for a real point.
    if (!LinesIntersect(p1, p2, q1, q2)) return false;
    if (!CrossesInMiddleHalf(p1, p2, q1, q2, GetIntersectionPoint(p1, p2, q1, q2))) return false;
    return AngleBetweenChords(p1, p2, q1, q2) >= MinCrossAngle;
}

bool LinesIntersect(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
    // Segments whose bounding boxes are apart cannot meet. The comparisons are strict, so boxes
    // that just touch go on to the exact test.
    if (std::max(p1.x, p2.x) < std::min(q1.x, q2.x) ||
        std::min(p1.x, p2.x) > std::max(q1.x, q2.x) ||
        std::max(p1.y, p2.y) < std::min(q1.y, q2.y) ||
        std::min(p1.y, p2.y) > std::max(q1.y, q2.y)) {
        return false;
    }
    const Vec2 d = p2 - p1;
    const Vec2 e = q2 - q1;
    const float denominator = Denominator(d, e);
    if (std::abs(denominator) < ParallelDenominator) return false;
    const float u = PositionAlongSecond(p1, d, q1, denominator);
    const float t = ((p1.y - q1.y) * e.x - (p1.x - q1.x) * e.y) / denominator;
    const auto within = [](float v) { return v >= -SegmentSlack && v <= 1.0f + SegmentSlack; };
    return within(u) && within(t);
}

Vec2 GetIntersectionPoint(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
    const Vec2 d = p2 - p1;
    const Vec2 e = q2 - q1;
    const float denominator = Denominator(d, e);
    if (std::abs(denominator) < ParallelDenominator) return Vec2{0.0f};
    return q1 + PositionAlongSecond(p1, d, q1, denominator) * e;
}

std::vector<Stroke> ScaledTogether(const std::vector<Stroke>& strokes, float size) {
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (const Stroke& stroke : strokes) {
        for (const Vec2 point : stroke) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    const Vec2 extent = high - low;
    const float larger = std::max(extent.x, extent.y);
    // With no points at all the extent is negative, and the negated comparison sends that case, a
    // single dot and NaN the same way, before the division.
    if (!(larger > engine::math::Epsilon)) return strokes;
    // Strokes spanning 40 by 20 with a size of 87 get a scale of 2.175 and end up 87 by 43.5,
    // keeping their proportions and relative places.
    const float scale = size / larger;
    std::vector<Stroke> scaled;
    scaled.reserve(strokes.size());
    for (const Stroke& stroke : strokes) {
        Stroke& points = scaled.emplace_back();
        points.reserve(stroke.size());
        for (const Vec2 point : stroke) points.push_back((point - low) * scale);
    }
    return scaled;
}

Stroke Thinned(const Stroke& path, float minDistance) {
    Stroke kept;
    for (const Vec2 point : path) {
        // Measured from the last point kept, so slow movement adds up: at 0, 3 and 6 with a
        // minimum of 5, the points 0 and 6 stay.
        if (kept.empty() || glm::distance(point, kept.back()) > minDistance) kept.push_back(point);
    }
    return kept;
}

ShapeType ClassifyStrokes(const std::vector<Stroke>& strokes) {
    if (strokes.size() == 2) {
        // The order of the strokes matters here, since the falling one must be first; IsCross
        // gives the same answer either way round.
        if (IsTwoStrokeCheckMark(strokes[0], strokes[1])) return ShapeType::CheckMark;
        if (IsCross(strokes[0], strokes[1])) return ShapeType::Cross;
        return ShapeType::Invalid;
    }
    if (strokes.size() == 1 && IsSingleStrokeCheckMark(strokes[0])) return ShapeType::CheckMark;
    return ShapeType::Invalid;
}

}  // namespace game
