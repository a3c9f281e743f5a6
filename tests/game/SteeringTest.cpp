/*
 * Runs a table of camera angles and targets through Steering::PushTowards and checks the push that
 * comes back: a vector of length 1 in the camera's floor axes, x to its right and y ahead, or zero
 * within reach.
 */
#include "game/autoplay/Steering.h"

#include <gtest/gtest.h>

#include "engine/math/Rotation.h"
#include "support/SceneTest.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class SteeringTest : public test::SceneTest {};

TEST_F(SteeringTest, PushesAlongTheCamerasFloorAxesAndStopsWithinReach) {
    engine::Transform& camera = scene.CreateObject("Camera").transform();
    const struct {
        float cameraYaw, cameraPitch;
        Vec3 to;
        Vec2 push;
    } cases[] = {
        {0, 0, {0, 0, 10}, {0, 1}},
        {0, 0, {10, 0, 0}, {1, 0}},
        {0, 0, {-3, 0, -3}, {-0.70710677f, -0.70710677f}},
        {90, 0, {10, 0, 0}, {0, 1}},
        // A camera looking down at the teacher still steers by its floor axes; height is ignored.
        {0, 40, {0, 5, 10}, {0, 1}},
        {0, 0, {0.2f, 0, 0.2f}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cameraYaw << " " << c.to.x << "," << c.to.z);
        camera.localRotation = engine::math::Euler({c.cameraPitch, c.cameraYaw, 0});
        // The reach is 0.5: {0.2, 0, 0.2} is about 0.28 from the origin and gives no push, while
        // {-3, 0, -3} is scaled down to length 1.
        const Vec2 push = game::Steering::PushTowards(Vec3(0), c.to, camera, 0.5f);
        EXPECT_NEAR(push.x, c.push.x, 1e-4f);
        EXPECT_NEAR(push.y, c.push.y, 1e-4f);
    }
}

}  // namespace
