#pragma once
// AudioSource: plays a clip, once or looped, plus any number of one-shots over it.
//
// Play() starts `clip` from its beginning (again, if it was playing); changing `clip` takes
// effect at the next Play. With `loop` the clip
// starts over each time it ends; switching `loop` off lets the pass under way finish, then the
// source stops. PlayOneShot(clip, volume) plays another clip once on top without touching
// `clip`, `loop` or the playhead. Stop() ends everything. A `mute`d source goes on playing
// silently and keeps its place. The gain is `volume` × Audio::volume (× the one-shot's
// volume). The playheads move only when the mixer renders (once a frame); see Mixer.
// Disabling the source or deactivating its object stops it; with `playOnAwake` enabling it
// plays `clip`. `isPlaying` is about `clip` only, not the one-shots.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    float volume = 1.0f;
    bool playOnAwake = true;

    AudioSource();
    ~AudioSource() override;

    // Every source that exists, in creation order.
    static const std::vector<AudioSource*>& all();

    void Play();
    void Stop();
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);

    bool isPlaying() const { return playing_; }
    // The playhead of `clip`: 0 when stopped.
    int64_t timeSamples() const { return main_.position; }
    float time() const { return static_cast<float>(main_.position) / AudioClip::frequency; }
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }
    // The clips of the one-shots still sounding, oldest first.
    std::vector<const AudioClip*> oneShotClips() const;

    // Adds the next stereo.size() / 2 frames of this source to `stereo` (interleaved left,
    // right) and moves its playheads on by as many. The mixer's call; every backend uses it, so
    // a silent run moves the playheads exactly as a loud one.
    void MixInto(std::span<float> stereo);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        int64_t position = 0;
        float volume = 1.0f;
    };

    static bool MixVoice(Voice& voice, std::span<float> stereo, float gain, bool looping);
    bool CanPlay(const std::shared_ptr<AudioClip>& sound, const char* what) const;

    Voice main_;
    bool playing_ = false;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
