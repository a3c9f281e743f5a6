/*
 * Sums every source into one cleared buffer, and works out how many frames each step of play time
 * owes.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"

namespace engine {

void Mixer::Mix(std::span<float> stereo) {
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    for (AudioSource* source : AudioSource::all()) source->MixInto(stereo);
}

int64_t Mixer::FramesDue(float seconds) {
    // Zero, negative and not-a-number steps add nothing, so the target never falls and the count
    // due is never negative.
    if (seconds > 0.0f) elapsed_ += seconds;
    // The total is rounded, not the step: steps worth 1.44 frames reach 1.44, 2.88 and 4.32,
    // giving 1, 2 and 1 frames.
    const auto target = static_cast<int64_t>(std::llround(elapsed_ * sampleRate));
    const int64_t due = target - framesDone_;
    framesDone_ = target;
    return due;
}

}  // namespace engine
