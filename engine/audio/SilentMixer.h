#pragma once
// SilentMixer: the headless backend. It renders exactly what a sound device would be given and
// throws it away, so sources end, loop and keep their place as they would with sound.
#include <vector>

#include "engine/audio/Mixer.h"

namespace engine {

class SilentMixer final : public Mixer {
public:
    void Advance(float seconds) override;

private:
    std::vector<float> scratch_;
};

}  // namespace engine
