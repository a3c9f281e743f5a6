/*
 * Checks that a mesh keeps its derived data in step with its buffers. Changing positions updates
 * the bounds and drops indices, sub-meshes and texture coordinates that no longer fit, while data
 * that is refused leaves the mesh as it was and writes a log line. The revision goes up by one for
 * each accepted change counted here, which lets the tests tell a change from a refusal.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/render/Mesh.h"

namespace {

using engine::Mesh;
using engine::Vec3;

// A unit quad in the x-y plane facing -z (towards a camera at the origin looking along +z),
// as two clockwise triangles, one per sub-mesh.
class MeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        quad.SetVertices({{0, 0, 2}, {0, 1, 2}, {1, 1, 2}, {1, 0, 2}});
        // Each sub-mesh is a start and a count into the index list: {3, 3} covers the indices 0,
        // 2, 3.
        quad.SetIndices({0, 1, 2, 0, 2, 3}, {{0, 3}, {3, 3}});
    }
    Mesh quad{"Quad"};
};

TEST_F(MeshTest, KeepsBoundsSubMeshesAndARevisionPerChange) {
    EXPECT_EQ(quad.bounds().center, Vec3(0.5f, 0.5f, 2.0f));
    EXPECT_EQ(quad.bounds().size(), Vec3(1.0f, 1.0f, 0.0f));
    ASSERT_EQ(quad.subMeshCount(), 2);
    EXPECT_EQ(quad.subMeshes()[1].indexStart, 3);
    const uint64_t before = quad.revision();
    quad.SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    quad.RecalculateNormals();
    EXPECT_EQ(quad.revision(), before + 2);
    for (const Vec3& normal : quad.normals()) EXPECT_EQ(normal, Vec3(0, 0, -1));

    // Without a list of ranges, one sub-mesh spans all the indices.
    quad.SetIndices({0, 1, 2});
    ASSERT_EQ(quad.subMeshCount(), 1);
    EXPECT_EQ(quad.subMeshes()[0].indexCount, 3);
}

TEST_F(MeshTest, DataThatDoesNotFitIsLoggedAndChangesNothing) {
    engine::LogCapture log;
    const uint64_t before = quad.revision();
    // Four misfits, one log line each: one normal for four vertices, index 4 where 3 is the last,
    // two indices that make no triangle, and a range of six over three indices.
    quad.SetNormals({{0, 0, -1}});
    quad.SetIndices({0, 1, 4});
    quad.SetIndices({0, 1});
    quad.SetIndices({0, 1, 2}, {{0, 6}});
    EXPECT_EQ(log.lines().size(), 4u);
    EXPECT_TRUE(log.Contains(
        "Mesh 'Quad' was given an index beyond its 4 vertices; nothing changed",
        engine::LogLevel::Error));
    EXPECT_EQ(quad.revision(), before);
    EXPECT_EQ(quad.indices().size(), 6u);
    EXPECT_TRUE(quad.normals().empty());
}

TEST_F(MeshTest, FewerPositionsDropWhatNoLongerFits) {
    quad.SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // The old indices refer to vertex 3, which three positions no longer have, so the whole index
    // list goes rather than one triangle.
    quad.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    EXPECT_TRUE(quad.uv().empty());
    EXPECT_TRUE(quad.indices().empty());
    EXPECT_EQ(quad.subMeshCount(), 0);
    EXPECT_EQ(quad.bounds().center, Vec3(0.5f, 0.5f, 0.0f));
}

TEST_F(MeshTest, SwappingInPositionsHandsTheOldBuffersBackAndCountsAsAChange) {
    quad.RecalculateNormals();
    // Four positions again, so the count matches and the buffers can be exchanged.
    std::vector<Vec3> moved{{0, 0, 4}, {0, 2, 4}, {2, 2, 4}, {2, 0, 4}};
    const Vec3* movedStorage = moved.data();
    const uint64_t before = quad.revision();
    quad.SwapInVertices(moved);
    EXPECT_EQ(quad.vertices().data(), movedStorage) << "swapped, not copied";
    EXPECT_EQ(moved.at(1), Vec3(0, 1, 2)) << "the old positions come back";
    // The bounds follow the new positions: x and y run from 0 to 2, z is 4 throughout.
    EXPECT_EQ(quad.bounds().center, Vec3(1.0f, 1.0f, 4.0f));
    std::vector<Vec3> normals(4, Vec3(0, 0, 1));
    quad.SwapInNormals(normals);
    EXPECT_EQ(normals.at(0), Vec3(0, 0, -1));
    EXPECT_EQ(quad.revision(), before + 2);
    EXPECT_EQ(quad.subMeshCount(), 2);

    // Another count is a plain replacement: the indices that no longer fit go.
    std::vector<Vec3> fewer{{0, 0, 1}, {1, 0, 1}};
    quad.SwapInVertices(fewer);
    EXPECT_EQ(quad.vertices().size(), 2u);
    // With a different count the caller gets no old positions back, just an empty vector.
    EXPECT_TRUE(fewer.empty());
    EXPECT_EQ(quad.subMeshCount(), 0);
}

}  // namespace
