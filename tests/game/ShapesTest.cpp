/*
 * Checks generated meshes by measuring them: surfaces must be closed, face outward and be flat
 * shaded, and parts gathered into one mesh must keep their slot and bone. A table pairs shape
 * makers with expected volumes, and one test sends each result through the well-formedness, edge
 * and signed-volume helpers, with a further per-triangle check for convex shapes. The helpers read
 * indices three at a time in their stored order, so the winding of a triangle decides which side
 * counts as its front. Separate tests cover the open quad, triangulation of outlines, logged bad
 * input and the assembly.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/math/Rotation.h"
#include "game/art/Geometry.h"
#include "game/art/MeshAssembly.h"
#include "game/art/Shapes.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using game::Geometry;
using game::MeshAssembly;
using game::Shapes;

constexpr float Pi = std::numbers::pi_v<float>;

// The argument t is the position of the triangle's first entry in the index list, so callers step
// by 3. The result is not unit length: it is twice the triangle's area long, and callers normalise
// it when they compare directions.
Vec3 FaceNormal(const Geometry& g, size_t t) {
    const Vec3 &a = g.vertices[g.indices[t]], &b = g.vertices[g.indices[t + 1]],
               &c = g.vertices[g.indices[t + 2]];
    return glm::cross(b - a, c - a);
}

// Enclosed volume, positive when every front (cross(b - a, c - a), the engine's clockwise
// side) faces outward.
float SignedVolume(const Geometry& g) {
    float volume = 0.0f;
    for (size_t t = 0; t + 2 < g.indices.size(); t += 3) {
        const Vec3 &a = g.vertices[g.indices[t]], &b = g.vertices[g.indices[t + 1]],
                   &c = g.vertices[g.indices[t + 2]];
        // Six times the signed volume of the tetrahedron between the origin and this triangle.
        // Over a closed surface the parts outside the shape cancel, so the origin need not lie
        // inside it.
        volume += glm::dot(a, glm::cross(b, c));
    }
    return volume / 6.0f;
}

// Every edge, by its end positions, is walked once each way: the surface is closed and its
// faces agree on which side is outside.
void ExpectClosedAndConsistent(const Geometry& g) {
    // Flat shading gives faces their own copies of a shared corner, so indices cannot show that
    // two faces meet. Positions rounded to a ten-thousandth of a unit are compared instead, which
    // also absorbs float noise.
    auto key = [](const Vec3& v) {
        return std::make_tuple(std::lround(v.x * 1e4f), std::lround(v.y * 1e4f),
                               std::lround(v.z * 1e4f));
    };
    using Key = decltype(key(Vec3{}));
    std::map<std::pair<Key, Key>, int> edges;
    for (size_t t = 0; t + 2 < g.indices.size(); t += 3) {
        for (int e = 0; e < 3; ++e) {
            const Key from = key(g.vertices[g.indices[t + e]]);
            const Key to = key(g.vertices[g.indices[t + (e + 1) % 3]]);
            ++edges[{from, to}];
        }
    }
    int unmatched = 0;
    for (const auto& [edge, count] : edges) {
        const auto reverse = edges.find({edge.second, edge.first});
        // Counts are compared, not just presence: an edge walked twice one way and once the other
        // is a mismatch, even though its reverse exists.
        if (reverse == edges.end() || reverse->second != count) ++unmatched;
    }
    EXPECT_EQ(unmatched, 0);
}

// ASSERT guards what the later lines index by, such as matching array sizes and indices in range,
// and leaves this helper at the first failure. The remaining checks use EXPECT, so they report all
// bad values together.
void ExpectWellFormed(const Geometry& g) {
    ASSERT_FALSE(g.indices.empty());
    ASSERT_EQ(g.indices.size() % 3, 0u);
    ASSERT_EQ(g.normals.size(), g.vertices.size());
    ASSERT_EQ(g.uv.size(), g.vertices.size());
    for (const uint32_t index : g.indices) ASSERT_LT(index, g.vertices.size());
    for (const Vec3& n : g.normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
    for (const Vec2& uv : g.uv) {
        EXPECT_GE(uv.x, -1e-4f);
        EXPECT_LE(uv.x, 1.0001f);
        EXPECT_GE(uv.y, -1e-4f);
        EXPECT_LE(uv.y, 1.0001f);
    }
    // Flat shading: each triangle's corners carry its own normal, which is its front.
    for (size_t t = 0; t < g.indices.size(); t += 3) {
        const Vec3 face = glm::normalize(FaceNormal(g, t));
        for (int c = 0; c < 3; ++c) EXPECT_GT(glm::dot(face, g.normals[g.indices[t + c]]), 0.99f);
    }
}

// Listed counter-clockwise. Its area is 0.6 x 0.2 + 0.2 x 0.6 = 0.24, so a depth of 0.1 gives the
// 0.024 expected of both extrusions.
const std::array<Vec2, 6> LShape{
    {{0, 0}, {0.6f, 0}, {0.6f, 0.2f}, {0.2f, 0.2f}, {0.2f, 0.8f}, {0, 0.8f}}};

struct ClosedShape {
    std::string name;
    std::function<Geometry()> make;
    bool convex;
    float volume;     // exact, or the smooth shape's for round ones
    float tolerance;  // of the volume, as a fraction
};

// Round shapes are compared with their smooth formula, so the tolerance leaves room for the
// facets: a few percent at 24 sides, half for the coarse sphere. The capsule's length of 1
// includes its caps, leaving 0.5 of straight tube between two half spheres of radius 0.25.
std::vector<ClosedShape> ClosedShapes() {
    return {
        {"box",
         [] {
             return Shapes::Box({1, 2, 3});
         },
         true, 6.0f, 1e-4f},
        {"rounded box",
         [] {
             // The expected volume is the unit cube less what rounding removes: eight corner cubes
             // of side 0.2 minus one sphere, and twelve edges of straight length 1 - 2 x 0.2 =
             // 0.6. That comes to about 0.908.
             return Shapes::RoundedBox({1, 1, 1}, 0.2f, 3);
         },
         true, 1.0f - (8.0f - 4.0f / 3.0f * Pi) * 0.008f - 3.0f * (4.0f - Pi) * 0.04f * 0.6f,
         0.02f},
        {"cylinder", [] { return Shapes::Cylinder(0.5f, 2.0f, 24); }, true, Pi * 0.5f, 0.02f},
        {"cone", [] { return Shapes::Cylinder(0.5f, 1.0f, 24, 0.0f); }, true, Pi * 0.25f / 3.0f,
         0.02f},
        {"capsule", [] { return Shapes::Capsule(0.25f, 1.0f, 24, 6); }, true,
         Pi * 0.0625f * 0.5f + 4.0f / 3.0f * Pi * 0.015625f, 0.03f},
        {"sphere", [] { return Shapes::Sphere(1.0f, 24, 12); }, true, 4.0f / 3.0f * Pi, 0.03f},
        {"low-poly sphere", [] { return Shapes::Sphere(1.0f, 6, 3); }, true, 4.0f / 3.0f * Pi,
         0.5f},
        {"extruded L", [] { return Shapes::ExtrudedOutline(LShape, 0.1f); }, false, 0.024f, 1e-4f},
        {"extruded L, other way round",
         [] {
             std::vector<Vec2> reversed(LShape.rbegin(), LShape.rend());
             return Shapes::ExtrudedOutline(reversed, 0.1f);
         },
         false, 0.024f, 1e-4f},
        {"mirrored box",
         [] {
             // A negative scale on one axis turns the winding round. The expected volume is still
             // +6, so placing has to restore the order of the corners; otherwise the sum would be
             // -6.
             return Shapes::Box({1, 2, 3}).Placed(
                 Geometry::Pose({1, 0, 0}, engine::math::Euler(0, 30, 0), {-1, 1, 1}));
         },
         true, 6.0f, 1e-4f},
    };
}

TEST(ShapesTest, ClosedShapesAreWellFormedAndFaceOutward) {
    for (const ClosedShape& shape : ClosedShapes()) {
        SCOPED_TRACE(shape.name);
        const Geometry g = shape.make();
        ExpectWellFormed(g);
        ExpectClosedAndConsistent(g);
        EXPECT_NEAR(SignedVolume(g), shape.volume, shape.volume * shape.tolerance);
        if (!shape.convex) continue;
        // The mean of the vertices lies inside a convex shape, so an outward face must point away
        // from it. This names the single flipped triangle that the total volume can only hint at.
        // A concave shape may have proper faces that look towards its mean, hence the skip above.
        Vec3 centre{0.0f};
        for (const Vec3& v : g.vertices) centre += v / static_cast<float>(g.vertexCount());
        for (size_t t = 0; t < g.indices.size(); t += 3) {
            const Vec3 middle = (g.vertices[g.indices[t]] + g.vertices[g.indices[t + 1]] +
                                 g.vertices[g.indices[t + 2]]) /
                                3.0f;
            EXPECT_GT(glm::dot(FaceNormal(g, t), middle - centre), 0.0f) << "triangle " << t / 3;
        }
    }
}

TEST(ShapesTest, AQuadFacesMinusZWithTheWholeTexture) {
    const Geometry quad = Shapes::Quad(2.0f, 1.0f);
    ExpectWellFormed(quad);
    for (size_t t = 0; t < quad.indices.size(); t += 3) {
        EXPECT_EQ(glm::normalize(FaceNormal(quad, t)), Vec3(0, 0, -1));
    }
    // Seen from -z (x to the right), texture u runs left to right and v bottom to top.
    for (int v = 0; v < quad.vertexCount(); ++v) {
        // A width of 2 puts x between -1 and 1, so x / 2 + 0.5 covers 0 to 1. The height of 1
        // needs only the shift.
        EXPECT_EQ(quad.uv[v], Vec2(quad.vertices[v].x / 2.0f + 0.5f, quad.vertices[v].y + 0.5f));
    }
}

TEST(ShapesTest, TriangulationCoversConcaveOutlines) {
    const std::vector<std::vector<Vec2>> outlines{
        {LShape.begin(), LShape.end()},
        {{0, 0}, {1, 0}, {1, 1}, {0.5f, 0.3f}, {0, 1}},  // an arrowhead
        {{0, 0}, {0, 1}, {1, 1}, {1, 0}},                // clockwise square
    };
    for (const auto& outline : outlines) {
        float area = 0.0f;
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vec2 &a = outline[i], &b = outline[(i + 1) % outline.size()];
            // The shoelace sum is twice the signed area. The triangles below are summed doubled as
            // well, so neither side is halved.
            area += a.x * b.y - b.x * a.y;
        }
        const std::vector<uint32_t> triangles = Shapes::Triangulate(outline);
        EXPECT_EQ(triangles.size(), (outline.size() - 2) * 3);
        float covered = 0.0f;
        for (size_t t = 0; t < triangles.size(); t += 3) {
            const Vec2 a = outline[triangles[t]], b = outline[triangles[t + 1]],
                       c = outline[triangles[t + 2]];
            const float twice = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
            EXPECT_GT(twice, 0.0f) << "every triangle counter-clockwise, none flipped";
            covered += twice;
        }
        // The clockwise square sums to -2 while its triangles, always returned counter-clockwise,
        // sum to +2; hence the absolute value.
        EXPECT_NEAR(covered, std::abs(area), 1e-5f);
    }
}

TEST(ShapesTest, BadOutlinesAreLoggedNotFatal) {
    engine::LogCapture log;
    const std::array<Vec2, 2> line{{{0, 0}, {1, 0}}};
    EXPECT_TRUE(Shapes::ExtrudedOutline(line, 0.1f).indices.empty());
    EXPECT_TRUE(log.ContainsFragment("at least 3 points"));
    const std::array<Vec2, 4> flat{{{0, 0}, {1, 0}, {2, 0}, {3, 0}}};
    // Four points on one line still give (4 - 2) x 3 = 6 indices: the problem is logged and the
    // caller gets a list of the usual length.
    EXPECT_EQ(Shapes::Triangulate(flat).size(), 6u);
    EXPECT_TRUE(log.ContainsFragment("crosses itself or has no area"));
}

TEST(ShapesTest, AnAssemblyKeepsSlotsInOrderAndTagsBones) {
    MeshAssembly assembly(3);
    const Geometry box = Shapes::Box(Vec3{1.0f});
    // Added out of slot order; slot 1 stays empty.
    assembly.Add(box, Geometry::Pose({0, 5, 0}), 2, 7);
    assembly.Add(box, Geometry::Pose({0, -5, 0}), 0, 3);
    engine::LogCapture log;
    // Slots run from 0 to 2. The refused part must leave no trace, which the sub-mesh count and
    // the index counts below confirm.
    assembly.Add(box, Geometry::Pose({}), 3, 1);
    EXPECT_TRUE(log.ContainsFragment("slot 3 of an assembly of 3 slots"));

    const auto mesh = assembly.Build("Piece");
    const std::vector<int> bones = assembly.vertexBones();
    ASSERT_EQ(mesh->subMeshCount(), 3);
    ASSERT_EQ(static_cast<int>(bones.size()), mesh->vertexCount());
    // The unused slot keeps an empty sub-mesh, so a position in the list still equals the slot
    // number.
    EXPECT_EQ(mesh->subMeshes()[1].indexCount, 0);
    // Each sub-mesh's triangles are the shape of its own slot, tagged with its bone.
    for (const auto& [slot, height, bone] : {std::tuple{0, -5.0f, 3}, std::tuple{2, 5.0f, 7}}) {
        const auto& range = mesh->subMeshes()[slot];
        EXPECT_EQ(range.indexCount, static_cast<int>(box.indices.size()));
        for (int i = range.indexStart; i < range.indexStart + range.indexCount; ++i) {
            const uint32_t v = mesh->indices()[i];
            // The unit box reaches 0.5 either side of its centre, plus a little slack. With
            // centres at -5 and 5, a vertex from the wrong slot cannot pass.
            EXPECT_NEAR(mesh->vertices()[v].y, height, 0.51f);
            EXPECT_EQ(bones[v], bone);
        }
    }
}

}  // namespace
