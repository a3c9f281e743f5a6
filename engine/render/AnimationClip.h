#pragma once
// AnimationClip: bone poses over time. Each track names a bone of the rig and keys its local
// position and/or local rotation; a track with no keys of a kind leaves that part of the pose
// alone. Keys stand in time order; between keys positions blend linearly and rotations
// spherically, and outside the keys the nearest key holds. A looping clip wraps its time at
// `length`; a clip that does not loop holds its last pose.
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class AnimationClip {
public:
    template <typename Value>
    struct Key {
        float time = 0.0f;
        Value value;
    };
    struct Track {
        std::string bone;
        std::vector<Key<Vec3>> positions;
        std::vector<Key<Quat>> rotations;
    };

    std::string name;
    float length = 1.0f;  // seconds
    bool loop = true;
    std::vector<Track> tracks;

    AnimationClip(std::string clipName, float seconds, bool looping)
        : name(std::move(clipName)), length(seconds), loop(looping) {}

    // Where in the clip a playhead `time` seconds after the start stands.
    float ClipTime(float time) const;
    static Vec3 Sample(const std::vector<Key<Vec3>>& keys, float clipTime);
    static Quat Sample(const std::vector<Key<Quat>>& keys, float clipTime);
};

}  // namespace engine
