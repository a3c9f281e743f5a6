#pragma once
// AudioClip: a sound as mono 16-bit samples at 48 kHz, half the memory of floats and more
// than the ear can tell apart at a phone's loudness. It is made from float samples in [-1, 1]:
// louder ones are clipped, each is rounded to the nearest step of 1 / fullScale, and silence
// stays exactly silent. Share a clip as a std::shared_ptr<AudioClip>; sources keep the clips
// they play alive.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int frequency = 48000;
    // A stored sample s sounds as s / fullScale: 0.5 is 16384 exactly, 1.0 clips to 32767.
    static constexpr float fullScale = 32768.0f;

    std::string name;

    AudioClip(std::string clipName, std::span<const float> samples);

    const std::vector<int16_t>& samples() const { return samples_; }
    // Sample `index` as it sounds, in [-1, 1).
    float sample(int64_t index) const {
        return static_cast<float>(samples_[static_cast<size_t>(index)]) / fullScale;
    }
    int64_t sampleCount() const { return static_cast<int64_t>(samples_.size()); }
    // Seconds.
    float length() const { return static_cast<float>(sampleCount()) / frequency; }

    // The stored step nearest `value`, clipped to the range; not-a-number is silence.
    static int16_t Quantize(float value);

private:
    std::vector<int16_t> samples_;
};

}  // namespace engine
