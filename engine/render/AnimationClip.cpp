/*
 * Turns a playhead time into a pose value: ClipTime maps the time into the clip, then Sample
 * blends the two keys around it.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Rotation.h"

namespace engine {
namespace {

Vec3 Blend(const Vec3& a, const Vec3& b, float t) { return math::Lerp(a, b, t); }
Quat Blend(const Quat& a, const Quat& b, float t) { return math::Slerp(a, b, t); }

// The keys must not be empty, since front() is read; Animator::Pose checks this first. With keys
// at 0, 1 and 2, time 1.25 blends the last two at t = 0.25. Where two keys share a time, the later
// one holds from that time on.
template <typename Value>
Value SampleKeys(const std::vector<AnimationClip::Key<Value>>& keys, float clipTime) {
    const auto after = std::upper_bound(
        keys.begin(), keys.end(), clipTime,
        [](float t, const AnimationClip::Key<Value>& key) { return t < key.time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const auto& before = *(after - 1);
    const float span = after->time - before.time;
    const float t = span > 0.0f ? (clipTime - before.time) / span : 1.0f;
    return Blend(before.value, after->value, t);
}

}  // namespace

float AnimationClip::ClipTime(float time) const {
    if (length <= 0.0f) return 0.0f;
    if (!loop) return std::clamp(time, 0.0f, length);
    // With length 2, time 5 gives 1, -0.5 gives 1.5, and exactly 2 gives 0, the first pose again.
    const float wrapped = std::fmod(time, length);
    return wrapped < 0.0f ? wrapped + length : wrapped;
}

Vec3 AnimationClip::Sample(const std::vector<Key<Vec3>>& keys, float clipTime) {
    return SampleKeys(keys, clipTime);
}

Quat AnimationClip::Sample(const std::vector<Key<Quat>>& keys, float clipTime) {
    return SampleKeys(keys, clipTime);
}

}  // namespace engine
