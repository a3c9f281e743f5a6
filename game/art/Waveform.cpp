/*
 * Mixes synthesized sounds into one float buffer. AddTone and AddNoise each pass Render a small
 * generator; Render shapes it with the envelope and adds the result at its place in the buffer,
 * while AddBell is built from several AddTone calls. Tones read precomputed one-cycle tables with
 * a 32-bit phase counter. Samples add up without a limit, so Normalize belongs after the last
 * sound and before ToClip.
 */
#include "game/art/Waveform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace game {
namespace {

constexpr int TableBits = 11;
constexpr int TableSize = 1 << TableBits;
// The top 11 bits of the phase pick the table entry and the lower 21 say how far it lies towards
// the next.
constexpr int FractionBits = 32 - TableBits;
constexpr double PhaseSpan = 4294967296.0;  // 2^32: one turn of the phase counter

using Table = std::array<float, TableSize + 1>;

// One cycle of a timbre as a sum of harmonics, loudest sample at 1. Few harmonics keep every
// note free of aliasing up to the melody's range.
Table MakeTable(std::initializer_list<float> harmonics) {
    Table table{};
    for (int i = 0; i < TableSize; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / TableSize;
        double sum = 0.0;
        int order = 1;
        for (const float amount : harmonics) sum += amount * std::sin(angle * order++);
        table[static_cast<size_t>(i)] = static_cast<float>(sum);
    }
    const float peak = *std::max_element(
        table.begin(), table.end() - 1, [](float a, float b) { return std::abs(a) < std::abs(b); });
    for (float& v : table) v /= std::abs(peak);
    // Repeats the first entry past the end, so interpolating from the last index, 2047, can read
    // index + 1 without wrapping.
    table[TableSize] = table[0];
    return table;
}

const Table& TableOf(Timbre timbre) {
    // Built on first use; C++ makes this initialization thread-safe, which matters when several
    // tracks are synthesized at once. The order must match the Timbre enumerators, since the value
    // is the index.
    static const std::array<Table, 4> tables{
        MakeTable({1.0f}),
        MakeTable({1.0f, 0.3f, 0.12f, 0.04f}),
        MakeTable({1.0f, 0.5f, 0.33f, 0.25f, 0.2f, 0.16f}),
        MakeTable({1.0f, 0.0f, 0.33f, 0.0f, 0.2f, 0.0f, 0.14f}),
    };
    return tables[static_cast<size_t>(timbre)];
}

// Phase advance per sample, where 2^32 is a full cycle: a quarter of the sample rate gives 2^30,
// so four samples make one turn. Clamping to half the rate keeps the pitch within what the samples
// can represent.
uint32_t PhaseStep(float frequency) {
    return static_cast<uint32_t>(std::clamp(frequency, 0.0f, Waveform::rate * 0.5f) /
                                 Waveform::rate * PhaseSpan);
}

}  // namespace

// Holds at least one sample, so wrapping by the buffer's size in Render can't divide by zero.
Waveform::Waveform(float seconds, bool looping)
    : samples_(static_cast<size_t>(std::max(1.0f, std::round(seconds * rate)))),
      looping_(looping) {}

// Equal temperament from note 69 at 440 Hz: note 81 is 12 semitones up, so 2^1 doubles it to 880.
float Waveform::NoteFrequency(int midiNote) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

template <typename Value>
void Waveform::Render(float start, float duration, const Envelope& envelope, Value value) {
    const int64_t first = std::llround(start * rate);
    const int64_t count = std::llround(duration * rate);
    const auto size = static_cast<int64_t>(samples_.size());
    const float perAttack = 1.0f / std::max(envelope.attack * rate, 1.0f);
    const float perRelease = 1.0f / std::max(envelope.release * rate, 1.0f);
    const float fall = envelope.decay > 0.0f ? std::exp(-1.0f / (envelope.decay * rate)) : 1.0f;
    // The envelope is worked out exactly every few samples and followed in straight lines
    // between, which is inaudible and keeps the inner loop short.
    constexpr int64_t Stride = 16;
    const float strideFall = std::pow(fall, static_cast<float>(Stride));
    float decayed = 1.0f;
    auto gainAt = [&](int64_t i, float decay) {
        const float rise = std::min(1.0f, static_cast<float>(i) * perAttack);
        const float fade = std::clamp(static_cast<float>(count - i) * perRelease, 0.0f, 1.0f);
        return rise * fade * decay;
    };
    for (int64_t block = 0; block < count; block += Stride) {
        const int64_t end = std::min(block + Stride, count);
        float gain = gainAt(block, decayed);
        decayed *= strideFall;
        // Slope from this gain to the exact one 16 samples on. Past the sound's end the fade is
        // clamped to 0, so the gain heads for silence and not below it.
        const float step = (gainAt(block + Stride, decayed) - gain) / Stride;
        for (int64_t i = block; i < end; ++i, gain += step) {
            int64_t at = first + i;
            if (looping_) {
                if (at >= size) at %= size;
            } else if (at >= size) {
                return;
            }
            // Drawn even when the sample falls before the buffer, so a sound with a negative start
            // keeps its phase or noise sequence in step.
            const float sample = value();
            if (at >= 0) samples_[static_cast<size_t>(at)] += sample * gain;
        }
    }
}

void Waveform::AddTone(float start, float duration, float frequency, float amplitude, Timbre timbre,
                       const Envelope& envelope, float endFrequency) {
    const Table& table = TableOf(timbre);
    const int64_t count = std::max<int64_t>(1, std::llround(duration * rate));
    // The phase step in 32.32 fixed point, gliding by a fixed amount each sample.
    const auto from = static_cast<int64_t>(PhaseStep(frequency)) << 32;
    const int64_t to =
        endFrequency > 0.0f ? static_cast<int64_t>(PhaseStep(endFrequency)) << 32 : from;
    const int64_t glide = (to - from) / count;
    uint32_t phase = 0;
    int64_t step = from;
    constexpr float perFraction = 1.0f / static_cast<float>(1u << FractionBits);
    Render(start, duration, envelope, [&] {
        const uint32_t index = phase >> FractionBits;
        const float fraction = static_cast<float>(phase & ((1u << FractionBits) - 1)) * perFraction;
        const float a = table[index], b = table[index + 1];
        // Unsigned overflow at 2^32 is the wrap into the next cycle, so no range check is needed.
        phase += static_cast<uint32_t>(step >> 32);
        step += glide;
        return amplitude * (a + (b - a) * fraction);
    });
}

void Waveform::AddBell(float start, float frequency, float amplitude, float decay) {
    struct Partial {
        float ratio, loudness, life;
    };
    static constexpr std::array<Partial, 5> partials{{{1.0f, 1.0f, 1.0f},
                                                      {2.0f, 0.5f, 0.8f},
                                                      {2.76f, 0.35f, 0.6f},
                                                      {5.4f, 0.2f, 0.4f},
                                                      {8.93f, 0.1f, 0.25f}}};
    for (const Partial& p : partials) {
        const float life = decay * p.life;
        // Lasts five time constants, after which the tone is down to e^-5, about 0.7 percent. With
        // decay 1 the highest partial has life 0.25 and ends after 1.25 seconds.
        AddTone(start, life * 5.0f, frequency * p.ratio, amplitude * p.loudness, Timbre::Sine,
                {0.002f, life, 0.05f});
    }
}

void Waveform::AddNoise(float start, float duration, float amplitude, const Envelope& envelope,
                        float lowCut, float highCut, uint32_t seed) {
    std::minstd_rand noise(seed);
    auto smoothing = [](float cut) {
        return 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * cut / rate);
    };
    const float low = smoothing(std::max(lowCut, 1.0f));
    const float high = smoothing(std::max(highCut, lowCut + 1.0f));
    float belowLow = 0.0f, belowHigh = 0.0f;
    Render(start, duration, envelope, [&] {
        // The raw draw, not a distribution, so every standard library gives the same noise.
        const float white =
            static_cast<float>(noise()) / static_cast<float>(noise.max()) * 2.0f - 1.0f;
        // Two one-pole low-pass filters in a row; taking the lower one's output from the upper
        // one's leaves the band between the cut-offs.
        belowHigh += high * (white - belowHigh);
        belowLow += low * (belowHigh - belowLow);
        return amplitude * (belowHigh - belowLow);
    });
}

void Waveform::Normalize(float peak) {
    float loudest = 0.0f;
    for (const float v : samples_) loudest = std::max(loudest, std::abs(v));
    // Silence stays silent instead of being divided by zero.
    if (loudest <= 0.0f) return;
    const float scale = peak / loudest;
    for (float& v : samples_) v *= scale;
}

std::shared_ptr<engine::AudioClip> Waveform::ToClip(std::string name) const {
    return std::make_shared<engine::AudioClip>(std::move(name), samples_);
}

}  // namespace game
