#pragma once
// Time: the clock of the frame being run. The frame loop advances it once a frame, before
// anything else; everything else only reads it. Headless runs step it by a fixed 1/60 s.
#include <cstdint>

namespace engine {

class Time {
public:
    static inline float deltaTime = 0.0f;     // this frame's step, seconds
    static inline float time = 0.0f;          // seconds since the start, at this frame
    static inline double timeAsDouble = 0.0;  // the same, without float drift
    static inline int64_t frameCount = 0;     // frames run so far, this one included

    static void Advance(float step) {
        deltaTime = step;
        timeAsDouble += step;
        time = static_cast<float>(timeAsDouble);
        ++frameCount;
    }
    static void Reset() {
        deltaTime = time = 0.0f;
        timeAsDouble = 0.0;
        frameCount = 0;
    }
};

}  // namespace engine
