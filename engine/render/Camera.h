#pragma once
// Camera: a perspective view of the world from its object's pose.
//
// The camera looks along its object's forward axis (+z) with +y up and +x right, as the world
// does. Screen points are pixels of the whole screen (Screen::width() x Screen::height()), origin
// bottom-left; viewport points are fractions of the camera's own `rect`, (0, 0) bottom-left and
// (1, 1) top-right. The z of a screen or viewport point is the distance along forward.
// The object's scale does not affect the view.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Ray.h"

namespace engine {

class Camera : public Component {
public:
    // The part of the screen the camera draws into, as fractions of the screen.
    struct Rect {
        float x = 0.0f;
        float y = 0.0f;
        float width = 1.0f;
        float height = 1.0f;
    };

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect rect;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // Off where nothing shows past the world's walls (indoors): the view is cleared to
    // backgroundColor instead of painting the sky behind what is drawn.
    bool drawsSky = true;

    Camera();
    ~Camera() override;

    // The enabled camera on an active object tagged "MainCamera", else the first enabled one.
    static Camera* main();
    // Every camera that exists, in creation order.
    static const std::vector<Camera*>& allCameras();

    // Width over height of the camera's part of the screen.
    float aspect() const;
    float pixelWidth() const;
    // How far the near plane's corners lie from the camera: a ball of this radius round it
    // holds the whole near plane, so a ball kept out of walls keeps the picture out of them.
    float nearPlaneReach() const;
    float pixelHeight() const;

    // World to camera space: x right, y up, z forward (left-handed).
    Mat4 worldToCameraMatrix() const;
    // Camera space to clip space; depth maps to [-1, 1] and w is the distance along forward.
    Mat4 projectionMatrix() const;

    // A ray from the near plane through the point, in world space, direction of unit length.
    Ray ScreenPointToRay(const Vec2& screenPoint) const;
    Ray ViewportPointToRay(const Vec2& viewportPoint) const;
    // x, y in pixels or viewport fractions; z is the distance along forward (negative behind).
    Vec3 WorldToScreenPoint(const Vec3& worldPoint) const;
    Vec3 WorldToViewportPoint(const Vec3& worldPoint) const;
    // The world point at distance z along forward under the given x, y.
    Vec3 ScreenToWorldPoint(const Vec3& screenPoint) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewportPoint) const;
    Vec3 ScreenToViewportPoint(const Vec3& screenPoint) const;
    Vec3 ViewportToScreenPoint(const Vec3& viewportPoint) const;

private:
    // The camera-space point at distance 1 along forward under a viewport point.
    Vec3 ViewDirection(const Vec2& viewportPoint) const;
    float clampedNear() const;
    float clampedFieldOfView() const;
    Mat4 cameraToWorldMatrix() const;
};

}  // namespace engine
