/*
 * Renders into a buffer kept between calls; only the playheads' movement matters.
 */
#include "engine/audio/SilentMixer.h"

namespace engine {

void SilentMixer::Advance(float seconds) {
    scratch_.resize(static_cast<size_t>(FramesDue(seconds) * channels));
    Mix(scratch_);
}

}  // namespace engine
