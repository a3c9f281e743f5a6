#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/Ref.h"
#include "engine/math/Rotation.h"
#include "support/PhysicsTest.h"

namespace {

using engine::Physics;
using engine::Ray;
using engine::Vec3;

// The colliders follow their objects: every check below comes straight after the change,
// without a frame in between.
class ColliderTest : public test::PhysicsTest {
protected:
    // The distance at which a ray from (x, 0, 0) along +z meets something, or -1.
    static float DistanceAhead(float x, uint32_t layerMask = Physics::DefaultRaycastLayers) {
        const auto hit = Physics::Raycast({{x, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}, 100.0f, layerMask);
        return hit ? hit->distance : -1.0f;
    }
};

TEST_F(ColliderTest, FollowsItsObjectsPoseScaleAndSize) {
    auto& box = Box("Crate", {0.0f, 0.0f, 5.0f}, {1.0f, 1.0f, 1.0f});
    ASSERT_NEAR(DistanceAhead(0.0f), 4.5f, 1e-4f);

    box.transform().localPosition = {10.0f, 0.0f, 8.0f};
    EXPECT_EQ(DistanceAhead(0.0f), -1.0f);
    EXPECT_NEAR(DistanceAhead(10.0f), 7.5f, 1e-4f);

    box.transform().localScale = {1.0f, 1.0f, 3.0f};
    EXPECT_NEAR(DistanceAhead(10.0f), 6.5f, 1e-4f);

    box.size = {1.0f, 1.0f, 2.0f};
    box.center = {0.0f, 0.0f, 1.0f};
    EXPECT_NEAR(DistanceAhead(10.0f), 8.0f, 1e-4f);

    // Turned a quarter round, its long side lies across the ray.
    box.transform().localRotation = engine::math::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_NEAR(DistanceAhead(13.0f), 7.5f, 1e-4f);
}

TEST_F(ColliderTest, FollowsItsParentsPoseAndScale) {
    engine::GameObject& desk = scene.CreateObject("Desk");
    auto& drawer = Box("Drawer", {1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    drawer.transform().SetParent(&desk.transform(), false);
    desk.transform().localPosition = {0.0f, 0.0f, 5.0f};
    desk.transform().localRotation = engine::math::Euler(0.0f, 90.0f, 0.0f);
    desk.transform().localScale = Vec3(2.0f);
    // The drawer is now 2 along the desk's right, which points to -z, and 2 wide.
    EXPECT_NEAR(DistanceAhead(0.0f), 2.0f, 1e-4f);
}

TEST_F(ColliderTest, FollowsItsObjectsLayer) {
    auto& box = Box("Crate", {0.0f, 0.0f, 5.0f}, {1.0f, 1.0f, 1.0f}, 4);
    EXPECT_GT(DistanceAhead(0.0f, 1u << 4), 0.0f);
    box.gameObject().layer = 5;
    EXPECT_EQ(DistanceAhead(0.0f, 1u << 4), -1.0f);
    EXPECT_GT(DistanceAhead(0.0f, 1u << 5), 0.0f);
}

TEST_F(ColliderTest, IsInTheWorldOnlyWhileEnabledAndActive) {
    engine::GameObject& room = scene.CreateObject("Room");
    auto& box = Box("Crate", {0.0f, 0.0f, 5.0f}, {1.0f, 1.0f, 1.0f});
    box.transform().SetParent(&room.transform());

    room.SetActive(false);
    EXPECT_EQ(DistanceAhead(0.0f), -1.0f);
    room.SetActive(true);
    EXPECT_GT(DistanceAhead(0.0f), 0.0f);

    box.SetEnabled(false);
    EXPECT_EQ(DistanceAhead(0.0f), -1.0f);
    // Moved while switched off, it comes back where it is now.
    box.transform().localPosition = {0.0f, 0.0f, 8.0f};
    box.SetEnabled(true);
    EXPECT_NEAR(DistanceAhead(0.0f), 7.5f, 1e-4f);

    // A collider made on an inactive object joins only when the object becomes active.
    engine::GameObject& later = scene.CreateObject("Later");
    later.SetActive(false);
    later.transform().localPosition = {3.0f, 0.0f, 5.0f};
    later.AddComponent<engine::BoxCollider>();
    EXPECT_EQ(DistanceAhead(3.0f), -1.0f);
    later.SetActive(true);
    EXPECT_GT(DistanceAhead(3.0f), 0.0f);
}

TEST_F(ColliderTest, LeavesTheWorldWhenDestroyed) {
    auto& crate = Box("Crate", {0.0f, 0.0f, 5.0f}, {1.0f, 1.0f, 1.0f});
    auto& chair = Box("Chair", {2.0f, 0.0f, 5.0f}, {1.0f, 1.0f, 1.0f});
    auto& desk = Box("Desk", {4.0f, 0.0f, 5.0f}, {1.0f, 1.0f, 1.0f});
    engine::Ref<engine::Collider> chairRef(chair);
    scene.Destroy(crate.gameObject());
    scene.Destroy(chair);
    // Until the end of the frame the destroyed are still there.
    EXPECT_GT(DistanceAhead(0.0f), 0.0f);
    RunFrames(1);
    EXPECT_EQ(DistanceAhead(0.0f), -1.0f);
    EXPECT_EQ(DistanceAhead(2.0f), -1.0f);
    EXPECT_FALSE(chairRef);
    EXPECT_GT(DistanceAhead(4.0f), 0.0f);
    scene.Load(nullptr);
    EXPECT_EQ(DistanceAhead(4.0f), -1.0f);
    (void)desk;
}

TEST_F(ColliderTest, ABadSizeOrPoseIsLoggedAndKeptOutOfTheWay) {
    auto& box = Box("Crate", {0.0f, 0.0f, 5.0f}, {1.0f, 1.0f, 1.0f});
    engine::LogCapture log;
    // Made paper thin instead, it lets a ray just beside its centre pass.
    box.size = {-1.0f, 1.0f, 1.0f};
    EXPECT_EQ(DistanceAhead(0.3f), -1.0f);
    EXPECT_TRUE(log.ContainsFragment("The size of the collider on 'Crate' is not a positive"));

    box.size = Vec3(1.0f);
    box.transform().localPosition.x = NAN;
    EXPECT_EQ(DistanceAhead(0.0f), -1.0f);
    EXPECT_EQ(DistanceAhead(0.0f), -1.0f);
    EXPECT_TRUE(log.ContainsFragment("is out of the world until that is fixed"));
    const size_t lines = log.lines().size();
    box.transform().localPosition.x = 0.0f;
    EXPECT_GT(DistanceAhead(0.0f), 0.0f);
    // Said once, not at every query.
    EXPECT_EQ(log.lines().size(), lines);
}

}  // namespace
