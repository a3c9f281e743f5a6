/*
 * Sources join a static list when constructed and leave it when destroyed, and the mixer walks
 * that list. Play and PlayOneShot only set up voices at position 0; MixInto later adds their sound
 * to the buffer, moves them on and drops those that have ended. The clip, the one-shots and
 * looping all go through MixVoice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<AudioSource*>& Registry() {
    static std::vector<AudioSource*> sources;
    return sources;
}

}  // namespace

AudioSource::AudioSource() { Registry().push_back(this); }

// Erasing closes the gap without reordering the rest, which keeps all() in creation order.
AudioSource::~AudioSource() { std::erase(Registry(), this); }

const std::vector<AudioSource*>& AudioSource::all() { return Registry(); }

bool AudioSource::CanPlay(const std::shared_ptr<AudioClip>& sound, const char* what) const {
    std::string fault;
    // The null test has to come first, because the next one reads through the pointer. Only the
    // first fault found is reported.
    if (!sound) {
        fault = "has no clip";
    } else if (sound->sampleCount() == 0) {
        fault = "was given the empty clip '" + sound->name + "'";
    } else if (!isActiveAndEnabled()) {
        fault = "is disabled or inactive";
    }
    if (!fault.empty()) {
        Log::Warning("AudioSource on '" + gameObject().name + "' " + fault + "; cannot " + what);
    }
    return fault.empty();
}

void AudioSource::Play() {
    if (!CanPlay(clip, "play")) return;
    // The voice holds its own share of the clip, so reassigning `clip` later neither changes nor
    // frees what is sounding.
    main_ = {clip, 0, 1.0f};
    playing_ = true;
}

void AudioSource::Stop() {
    main_ = {};
    playing_ = false;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!CanPlay(oneShot, "play a one-shot")) return;
    oneShots_.push_back({std::move(oneShot), 0, volumeScale});
}

std::vector<const AudioClip*> AudioSource::oneShotClips() const {
    std::vector<const AudioClip*> clips;
    for (const Voice& voice : oneShots_) clips.push_back(voice.clip.get());
    return clips;
}

// Returns false once a voice that isn't looping has reached its end, which tells MixInto to drop
// it. The clip must not be empty: a looping one would never advance `done`, and CanPlay keeps
// those out.
bool AudioSource::MixVoice(Voice& voice, std::span<float> stereo, float gain, bool looping) {
    const std::vector<int16_t>& samples = voice.clip->samples();
    const int64_t length = voice.clip->sampleCount();
    const int64_t frames = static_cast<int64_t>(stereo.size() / 2);
    // The stored steps to sound and the gain in one factor.
    const float scale = gain / AudioClip::fullScale;
    // Each pass takes what is left of the clip or of the buffer, whichever is shorter. With a
    // 1000-sample clip at 900 and 800 frames wanted, a looping voice takes 100, wraps, takes 700
    // and ends at 700; otherwise it adds 100 and returns false.
    for (int64_t done = 0; done < frames;) {
        const int64_t take = std::min(length - voice.position, frames - done);
        // Silence skips the arithmetic, never the playhead.
        if (gain != 0.0f) {
            for (int64_t i = 0; i < take; ++i) {
                const float sample =
                    static_cast<float>(samples[static_cast<size_t>(voice.position + i)]) * scale;
                stereo[static_cast<size_t>(2 * (done + i))] += sample;
                stereo[static_cast<size_t>(2 * (done + i) + 1)] += sample;
            }
        }
        voice.position += take;
        done += take;
        // Tested even when the buffer is full, so a clip ending exactly with it finishes or wraps
        // in this call and the position is never left at the end.
        if (voice.position == length) {
            if (!looping) return false;
            voice.position = 0;
        }
    }
    return true;
}

void AudioSource::MixInto(std::span<float> stereo) {
    const float gain = mute ? 0.0f : volume * Audio::volume;
    // `playing_` is tested first because a stopped main voice has no clip for MixVoice to read.
    if (playing_ && !MixVoice(main_, stereo, gain, loop)) {
        main_ = {};
        playing_ = false;
    }
    std::erase_if(oneShots_, [&](Voice& voice) {
        // Passing false keeps `loop` from repeating one-shots.
        return !MixVoice(voice, stereo, gain * voice.volume, false);
    });
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

// The voices are discarded, so enabling the source again can restart `clip` but never resumes it.
void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
