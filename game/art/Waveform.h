#pragma once
// Waveform: a sound being synthesized: notes, bells and filtered noise added into a buffer of
// mono samples at the engine's rate, then made into an AudioClip.
//
// A looping waveform wraps what runs past its end back into its start, so the loop joins
// without a click; a one-shot cuts it. Every sound rises over its attack, decays by its time
// constant and fades out over its release, so none starts or stops with a jump. The same
// calls give the same samples, always.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game {

enum class Timbre { Sine, Soft, Bright, Square };

struct Envelope {
    float attack = 0.005f;  // seconds to full loudness
    float decay = 0.0f;     // time constant of the fall after it, 0: none
    float release = 0.02f;  // seconds of fade-out at the end
};

class Waveform {
public:
    static constexpr int rate = engine::AudioClip::frequency;

    Waveform(float seconds, bool looping);

    int sampleCount() const { return static_cast<int>(samples_.size()); }
    float seconds() const { return static_cast<float>(samples_.size()) / rate; }
    const std::vector<float>& samples() const { return samples_; }

    // A note gliding from `frequency` to `endFrequency` (0: no glide) over `duration`.
    void AddTone(float start, float duration, float frequency, float amplitude, Timbre timbre,
                 const Envelope& envelope, float endFrequency = 0.0f);
    // A struck bell: inharmonic partials that die away over about `decay` seconds.
    void AddBell(float start, float frequency, float amplitude, float decay);
    // Noise between two cut-off frequencies; `seed` picks the noise.
    void AddNoise(float start, float duration, float amplitude, const Envelope& envelope,
                  float lowCut, float highCut, uint32_t seed);
    // Scales the whole sound so its loudest sample reaches `peak`.
    void Normalize(float peak);

    std::shared_ptr<engine::AudioClip> ToClip(std::string name) const;

    static float NoteFrequency(int midiNote);

private:
    // Adds `value(i)` times the envelope at sample i of a sound starting at `start`.
    template <typename Value>
    void Render(float start, float duration, const Envelope& envelope, Value value);

    std::vector<float> samples_;
    bool looping_;
};

}  // namespace game
