/*
 * Checks the Camera's conversions between world, screen and viewport, its projection matrix and
 * the choice of the main camera. Expected values come from trigonometry on the field of view and
 * the aspect, worked out in the camera's own axes; Local and LocalDirection carry them to and from
 * world space. Screen points have their origin at the bottom left and, as a third value, the depth
 * in metres along the camera's forward axis. The screen size is set before the camera is made, and
 * the constants below rely on it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Screen.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "support/ExpectNear.h"
#include "support/SceneTest.h"

namespace {

using test::ExpectNear;

using engine::Camera;
using engine::Vec2;
using engine::Vec3;

// The tangent of half the vertical field of view, so the tests count on a default of 60 degrees.
const float tan30 = std::tan(glm::radians(30.0f));
// Has to match the size given to Screen::SetSize in SetUp.
const float aspect = 1280.0f / 720.0f;

// A camera off the origin and turned, so the conversions cannot lean on the identity pose.
class CameraTest : public test::SceneTest {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1280, 720);
        scene.Load(nullptr);
        engine::GameObject& object = scene.CreateObject("Main Camera");
        object.transform().localPosition = {1, 2, 3};
        object.transform().localRotation = engine::math::Euler(20, 30, 0);
        camera = &object.AddComponent<Camera>();
    }

    // Takes an offset in the camera's axes and returns the world point.
    Vec3 Local(const Vec3& offset) const { return camera->transform().TransformPoint(offset); }
    Vec3 LocalDirection(const engine::Ray& ray) const {
        return camera->transform().InverseTransformDirection(ray.direction);
    }

    Camera* camera = nullptr;
};

TEST_F(CameraTest, ScreenCentreRayRunsAlongForwardFromTheNearPlane) {
    const engine::Ray ray = camera->ScreenPointToRay({640, 360});
    ExpectNear(ray.direction, camera->transform().forward(), 1e-5f);
    // The ray starts on the near plane, 0.3 in front of the camera by default, and not at the
    // camera itself.
    ExpectNear(ray.origin, camera->transform().position() + camera->transform().forward() * 0.3f);
}

TEST_F(CameraTest, WorldToScreenPointPlacesPointsByFieldOfViewAndAspect) {
    struct Case {
        Vec3 local;
        Vec3 screen;
    };
    // Points in the camera's own axes at 10 m: the edges of the view lie tan(30°) × 10 up and
    // tan(30°) × 10 × aspect to the side.
    const Case cases[] = {
        {{0, 0, 10}, {640, 360, 10}},
        {{0, 10 * tan30, 10}, {640, 720, 10}},
        {{-10 * tan30 * aspect, 0, 10}, {0, 360, 10}},
        {{5 * tan30 * aspect, -5 * tan30, 10}, {960, 180, 10}},
        {{0, 0, 2.5f}, {640, 360, 2.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "local " << c.local.x << ", " << c.local.y);
        ExpectNear(camera->WorldToScreenPoint(Local(c.local)), c.screen, 2e-3f);
    }
    // Behind the camera the sign of z is what tells; x and y are not checked.
    EXPECT_LT(camera->WorldToScreenPoint(Local({0, 0, -5})).z, 0.0f);
}

TEST_F(CameraTest, WorldToScreenPointInvertsScreenPointToRay) {
    const Vec2 points[] = {{640, 360}, {0, 0}, {1280, 720}, {100, 650}, {1279.5f, 0.5f}};
    const float distances[] = {0.5f, 7.5f, 120.0f};
    for (const Vec2& point : points) {
        for (float distance : distances) {
            SCOPED_TRACE(testing::Message() << point.x << ", " << point.y << " at " << distance);
            const engine::Ray ray = camera->ScreenPointToRay(point);
            const Vec3 world = ray.origin + ray.direction * distance;
            // Depth is measured along forward, not along the slanted ray. From the corner (0, 0),
            // 7.5 along the ray adds about 4.85 of depth to the near plane's 0.3.
            const float depth =
                glm::dot(world - camera->transform().position(), camera->transform().forward());
            ExpectNear(camera->WorldToScreenPoint(world), {point, depth}, 2e-2f);
            ExpectNear(camera->ScreenToWorldPoint({point, depth}), world, 2e-3f);
        }
    }
}

TEST_F(CameraTest, ViewportCornerRaysFollowTheCameraRect) {
    ExpectNear(LocalDirection(camera->ViewportPointToRay({0, 0})),
               glm::normalize(Vec3(-tan30 * aspect, -tan30, 1)), 1e-5f);
    ExpectNear(LocalDirection(camera->ViewportPointToRay({1, 1})),
               glm::normalize(Vec3(tan30 * aspect, tan30, 1)), 1e-5f);

    // The right half of the screen: its own corner, and a narrower aspect.
    camera->rect = {0.5f, 0.0f, 0.5f, 1.0f};
    // The aspect follows the rect's share of the screen, 640 by 720 pixels, while the vertical
    // field of view stays as it was.
    EXPECT_FLOAT_EQ(camera->aspect(), 640.0f / 720.0f);
    // Pixel 640 was the middle of the full screen and is now the left edge of the rect, so its ray
    // leans fully to the left.
    const engine::Ray corner = camera->ScreenPointToRay({640, 0});
    ExpectNear(LocalDirection(corner), glm::normalize(Vec3(-tan30 * 640 / 720, -tan30, 1)), 1e-5f);
    ExpectNear(camera->WorldToScreenPoint(corner.origin + corner.direction * 4.0f),
               {640, 0, 0.3f + 4.0f * glm::dot(corner.direction, camera->transform().forward())},
               2e-3f);
}

TEST_F(CameraTest, FieldOfViewChangesTheProjection) {
    // The point lies 20 degrees above the axis. At a field of view of 60 it lands near y = 587; at
    // 40 it lies exactly on the top edge, 720.
    const Vec3 point = Local({0, 10 * std::tan(glm::radians(20.0f)), 10});
    EXPECT_LT(camera->WorldToScreenPoint(point).y, 720.0f - 100.0f);
    camera->fieldOfView = 40.0f;
    EXPECT_NEAR(camera->WorldToScreenPoint(point).y, 720.0f, 1e-2f);
    // Column 1, row 1 scales y: one over the tangent of half the field of view, with no aspect in
    // it.
    EXPECT_NEAR(camera->projectionMatrix()[1][1], 1.0f / std::tan(glm::radians(20.0f)), 1e-5f);

    // Clip depth runs from -1 at the near plane to 1 at the far plane, w being the distance.
    auto clip = [&](float distance) {
        // Matrices apply from right to left, world to camera and then to clip space. The result is
        // not yet divided by w, so the checks do that themselves.
        return camera->projectionMatrix() * camera->worldToCameraMatrix() *
               engine::Vec4(Local({0, 0, distance}), 1.0f);
    };
    EXPECT_NEAR(clip(camera->nearClipPlane).z / clip(camera->nearClipPlane).w, -1.0f, 1e-4f);
    EXPECT_NEAR(clip(camera->farClipPlane).z / clip(camera->farClipPlane).w, 1.0f, 1e-4f);
    EXPECT_NEAR(clip(50.0f).w, 50.0f, 1e-3f);
}

TEST_F(CameraTest, MainIsTheTaggedEnabledCameraElseTheFirst) {
    EXPECT_EQ(Camera::main(), camera);
    Camera& tagged = scene.CreateObject("Eyes").AddComponent<Camera>();
    tagged.gameObject().tag = "MainCamera";
    // The tag decides, not the object's name or the order of creation.
    EXPECT_EQ(Camera::main(), &tagged);
    // The tagged camera is passed over while disabled, and the choice falls back to the first one.
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::main(), camera);
    // An inactive object rules out its camera just as disabling does. With none left the result is
    // null, which callers have to expect.
    camera->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
