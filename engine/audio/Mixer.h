#pragma once
// Mixer: the audio backend's side. Audio::Advance hands it each frame's time; it renders that
// much sound from every source through Mix, and plays or drops the result. Output is stereo
// float, interleaved left and right, at 48 kHz.
#include <cstdint>
#include <span>

#include "engine/audio/AudioClip.h"

namespace engine {

class Mixer {
public:
    static constexpr int sampleRate = AudioClip::frequency;
    static constexpr int channels = 2;

    virtual ~Mixer() = default;

    // Renders the sound that `seconds` more of play time bring.
    virtual void Advance(float seconds) = 0;

    // Fills `stereo` with the next stereo.size() / 2 frames of every source mixed, moving each
    // source's playheads on by as many. The one path by which playheads move.
    static void Mix(std::span<float> stereo);

protected:
    // How many frames `seconds` more bring, counted from the start so that the rendered
    // sound never drifts from the play time by rounding (a 1/60 s step brings 800 frames).
    int64_t FramesDue(float seconds);

private:
    double elapsed_ = 0.0;
    int64_t framesDone_ = 0;
};

}  // namespace engine
