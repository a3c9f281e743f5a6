#pragma once
// Rotations in the engine's conventions.
//
// Positive yaw (about y) turns +z towards +x; positive pitch (about x) tips +z downwards;
// Euler angles (x pitch, y yaw, z roll) compose roll first, then pitch, then yaw. A rotation
// "looking along d" puts its forward (+z) on d with its up as near world up as possible.
#include "engine/math/Math.h"

namespace engine::math {

Quat AngleAxis(float degrees, const Vec3& axis);
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
// The Euler angles of a rotation, each in [0, 360); Euler(EulerAngles(q)) == q.
Vec3 EulerAngles(const Quat& q);

Quat LookRotation(const Vec3& forward, const Vec3& up = Up);
// Turns `from` towards `to` by at most `maxDegrees`, never past it.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
// Spherical interpolation along the shorter arc; t is clamped to [0, 1].
Quat Slerp(const Quat& from, const Quat& to, float t);
// The angle between two rotations in degrees, in [0, 180].
float Angle(const Quat& a, const Quat& b);
// The angle between two directions in degrees, in [0, 180].
float Angle(const Vec3& a, const Vec3& b);
// Heading of a rotation's forward axis about world up, in [0, 360).
float Yaw(const Quat& q);

}  // namespace engine::math
