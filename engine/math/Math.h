#pragma once
// The engine's value types and the scalar helpers every subsystem uses.
//
// World: y up, z forward, x right (left-handed); lengths in metres; angles in degrees.
// Vectors, rotations and colours are single-precision glm types under the engine's names.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // r, g, b, a in [0, 1]

namespace math {

inline constexpr float Epsilon = 1e-5f;

inline const Vec3 Up{0.0f, 1.0f, 0.0f};
inline const Vec3 Right{1.0f, 0.0f, 0.0f};
inline const Vec3 Forward{0.0f, 0.0f, 1.0f};
inline const Quat Identity{1.0f, 0.0f, 0.0f, 0.0f};

inline float Clamp01(float v) { return glm::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }

// Moves `current` towards `target` by at most `maxDelta`, never past it.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (glm::abs(target - current) <= maxDelta) return target;
    return current + glm::sign(target - current) * maxDelta;
}
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);

// Angle in [0, 360).
float NormalizeAngle(float degrees);
// Signed shortest difference from `from` to `to`, in (-180, 180]; exactly 180 stays positive.
float DeltaAngle(float from, float to);
// How far a matrix stretches a length at most (its longest axis): what a sphere's radius grows by.
float LargestScale(const Mat4& m);

// a + b held at the ends of int instead of wrapping (counts read from outside may sit there).
inline int SaturatingAdd(int a, int b) {
    int sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}
inline int SaturatingSubtract(int a, int b) {
    int difference;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace math
}  // namespace engine
