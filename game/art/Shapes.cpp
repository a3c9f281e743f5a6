/*
 * Builds flat-faced meshes as lists of faces, each handed to Geometry with its corners, texture
 * coordinates and an outward direction. Boxes bend a grid on each of their six sides onto the
 * rounded surface. Round solids only work out a profile, which Lathe revolves, so closing a solid
 * means starting and ending its profile on the axis. Outlines are cut into triangles by
 * Triangulate for the two flat sides and then walled along their edges. Each call works on its own
 * data, so calls can come in any order.
 */
#include "game/art/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float Pi = std::numbers::pi_v<float>;

// Positive when b points to the left of a, which makes it the test for a counter-clockwise turn.
float Cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

// Shoelace sum, with the last point joined back to the first. Counter-clockwise outlines come out
// positive: the unit square gives 1, and -1 when listed the other way round. No points give 0.
float SignedArea(std::span<const Vec2> polygon) {
    float area = 0.0f;
    for (size_t i = 0; i < polygon.size(); ++i) {
        area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    }
    return area * 0.5f;
}

// Needs a, b, c counter-clockwise: the point must be left of, or on, all three edges. With a
// clockwise triangle no point would pass. Points on the border count as inside.
bool InTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
    return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f &&
           Cross(a - c, p - c) >= 0.0f;
}

// Grid positions across one face of a rounded box: the flat middle, then rounding steps of
// equal angle out to each edge.
std::vector<float> RoundedSteps(float half, float radius, int segments) {
    const float inner = half - radius;
    std::vector<float> steps;
    for (int k = segments; k >= 1; --k) {
        // The tangent spaces the flat positions so that, once pushed onto the rounding, they lie
        // at equal angles. Each face covers 45 degrees of an edge and its neighbour the other 45.
        // For half 1, radius 0.5 and 2 segments the positions are -1, -0.71, -0.5, 0.5, 0.71 and
        // 1.
        steps.push_back(-inner - radius * std::tan(Pi / 4.0f * k / segments));
    }
    steps.push_back(-inner);
    for (int k = 0; k <= segments; ++k) {
        steps.push_back(inner + radius * std::tan(Pi / 4.0f * k / segments));
    }
    // Without rounding the middle and the edge coincide.
    steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
    return steps;
}

}  // namespace

// With no radius the grid has just two positions each way, so each side is a single quad.
Geometry Shapes::Box(const Vec3& size) { return RoundedBox(size, 0.0f, 1); }

Geometry Shapes::RoundedBox(const Vec3& size, float radius, int segments) {
    const Vec3 half = size * 0.5f;
    // A radius above the shortest half side would turn the inner box inside out, so it is cut down
    // to that. At the limit the inner box is flat along that axis.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    segments = std::max(segments, 1);
    const Vec3 inner = half - Vec3(radius);
    // Each face: its normal axis and the two axes across it.
    struct Face {
        int normal, u, v;
        float sign;
    };
    // On the four upright sides v is the y axis, so textures stand upright there. Both signs share
    // one corner order; the direction given to AddFace is what tells opposite sides apart.
    static constexpr std::array<Face, 6> faces{
        {{0, 2, 1, 1}, {0, 2, 1, -1}, {1, 0, 2, 1}, {1, 0, 2, -1}, {2, 0, 1, 1}, {2, 0, 1, -1}}};
    Geometry shape;
    for (const Face& face : faces) {
        const std::vector<float> us = RoundedSteps(half[face.u], radius, segments);
        const std::vector<float> vs = RoundedSteps(half[face.v], radius, segments);
        // A point of the face's grid pushed out onto the rounded surface.
        auto surface = [&](float u, float v) {
            Vec3 p{0.0f};
            p[face.normal] = face.sign * half[face.normal];
            p[face.u] = u;
            p[face.v] = v;
            // The nearest point of the inner box is the centre of the rounding: over the flat
            // middle it lies straight below p, near an edge or corner it stays on the inner box's
            // own edge or corner. With radius 0 it is p itself, and p is returned because a zero
            // vector can't be normalized.
            const Vec3 core = glm::clamp(p, -inner, inner);
            const Vec3 out = p - core;
            return glm::length(out) > 0.0f ? core + glm::normalize(out) * radius : p;
        };
        Vec3 outward{0.0f};
        outward[face.normal] = face.sign;
        for (size_t i = 0; i + 1 < us.size(); ++i) {
            for (size_t j = 0; j + 1 < vs.size(); ++j) {
                const std::array<Vec3, 4> corners{surface(us[i], vs[j]), surface(us[i + 1], vs[j]),
                                                  surface(us[i + 1], vs[j + 1]),
                                                  surface(us[i], vs[j + 1])};
                // Taken from the flat grid, before rounding, so the texture spans 0 to 1 over the
                // whole side and neighbouring cells agree on their shared corners.
                auto coord = [&](float u, float v) {
                    return Vec2{u / size[face.u] + 0.5f, v / size[face.v] + 0.5f};
                };
                const std::array<Vec2, 4> uv{coord(us[i], vs[j]), coord(us[i + 1], vs[j]),
                                             coord(us[i + 1], vs[j + 1]), coord(us[i], vs[j + 1])};
                Vec3 centre{0.0f};
                for (const Vec3& c : corners) centre += c * 0.25f;
                // Rounded cells lean outward from the core, flat ones face along the axis.
                const Vec3 fromCore = centre - glm::clamp(centre, -inner, inner);
                shape.AddFace(corners, uv, glm::length(fromCore) > 0.0f ? fromCore : outward);
            }
        }
    }
    return shape;
}

Geometry Shapes::Lathe(std::span<const Vec2> profile, int sides) {
    // Fewer than three sides would enclose no space.
    sides = std::max(sides, 3);
    Geometry shape;
    float total = 0.0f;
    // Length travelled along the profile up to each point. Divided by the total it gives v, so the
    // texture is spread by distance and not by point count. A cylinder of radius 1 and height 2
    // has pieces of 1, 2 and 1, so its wall runs from v 0.25 to 0.75.
    std::vector<float> along{0.0f};
    for (size_t i = 1; i < profile.size(); ++i) {
        total += glm::distance(profile[i], profile[i - 1]);
        along.push_back(total);
    }
    // Angle 0 lies along +z and the angles turn towards +x. A profile point with x 0 gives the
    // same place for each side, so quads touching the axis narrow to triangles.
    auto point = [&](size_t i, int side) {
        const float angle = 2.0f * Pi * static_cast<float>(side) / static_cast<float>(sides);
        return Vec3{profile[i].x * std::sin(angle), profile[i].y, profile[i].x * std::cos(angle)};
    };
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        // The profile runs bottom to top on the outside: its outward side is to the right.
        const Vec2 step = profile[i + 1] - profile[i];
        // A wall going up, (0, 1), gives (1, 0), away from the axis; a bottom going out, (1, 0),
        // gives (0, -1), down. A profile listed top to bottom would turn the whole shape inside
        // out.
        const Vec2 out{step.y, -step.x};
        const float v0 = total > 0.0f ? along[i] / total : 0.0f;
        const float v1 = total > 0.0f ? along[i + 1] / total : 1.0f;
        for (int side = 0; side < sides; ++side) {
            // The direction is taken halfway between the two corner angles, where the flat face
            // really points.
            const float middle = 2.0f * Pi * (static_cast<float>(side) + 0.5f) / sides;
            const Vec3 outward{out.x * std::sin(middle), out.y, out.x * std::cos(middle)};
            const float u0 = static_cast<float>(side) / sides;
            // On the last side this reaches 1 instead of going back to 0, so the texture doesn't
            // run backwards across the seam.
            const float u1 = static_cast<float>(side + 1) / sides;
            const std::array<Vec3, 4> corners{point(i, side), point(i, side + 1),
                                              point(i + 1, side + 1), point(i + 1, side)};
            const std::array<Vec2, 4> uv{Vec2{u0, v0}, Vec2{u1, v0}, Vec2{u1, v1}, Vec2{u0, v1}};
            shape.AddFace(corners, uv, outward);
        }
    }
    return shape;
}

Geometry Shapes::Cylinder(float radius, float height, int sides, float topRadius) {
    // A negative top radius, the default, stands for a straight cylinder, which leaves 0 free to
    // mean a point.
    if (topRadius < 0.0f) topRadius = radius;
    const float half = height * 0.5f;
    const std::array<Vec2, 4> profile{Vec2{0.0f, -half}, Vec2{radius, -half}, Vec2{topRadius, half},
                                      Vec2{0.0f, half}};
    return Lathe(profile, sides);
}

Geometry Shapes::Capsule(float radius, float height, int sides, int rings) {
    rings = std::max(rings, 1);
    // Half the length of the straight part. For radius 0.5 and height 2 it is 0.5, so the ends
    // reach -1 and 1. A height below twice the radius gives 0 and a plain sphere, taller than
    // asked for.
    const float straight = std::max(height * 0.5f - radius, 0.0f);
    std::vector<Vec2> profile;
    for (int k = 0; k <= rings; ++k) {
        const float angle = Pi * 0.5f * static_cast<float>(k) / rings;
        profile.push_back({radius * std::sin(angle), -straight - radius * std::cos(angle)});
    }
    // The lower half ends at the full radius and this one starts there, so the piece between the
    // two loops becomes the straight wall.
    for (int k = 0; k <= rings; ++k) {
        const float angle = Pi * 0.5f * static_cast<float>(k) / rings;
        profile.push_back({radius * std::cos(angle), straight + radius * std::sin(angle)});
    }
    return Lathe(profile, sides);
}

Geometry Shapes::Sphere(float radius, int sides, int rings) {
    // One ring would join the two poles along the axis and leave no volume; two add the equator.
    rings = std::max(rings, 2);
    std::vector<Vec2> profile;
    for (int k = 0; k <= rings; ++k) {
        const float angle = Pi * static_cast<float>(k) / rings;
        profile.push_back({radius * std::sin(angle), -radius * std::cos(angle)});
    }
    return Lathe(profile, sides);
}

Geometry Shapes::Quad(float width, float height) {
    const float w = width * 0.5f, h = height * 0.5f;
    const std::array<Vec3, 4> corners{Vec3{-w, -h, 0}, Vec3{w, -h, 0}, Vec3{w, h, 0},
                                      Vec3{-w, h, 0}};
    const std::array<Vec2, 4> uv{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
    Geometry shape;
    shape.AddFace(corners, uv, Vec3{0, 0, -1});
    return shape;
}

std::vector<uint32_t> Shapes::Triangulate(std::span<const Vec2> polygon) {
    std::vector<uint32_t> remaining(polygon.size());
    for (uint32_t i = 0; i < remaining.size(); ++i) remaining[i] = i;
    const bool counterClockwise = SignedArea(polygon) >= 0.0f;
    // Only the order of visiting is reversed. The indices still refer to the caller's points, and
    // the triangles come out counter-clockwise for either direction.
    if (!counterClockwise) std::reverse(remaining.begin(), remaining.end());
    std::vector<uint32_t> triangles;
    // Each pass cuts off one corner and then starts again, so n points give n - 2 triangles: five
    // points take two cuts and the final three. Fewer than three points give none.
    while (remaining.size() > 3) {
        const size_t n = remaining.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            const uint32_t ia = remaining[(i + n - 1) % n], ib = remaining[i],
                           ic = remaining[(i + 1) % n];
            const Vec2 &a = polygon[ia], &b = polygon[ib], &c = polygon[ic];
            // A corner that bends inward or lies on a straight line is no ear: its triangle would
            // be outside the polygon or have no area.
            if (Cross(b - a, c - b) <= 0.0f) continue;
            const bool empty = std::none_of(remaining.begin(), remaining.end(), [&](uint32_t k) {
                return k != ia && k != ib && k != ic && InTriangle(polygon[k], a, b, c);
            });
            if (!empty) continue;
            triangles.insert(triangles.end(), {ia, ib, ic});
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            // Ends the scan at once, since n no longer matches the shortened list.
            clipped = true;
        }
        // Without this way out a pass that finds no ear would repeat forever. Ears already cut are
        // kept, and the fan covers only the corners left.
        if (!clipped) {
            engine::Log::Error("An outline of " + std::to_string(polygon.size()) +
                               " points crosses itself or has no area; it was filled as a fan");
            for (size_t i = 1; i + 1 < remaining.size(); ++i) {
                triangles.insert(triangles.end(), {remaining[0], remaining[i], remaining[i + 1]});
            }
            return triangles;
        }
    }
    if (remaining.size() == 3)
        triangles.insert(triangles.end(), remaining.begin(), remaining.end());
    return triangles;
}

Geometry Shapes::ExtrudedOutline(std::span<const Vec2> outline, float depth) {
    Geometry shape;
    if (outline.size() < 3) {
        engine::Log::Error("An outline needs at least 3 points, not " +
                           std::to_string(outline.size()));
        return shape;
    }
    // Work counter-clockwise, so each edge's outward side is to its right.
    std::vector<Vec2> points(outline.begin(), outline.end());
    if (SignedArea(points) < 0.0f) std::reverse(points.begin(), points.end());
    Vec2 low = points.front(), high = points.front();
    for (const Vec2& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // The floor keeps the division below from being 0 by 0 when all points share an x or a y.
    const Vec2 span = glm::max(high - low, Vec2(1e-6f));
    // Made from the reordered points, so the same indices serve both flat sides.
    const std::vector<uint32_t> triangles = Triangulate(points);
    const float half = depth * 0.5f;
    for (const float z : {-half, half}) {
        std::vector<Vec3> corners;
        std::vector<Vec2> uv;
        for (const Vec2& p : points) {
            corners.push_back({p.x, p.y, z});
            uv.push_back((p - low) / span);
        }
        shape.AddTriangulatedFace(corners, uv, triangles, Vec3{0, 0, z < 0.0f ? -1.0f : 1.0f});
    }
    float perimeter = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        perimeter += glm::distance(points[i], points[(i + 1) % points.size()]);
    }
    float along = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        const float next = along + glm::distance(a, b);
        const std::array<Vec3, 4> corners{Vec3{a, -half}, Vec3{b, -half}, Vec3{b, half},
                                          Vec3{a, half}};
        // Walls share the texture by length: on a unit square the second wall takes u from 0.25 to
        // 0.5.
        const float u0 = along / perimeter, u1 = next / perimeter;
        const std::array<Vec2, 4> uv{Vec2{u0, 0}, Vec2{u1, 0}, Vec2{u1, 1}, Vec2{u0, 1}};
        shape.AddFace(corners, uv, Vec3{b.y - a.y, a.x - b.x, 0.0f});
        along = next;
    }
    return shape;
}

}  // namespace game
