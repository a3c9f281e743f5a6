#pragma once
// AudioClip: a sound as mono float samples in [-1, 1] at 48 kHz. Share a clip as a
// std::shared_ptr<AudioClip>; sources keep the clips they play alive.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int frequency = 48000;

    std::string name;

    AudioClip(std::string clipName, std::vector<float> samples)
        : name(std::move(clipName)), samples_(std::move(samples)) {}

    const std::vector<float>& samples() const { return samples_; }
    int64_t sampleCount() const { return static_cast<int64_t>(samples_.size()); }
    // Seconds.
    float length() const { return static_cast<float>(sampleCount()) / frequency; }

private:
    std::vector<float> samples_;
};

}  // namespace engine
