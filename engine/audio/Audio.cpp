/*
 * Keeps the one current mixer in a function-local static that starts out silent, so mixer() has
 * something to return before a backend is installed.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SilentMixer.h"

namespace engine {
namespace {

std::unique_ptr<Mixer>& Current() {
    static std::unique_ptr<Mixer> current = std::make_unique<SilentMixer>();
    return current;
}

}  // namespace

Mixer& Audio::mixer() { return *Current(); }

void Audio::SetMixer(std::unique_ptr<Mixer> mixer) {
    // The assignment destroys the previous mixer, so a reference taken earlier from mixer() must
    // not be used afterwards.
    Current() = mixer ? std::move(mixer) : std::make_unique<SilentMixer>();
}

void Audio::Reset() {
    volume = 1.0f;
    SetMixer(nullptr);
}

}  // namespace engine
