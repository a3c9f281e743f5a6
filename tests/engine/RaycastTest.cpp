/*
 * Builds small scenes of boxes, spheres, capsules and meshes and checks what casts through them
 * report. A ray or a swept ball returns the nearest solid collider within its length and layer
 * mask, with distance, point, normal and texture coordinate, or nothing at all. Triggers never
 * stop a cast here. Most tests share one ray from the origin along +z, so a hit's distance is
 * simply the z of the face it meets.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/LogCapture.h"
#include "engine/math/Rotation.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "support/PhysicsTest.h"

namespace {

using engine::Physics;
using engine::Ray;
using engine::Vec2;
using engine::Vec3;

// Turns a layer number from 0 to 31 into its mask bit, so Layer(3) is 8; the unsigned 1 keeps the
// shift to bit 31 well defined.
constexpr uint32_t Layer(int layer) { return 1u << layer; }

class RaycastTest : public test::PhysicsTest {
protected:
    static constexpr float tolerance = 1e-4f;
    const Ray forward{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
};

TEST_F(RaycastTest, HitsTheNearestOfTwoBoxesOnItsLayers) {
    // The boxes are 1 deep, so their front faces lie at 5 - 0.5 = 4.5 and 10 - 0.5 = 9.5.
    auto& near = Box("Near", {0.0f, 0.0f, 5.0f}, {1.0f, 1.0f, 1.0f}, 3);
    auto& far = Box("Far", {0.0f, 0.0f, 10.0f}, {1.0f, 1.0f, 1.0f}, 0);

    auto hit = Physics::Raycast(forward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &near);
    EXPECT_NEAR(hit->distance, 4.5f, tolerance);
    EXPECT_NEAR(glm::distance(hit->point, Vec3(0.0f, 0.0f, 4.5f)), 0.0f, tolerance);
    EXPECT_NEAR(glm::distance(hit->normal, Vec3(0.0f, 0.0f, -1.0f)), 0.0f, tolerance);
    EXPECT_EQ(hit->textureCoord, Vec2(0.0f));

    // The mask holds layer 0 alone, so the ray passes the nearer box on layer 3.
    hit = Physics::Raycast(forward, Physics::Infinity, Layer(0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &far);
    EXPECT_NEAR(hit->distance, 9.5f, tolerance);

    EXPECT_FALSE(Physics::Raycast(forward, Physics::Infinity, Layer(1) | Layer(4)));
    // The lengths 4.4 and 4.6 bracket the front face at 4.5.
    EXPECT_FALSE(Physics::Raycast(forward, 4.4f));
    EXPECT_TRUE(Physics::Raycast(forward, 4.6f));
}

TEST_F(RaycastTest, TheDefaultLayersAreAllButTheIgnoreRaycastLayer) {
    auto& ignored =
        Box("Ignored", {0.0f, 0.0f, 5.0f}, {1.0f, 1.0f, 1.0f}, Physics::IgnoreRaycastLayer);
    // Layer 31 is the highest bit of the mask, so this also shows that the default mask reaches
    // the top.
    auto& seen = Box("Seen", {0.0f, 0.0f, 10.0f}, {1.0f, 1.0f, 1.0f}, 31);
    auto hit = Physics::Raycast(forward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &seen);
    hit = Physics::Raycast(forward, 100.0f, Physics::AllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &ignored);
}

TEST_F(RaycastTest, PassesThroughTriggers) {
    Box("Trigger", {0.0f, 0.0f, 5.0f}, {1.0f, 1.0f, 1.0f}).isTrigger = true;
    auto& wall = Box("Wall", {0.0f, 0.0f, 10.0f}, {1.0f, 1.0f, 1.0f});
    // Every layer is asked for, so the first box can only be skipped for being a trigger, not for
    // its layer.
    const auto hit = Physics::Raycast(forward, Physics::Infinity, Physics::AllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &wall);
}

TEST_F(RaycastTest, ReportsTheSurfaceOfEachShape) {
    engine::GameObject& ball = scene.CreateObject("Ball");
    ball.transform().localPosition = {0.0f, 0.0f, 5.0f};
    ball.AddComponent<engine::SphereCollider>().radius = 1.0f;
    engine::GameObject& pillar = scene.CreateObject("Pillar");
    pillar.transform().localPosition = {4.0f, 0.0f, 5.0f};
    pillar.AddComponent<engine::CapsuleCollider>().radius = 0.25f;

    // The direction is not of unit length: it leads from (1, 0, 0) straight to the ball's centre
    // at (0, 0, 5). The hit must then lie one radius from the centre, with the normal pointing
    // outwards.
    auto hit = Physics::Raycast({{1.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 5.0f}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), &ball);
    EXPECT_NEAR(glm::distance(hit->point, Vec3(0.0f, 0.0f, 5.0f)), 1.0f, 1e-3f);
    EXPECT_NEAR(glm::dot(hit->normal, glm::normalize(hit->point - Vec3(0.0f, 0.0f, 5.0f))), 1.0f,
                1e-3f);

    // Down the capsule's axis it meets the top of its upper cap, 1 above its centre.
    hit = Physics::Raycast({{4.0f, 10.0f, 5.0f}, {0.0f, -1.0f, 0.0f}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), &pillar);
    EXPECT_NEAR(hit->point.y, 1.0f, 1e-3f);
}

TEST_F(RaycastTest, AnUnlimitedRayStaysPreciseFarAway) {
    Box("Far", {0.0f, 0.0f, 5000.0f}, {1.0f, 1.0f, 1.0f});
    const auto hit = Physics::Raycast(forward);
    ASSERT_TRUE(hit);
    // Floats near 5000 are about 0.0005 apart, so this tolerance allows an error of only about two
    // steps.
    EXPECT_NEAR(hit->distance, 4999.5f, 1e-3f);
}

// A point on the quad and the texture coordinate expected there, which is the point plus 0.5 on
// each axis: (0.25, -0.1) gives (0.75, 0.4).
struct QuadPoint {
    Vec2 local;  // on the unit quad
    Vec2 textureCoord;
};

class QuadTextureCoordTest : public RaycastTest,
                             public ::testing::WithParamInterface<QuadPoint> {};

TEST_P(QuadTextureCoordTest, AHitOnAQuadReportsItsTextureCoordinate) {
    // A board 4 wide and 2 high, facing -z, turned half round so its local +x runs along -x.
    engine::GameObject& board = scene.CreateObject("Board");
    board.transform().localPosition = {1.0f, 2.0f, 5.0f};
    board.transform().localRotation = engine::math::Euler(0.0f, 180.0f, 0.0f);
    board.transform().localScale = {4.0f, 2.0f, 1.0f};
    board.AddComponent<engine::MeshCollider>().SetQuad();

    // Scale, rotation and position apply in that order: (0.25, -0.1) scales to (1, -0.2), turns to
    // (-1, -0.2) and moves to (0, 1.8, 5).
    const Vec3 target = board.transform().TransformPoint(Vec3(GetParam().local, 0.0f));
    // The direction is the exact reverse of the offset, so the ray goes through the target; its
    // slant means that the ray's origin and the hit point differ in x and y.
    const Ray ray{target + Vec3(0.3f, 0.2f, 3.0f), {-0.3f, -0.2f, -3.0f}};
    const auto hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), &board);
    // Its triangles wind towards its local +z, away from the ray; the normal faces the ray.
    EXPECT_NEAR(glm::dot(hit->normal, -board.transform().forward()), 1.0f, 1e-4f);
    EXPECT_NEAR(hit->textureCoord.x, GetParam().textureCoord.x, 1e-3f);
    EXPECT_NEAR(hit->textureCoord.y, GetParam().textureCoord.y, 1e-3f);
    EXPECT_NEAR(glm::distance(hit->point, target), 0.0f, 1e-3f);
}

// Corners are taken at 0.499 instead of 0.5 to keep the hit inside the edge. The centre lies on
// the diagonal where the two triangles meet, and the last point has unequal coordinates, so
// swapped or mirrored axes would show.
INSTANTIATE_TEST_SUITE_P(
    CornersAndCentre, QuadTextureCoordTest,
    ::testing::Values(QuadPoint{{-0.499f, -0.499f}, {0.001f, 0.001f}},
                      QuadPoint{{0.499f, -0.499f}, {0.999f, 0.001f}},
                      QuadPoint{{0.499f, 0.499f}, {0.999f, 0.999f}},
                      QuadPoint{{-0.499f, 0.499f}, {0.001f, 0.999f}},
                      QuadPoint{{0.0f, 0.0f}, {0.5f, 0.5f}},
                      QuadPoint{{0.25f, -0.1f}, {0.75f, 0.4f}}));

TEST_F(RaycastTest, AMeshDropsWhatItCannotUseAndSaysSo) {
    engine::GameObject& object = scene.CreateObject("Odd");
    object.transform().localPosition = {0.0f, 0.0f, 5.0f};
    auto& mesh = object.AddComponent<engine::MeshCollider>();
    engine::LogCapture log;
    // Of the seven indices, 0, 1, 2 form the triangle that is kept, 0, 1, 7 is dropped because
    // there are only three positions, and the last 2 is left over. One texture coordinate for
    // three positions does not match, so the hit below reports zero.
    mesh.SetMesh({{-1.0f, -1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},
                 {0, 1, 2, 0, 1, 7, 2}, {{0.0f, 0.0f}});
    EXPECT_EQ(mesh.triangleCount(), 1);
    EXPECT_TRUE(log.ContainsFragment("do not match its positions"));
    EXPECT_TRUE(log.ContainsFragment("partial triangle"));
    EXPECT_TRUE(log.ContainsFragment("1 triangles of the mesh collider on 'Odd'"));
    const auto hit = Physics::Raycast(forward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->textureCoord, Vec2(0.0f));

    // An empty mesh replaces the earlier triangle, so the same ray now finds nothing.
    mesh.SetMesh({}, {});
    EXPECT_TRUE(log.ContainsFragment("has no triangles"));
    EXPECT_FALSE(Physics::Raycast(forward));
}

TEST_F(RaycastTest, ABadRayIsRefusedWithALogLine) {
    // The wall stands in the ray's way, so a miss below comes from the refusal and not from an
    // empty scene.
    Box("Wall", {0.0f, 0.0f, 5.0f}, {1.0f, 1.0f, 1.0f});
    engine::LogCapture log;
    EXPECT_FALSE(Physics::Raycast({{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}));
    EXPECT_TRUE(log.ContainsFragment("without a direction"));
    EXPECT_FALSE(Physics::Raycast({{NAN, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}));
    EXPECT_FALSE(Physics::Raycast(forward, NAN));
    // One line each for the zero direction, the NaN origin and the NaN length. The negative length
    // comes after this count, so only its miss is checked.
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_FALSE(Physics::Raycast(forward, -1.0f));
}

}  // namespace

// A ball's cast stops where the ball first touches, so its centre keeps its radius off the
// surface; a ball already inside a shape does not meet it (CheckSphere tells that one).
TEST_F(RaycastTest, ASphereCastStopsTheBallItsRadiusShortOfTheFirstSolidOnItsLayers) {
    // The trigger and the plate on layer 5 both stand in front of the solid boxes, so a cast that
    // failed to skip either would report it first.
    Box("Trigger", {0.0f, 0.0f, 3.0f}, {4.0f, 4.0f, 0.2f}).isTrigger = true;
    Box("OtherLayer", {0.0f, 0.0f, 4.0f}, {4.0f, 4.0f, 0.2f}, 5);
    // Off the ray's line by 0.4: a ray misses it, a ball of radius 0.5 does not.
    auto& beside = Box("Beside", {0.4f + 0.5f, 0.0f, 6.0f}, {1.0f, 1.0f, 1.0f});
    auto& wall = Box("Wall", {0.0f, 0.0f, 10.0f}, {4.0f, 4.0f, 1.0f});
    const uint32_t mask = Physics::DefaultRaycastLayers & ~Layer(5);

    auto hit = Physics::Raycast(forward, Physics::Infinity, mask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &wall);
    hit = Physics::SphereCast(forward, 0.5f, 20.0f, mask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &beside);
    // A radius of 0.25 is less than the 0.4 gap, so this ball slips past the box that stopped the
    // larger one.
    hit = Physics::SphereCast(forward, 0.25f, 20.0f, mask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &wall);
    // The distance is the travel of the ball's centre, 9.25, while the point is where its surface
    // touches the wall, at 9.5.
    EXPECT_NEAR(hit->distance, 9.5f - 0.25f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 9.5f, 1e-3f);
    // The length limits the centre's travel too: 9.0 falls short of the 9.25 needed to touch.
    EXPECT_FALSE(Physics::SphereCast(forward, 0.25f, 9.0f, mask));
    // Starting inside the wall, the ball meets it where it starts.
    hit = Physics::SphereCast({{0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 1.0f}}, 0.25f, 5.0f, mask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &wall);
    EXPECT_NEAR(hit->distance, 0.0f, 1e-3f);

    // The wall's face is at 9.5: a ball at 9.3 reaches 9.55 and overlaps it, one at 9.2 reaches
    // only 9.45.
    EXPECT_TRUE(Physics::CheckSphere({0.0f, 0.0f, 9.3f}, 0.25f));
    EXPECT_FALSE(Physics::CheckSphere({0.0f, 0.0f, 9.2f}, 0.25f));
    EXPECT_FALSE(Physics::CheckSphere({0.0f, 0.0f, 9.3f}, 0.25f, Layer(5)));
    // This ball spans z from 2.5 to 3.5 and overlaps the trigger alone, which does not count as
    // solid.
    EXPECT_FALSE(Physics::CheckSphere({0.0f, 0.0f, 3.0f}, 0.5f, mask));
    EXPECT_TRUE(Physics::CheckSphere({0.0f, 0.0f, 4.0f}, 0.5f, Layer(5)));
}
