/*
 * Converts points between world, viewport and screen space, and keeps the list of cameras from
 * which main() picks. Screen points pass through viewport space on their way to or from the world,
 * so the rect arithmetic sits in two methods alone. ViewDirection serves the way out to the world,
 * and the view and projection matrices the way back. Both ways use the same clamped field of view
 * and aspect, which is what makes them inverses of each other.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {

// Built on first use, so a camera constructed during static initialisation still finds it. The
// pointers do not own; each camera adds itself when constructed and erases itself when destroyed.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Keeps the projection finite whatever the fields hold.
constexpr float MinFieldOfView = 0.01f;
constexpr float MaxFieldOfView = 179.0f;
// Also the least gap between the near and far planes in projectionMatrix, so the depth range
// cannot be zero or reversed.
constexpr float MinNear = 0.001f;

}  // namespace

Camera::Camera() { Registry().push_back(this); }

Camera::~Camera() { std::erase(Registry(), this); }

// A tagged camera wins even if an untagged one was created earlier. Null when no camera is active
// and enabled, so callers must check.
Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* camera : Registry()) {
        if (!camera->isActiveAndEnabled()) continue;
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
        if (!first) first = camera;
    }
    return first;
}

const std::vector<Camera*>& Camera::allCameras() { return Registry(); }

float Camera::pixelWidth() const { return rect.width * static_cast<float>(Screen::width()); }

float Camera::pixelHeight() const { return rect.height * static_cast<float>(Screen::height()); }

float Camera::aspect() const {
    const float height = pixelHeight();
    return height > 0.0f ? pixelWidth() / height : 1.0f;
}

float Camera::nearPlaneReach() const {
    const float near = clampedNear();
    const float halfHeight = near * std::tan(glm::radians(clampedFieldOfView()) * 0.5f);
    const float halfWidth = halfHeight * aspect();
    return std::sqrt(near * near + halfHeight * halfHeight + halfWidth * halfWidth);
}

float Camera::clampedNear() const { return std::max(nearClipPlane, MinNear); }

float Camera::clampedFieldOfView() const {
    return std::clamp(fieldOfView, MinFieldOfView, MaxFieldOfView);
}

Mat4 Camera::cameraToWorldMatrix() const {
    return glm::translate(Mat4(1.0f), transform().position()) *
           glm::mat4_cast(transform().rotation());
}

// The inverse of cameraToWorldMatrix, made by undoing its steps in reverse order. For a unit
// quaternion the conjugate is the inverse rotation.
Mat4 Camera::worldToCameraMatrix() const {
    return glm::mat4_cast(glm::conjugate(transform().rotation())) *
           glm::translate(Mat4(1.0f), -transform().position());
}

Mat4 Camera::projectionMatrix() const {
    const float near = clampedNear();
    return glm::perspectiveLH_NO(glm::radians(clampedFieldOfView()), aspect(), near,
                                 std::max(farClipPlane, near + MinNear));
}

// Left unnormalized with z at 1, so that scaling by a depth lands on the plane at that depth. At
// 90 degrees and aspect 2, the viewport point (1, 0.5) gives (2, 0, 1).
Vec3 Camera::ViewDirection(const Vec2& viewportPoint) const {
    const float tanHalf = glm::tan(glm::radians(clampedFieldOfView()) * 0.5f);
    const Vec2 centred = viewportPoint * 2.0f - 1.0f;
    return {centred.x * tanHalf * aspect(), centred.y * tanHalf, 1.0f};
}

Ray Camera::ViewportPointToRay(const Vec2& viewportPoint) const {
    const Vec3 along = ViewDirection(viewportPoint);
    return {ViewportToWorldPoint({viewportPoint, clampedNear()}),
            glm::normalize(transform().rotation() * along)};
}

Ray Camera::ScreenPointToRay(const Vec2& screenPoint) const {
    return ViewportPointToRay(Vec2(ScreenToViewportPoint({screenPoint, 0.0f})));
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewportPoint) const {
    const Vec3 local = ViewDirection(Vec2(viewportPoint)) * viewportPoint.z;
    return Vec3(cameraToWorldMatrix() * Vec4(local, 1.0f));
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screenPoint) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint));
}

// The z returned is the camera-space distance, not the clip depth, so the result can go straight
// back into ViewportToWorldPoint. Behind the camera w is negative and x and y come out mirrored,
// so check the sign of z before using them.
Vec3 Camera::WorldToViewportPoint(const Vec3& worldPoint) const {
    const Vec4 local = worldToCameraMatrix() * Vec4(worldPoint, 1.0f);
    const Vec4 clip = projectionMatrix() * local;
    // A point in the camera's own plane has no projection; keep the numbers finite.
    const float w = glm::abs(clip.w) < math::Epsilon ? math::Epsilon : clip.w;
    const Vec2 ndc = Vec2(clip) / w;
    return {ndc * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& worldPoint) const {
    return ViewportToScreenPoint(WorldToViewportPoint(worldPoint));
}

// On a screen 1280 wide, with rect.x and rect.width both 0.5, pixel 960 gives (960 - 640) / 640 =
// 0.5. The one-pixel minimum avoids dividing by zero when the rect or the screen is empty.
Vec3 Camera::ScreenToViewportPoint(const Vec3& screenPoint) const {
    const float width = std::max(pixelWidth(), 1.0f);
    const float height = std::max(pixelHeight(), 1.0f);
    return {(screenPoint.x - rect.x * static_cast<float>(Screen::width())) / width,
            (screenPoint.y - rect.y * static_cast<float>(Screen::height())) / height,
            screenPoint.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& viewportPoint) const {
    return {rect.x * static_cast<float>(Screen::width()) + viewportPoint.x * pixelWidth(),
            rect.y * static_cast<float>(Screen::height()) + viewportPoint.y * pixelHeight(),
            viewportPoint.z};
}

}  // namespace engine
