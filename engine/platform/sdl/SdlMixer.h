#pragma once
// SdlMixer: plays the mix on the sound device. Each frame the main thread renders that frame's
// share of sound and queues it on the device, so no audio thread ever touches a source.
// Open() falls back to SDL's silent "dummy" driver when no device can be had (no sound
// server), with one warning, so a machine without sound still runs the same code.
#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "engine/audio/Mixer.h"

namespace engine {

class SdlMixer final : public Mixer {
public:
    static std::unique_ptr<SdlMixer> Open();
    ~SdlMixer() override;

    void Advance(float seconds) override;
    void Pause(bool paused);

private:
    explicit SdlMixer(SDL_AudioDeviceID device) : device_(device) {}

    SDL_AudioDeviceID device_;
    std::vector<float> buffer_;
};

}  // namespace engine
