/*
 * Converts float samples to 16-bit steps once, at construction, so that mixing only has to read
 * and scale them.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string clipName, std::span<const float> samples)
    : name(std::move(clipName)), samples_(samples.size()) {
    std::transform(samples.begin(), samples.end(), samples_.begin(), Quantize);
}

int16_t AudioClip::Quantize(float value) {
    // Clamping would let not-a-number through, and casting that to an integer is undefined.
    if (std::isnan(value)) return 0;
    const float scaled = std::nearbyint(value * fullScale);
    return static_cast<int16_t>(std::clamp(scaled, -fullScale, fullScale - 1.0f));
}

}  // namespace engine
