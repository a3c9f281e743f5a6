/*
 * Builds, interpolates and measures rotations in degrees on top of glm's radian functions. Inputs
 * to acos and asin are clamped because rounding can push them just past 1, which would give NaN.
 */
#include "engine/math/Rotation.h"

#include <cmath>

namespace engine::math {

Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat Euler(const Vec3& degrees) {
    return AngleAxis(degrees.y, Up) * AngleAxis(degrees.x, Right) * AngleAxis(degrees.z, Forward);
}

Vec3 EulerAngles(const Quat& q) {
    const Vec3 forward = q * Forward;
    const Vec3 right = q * Right;
    const Vec3 up = q * Up;
    float pitch, yaw, roll;
    if (std::abs(forward.y) > 0.99999f) {
        // Looking straight up or down: yaw and roll share an axis, so put it all in yaw.
        pitch = forward.y < 0.0f ? 90.0f : -90.0f;
        // With roll taken as 0, right is (cos yaw, 0, -sin yaw), which gives the yaw back.
        yaw = glm::degrees(std::atan2(-right.z, right.x));
        roll = 0.0f;
    } else {
        pitch = glm::degrees(std::asin(glm::clamp(-forward.y, -1.0f, 1.0f)));
        yaw = glm::degrees(std::atan2(forward.x, forward.z));
        // Both values carry the same factor, the cosine of pitch, which cancels out. It nears zero
        // at the poles, hence the separate branch above.
        roll = glm::degrees(std::atan2(right.y, up.y));
    }
    return {NormalizeAngle(pitch), NormalizeAngle(yaw), NormalizeAngle(roll)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    if (glm::length(forward) < Epsilon) return Identity;
    const Vec3 f = glm::normalize(forward);
    Vec3 right = glm::cross(up, f);
    if (glm::length(right) < Epsilon) {
        // Forward runs along `up`: any heading will do, keep the one that faces world +z.
        right = glm::cross(f.y > 0.0f ? -Forward : Forward, f);
    }
    right = glm::normalize(right);
    const Vec3 trueUp = glm::cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, so abs picks the shorter way. The dot product is the cosine
    // of half the angle, hence the doubling below.
    const float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

float Angle(const Vec3& a, const Vec3& b) {
    const float denominator = glm::length(a) * glm::length(b);
    if (denominator < Epsilon) return 0.0f;
    return glm::degrees(std::acos(glm::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle < Epsilon) return to;
    // Angle and Slerp both take the shorter arc, so the fraction fits: 30 of 90 degrees gives t =
    // 1/3. The early return keeps the division away from zero.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

float Yaw(const Quat& q) {
    const Vec3 forward = q * Forward;
    return NormalizeAngle(glm::degrees(std::atan2(forward.x, forward.z)));
}

}  // namespace engine::math
