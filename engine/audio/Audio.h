#pragma once
// Audio: sound sources, clips and the mixer behind them.
//
//   auto theme = std::make_shared<AudioClip>("Theme", samples);   // mono, 48 kHz
//   auto& music = object.AddComponent<AudioSource>();
//   music.clip = theme; music.loop = true; music.Play();
//   effects.PlayOneShot(click);                                   // over whatever plays
//
// The frame loop calls Audio::Advance once a frame, after LateUpdate: the current mixer renders
// that frame's share of sound from every source, which is what moves the playheads. Headless
// runs use the SilentMixer (the default); the windowed backend installs its own with SetMixer.
// `volume` scales everything (the listener's volume). Sources end with their components; clips
// live as long as someone holds them. Main thread only.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"

namespace engine {

class Audio {
public:
    static inline float volume = 1.0f;

    static Mixer& mixer();
    // Installs a backend; nullptr puts the silent one back.
    static void SetMixer(std::unique_ptr<Mixer> mixer);
    static void Advance(float seconds) { mixer().Advance(seconds); }
    // The silent mixer from time zero, and full volume.
    static void Reset();
};

}  // namespace engine
