/*
 * Synthesizes the game's sound clips from tones, bells and filtered noise. Each method layers its
 * parts on a Waveform at chosen start times, then Finish sets the loudness and makes the clip, so
 * it has to come last. Whether a clip loops is told twice, to the Waveform and to Finish, and the
 * two must agree. Noise seeds are fixed numbers, so a clip is built from the same values each
 * time.
 */
#include "game/art/SoundEffects.h"

#include <array>

#include "game/art/Waveform.h"

namespace game {
namespace {

// Pitches used by the chimes.
constexpr float C5 = 523.25f, E5 = 659.26f, G5 = 783.99f, C6 = 1046.5f, E6 = 1318.5f, G6 = 1568.0f,
                A6 = 1760.0f, B6 = 1975.5f, C7 = 2093.0f, E7 = 2637.0f;

// Shared by the chimes so that they start and end alike and differ only in how long they ring.
Envelope Pluck(float decay) { return {0.003f, decay, 0.03f}; }

SoundEffects::Clip Finish(Waveform& wave, const char* name, bool loop) {
    // Levelling comes after mixing, so the strengths given to the parts matter only relative to
    // each other. Loops and single sounds have their own peaks.
    wave.Normalize(loop ? SoundEffects::loopPeak : SoundEffects::oneShotPeak);
    return wave.ToClip(name);
}

}  // namespace

SoundEffects::Clip SoundEffects::Click() {
    Waveform wave(0.08f, false);
    wave.AddTone(0.0f, 0.06f, 1800.0f, 1.0f, Timbre::Sine, {0.001f, 0.012f, 0.01f}, 1100.0f);
    wave.AddNoise(0.0f, 0.03f, 0.5f, {0.0005f, 0.005f, 0.01f}, 2000.0f, 9000.0f, 1);
    return Finish(wave, "Click", false);
}

SoundEffects::Clip SoundEffects::CharacterSelection() {
    Waveform wave(0.8f, false);
    wave.AddTone(0.0f, 0.6f, E6, 0.8f, Timbre::Soft, Pluck(0.2f));
    wave.AddTone(0.1f, 0.7f, B6, 1.0f, Timbre::Soft, Pluck(0.25f));
    // Joins the second note an octave below it, at about 988 Hz.
    wave.AddBell(0.1f, B6 * 0.5f, 0.3f, 0.3f);
    return Finish(wave, "Character Selection", false);
}

SoundEffects::Clip SoundEffects::Purchase() {
    Waveform wave(1.0f, false);
    const std::array<float, 3> notes{C6, E6, G6};
    for (size_t i = 0; i < notes.size(); ++i) {
        wave.AddTone(0.07f * i, 0.4f, notes[i], 0.7f, Timbre::Bright, Pluck(0.12f));
    }
    // Carries on the 0.07 second spacing of the three notes, so it lands as the fourth and
    // highest.
    wave.AddBell(0.21f, C7, 0.8f, 0.35f);
    wave.AddNoise(0.2f, 0.35f, 0.25f, {0.01f, 0.1f, 0.1f}, 5000.0f, 14000.0f, 2);
    return Finish(wave, "Purchase", false);
}

SoundEffects::Clip SoundEffects::NoCash() {
    Waveform wave(0.5f, false);
    // Two buzzes with 0.05 seconds between them. The pitches in each are 6.5 Hz apart, which makes
    // them beat roughly against each other.
    for (const float start : {0.0f, 0.24f}) {
        wave.AddTone(start, 0.19f, 110.0f, 0.6f, Timbre::Square, {0.005f, 0.0f, 0.04f});
        wave.AddTone(start, 0.19f, 116.5f, 0.6f, Timbre::Square, {0.005f, 0.0f, 0.04f});
    }
    return Finish(wave, "No Cash", false);
}

SoundEffects::Clip SoundEffects::LevelComplete() {
    Waveform wave(2.2f, false);
    const std::array<float, 3> rise{C5, E5, G5};
    for (size_t i = 0; i < rise.size(); ++i) {
        wave.AddTone(0.12f * i, 0.3f, rise[i], 0.5f, Timbre::Bright, Pluck(0.2f));
    }
    // The chord enters at 0.4 seconds, while the last rising note (0.24 to 0.54) still sounds, so
    // there is no gap.
    for (const float note : {C5, E5, G5, C6}) {
        wave.AddTone(0.4f, 1.6f, note, 0.35f, Timbre::Bright, {0.01f, 0.9f, 0.4f});
    }
    wave.AddBell(0.4f, C7, 0.35f, 0.6f);
    return Finish(wave, "Level Complete", false);
}

SoundEffects::Clip SoundEffects::CashAdd() {
    Waveform wave(0.8f, false);
    const std::array<float, 4> notes{E6, G6, B6, E7};
    for (size_t i = 0; i < notes.size(); ++i) {
        wave.AddTone(0.05f * i, 0.45f, notes[i], 0.6f, Timbre::Sine, Pluck(0.12f));
    }
    wave.AddNoise(0.05f, 0.5f, 0.2f, {0.02f, 0.15f, 0.15f}, 6000.0f, 15000.0f, 3);
    return Finish(wave, "Cash Add", false);
}

SoundEffects::Clip SoundEffects::CorrectMark() {
    Waveform wave(0.9f, false);
    // Both bells strike together, about a fifth apart.
    wave.AddBell(0.0f, E6, 0.8f, 0.3f);
    wave.AddBell(0.0f, B6, 0.5f, 0.25f);
    return Finish(wave, "Correct Mark", false);
}

SoundEffects::Clip SoundEffects::BadMark() {
    Waveform wave(0.6f, false);
    wave.AddTone(0.0f, 0.18f, 330.0f, 0.7f, Timbre::Square, {0.005f, 0.0f, 0.04f});
    wave.AddTone(0.2f, 0.35f, 262.0f, 0.7f, Timbre::Square, {0.005f, 0.5f, 0.1f}, 247.0f);
    return Finish(wave, "Bad Mark", false);
}

SoundEffects::Clip SoundEffects::StunGun() {
    Waveform wave(0.9f, false);
    wave.AddTone(0.0f, 0.35f, 1400.0f, 0.6f, Timbre::Bright, {0.002f, 0.2f, 0.05f}, 180.0f);
    wave.AddTone(0.05f, 0.7f, 60.0f, 0.5f, Timbre::Square, {0.01f, 0.4f, 0.15f});
    // Crackle: short sparks at fixed, uneven moments.
    static constexpr std::array<float, 10> sparks{0.02f, 0.07f, 0.11f, 0.19f, 0.24f,
                                                  0.31f, 0.38f, 0.47f, 0.55f, 0.66f};
    // Each spark has its own seed, 10 to 19, so the crackle isn't one burst repeated.
    for (size_t i = 0; i < sparks.size(); ++i) {
        wave.AddNoise(sparks[i], 0.03f, 0.7f, {0.001f, 0.008f, 0.01f}, 800.0f, 8000.0f,
                      static_cast<uint32_t>(10 + i));
    }
    return Finish(wave, "Stun Gun", false);
}

SoundEffects::Clip SoundEffects::PointOut() {
    Waveform wave(0.45f, false);
    wave.AddTone(0.0f, 0.4f, G6, 0.8f, Timbre::Sine, Pluck(0.12f), A6);
    wave.AddTone(0.0f, 0.3f, G6 * 1.5f, 0.25f, Timbre::Sine, Pluck(0.08f));
    return Finish(wave, "Point Out", false);
}

SoundEffects::Clip SoundEffects::Bell() {
    Waveform wave(2.0f, false);
    // The clapper strikes the bell eighteen times a second, softer as it runs down.
    for (int strike = 0; strike < 22; ++strike) {
        // The last strike starts at 21 / 18, about 1.17 seconds, with strength 0.265, and has the
        // rest of the 2 seconds to fade. With more than 29 strikes the strength would fall below
        // zero.
        const float start = strike / 18.0f;
        wave.AddBell(start, 880.0f, 1.0f - strike * 0.035f, 0.35f);
    }
    return Finish(wave, "School Bell", false);
}

SoundEffects::Clip SoundEffects::Checking() {
    Waveform wave(1.2f, true);
    // Three strokes of a felt pen, each a little different.
    static constexpr std::array<std::array<float, 3>, 3> strokes{
        {{0.0f, 0.28f, 2400.0f}, {0.38f, 0.22f, 2900.0f}, {0.72f, 0.34f, 2100.0f}}};
    uint32_t seed = 20;
    for (const auto& [start, length, low] : strokes) {
        wave.AddNoise(start, length, 0.8f, {0.03f, 0.0f, 0.07f}, low, 7000.0f, seed++);
    }
    return Finish(wave, "Checking", true);
}

SoundEffects::Clip SoundEffects::Walking() {
    Waveform wave(0.66f, true);
    // The second step falls at exactly half the clip, so the beat stays even when it loops.
    // Changing the length means moving this step too.
    for (const float step : {0.0f, 0.33f}) {
        wave.AddTone(step, 0.12f, 120.0f, 1.0f, Timbre::Sine, {0.003f, 0.035f, 0.03f}, 55.0f);
        wave.AddNoise(step, 0.07f, 0.35f, {0.002f, 0.02f, 0.03f}, 200.0f, 1500.0f,
                      step > 0.0f ? 31u : 30u);
    }
    return Finish(wave, "Walking", true);
}

SoundEffects::Clip SoundEffects::BoardErase() {
    Waveform wave(1.6f, true);
    // The duster goes back and forth four times.
    uint32_t seed = 40;
    // Four strokes of 0.4 seconds fill the 1.6 second loop exactly. The even count keeps the two
    // directions, told apart by their upper frequency, alternating across the restart.
    for (int stroke = 0; stroke < 4; ++stroke) {
        const float high = stroke % 2 == 0 ? 1100.0f : 850.0f;
        wave.AddNoise(stroke * 0.4f, 0.4f, 1.0f, {0.1f, 0.0f, 0.12f}, 150.0f, high, seed++);
    }
    return Finish(wave, "Board Erase", true);
}

}  // namespace game
