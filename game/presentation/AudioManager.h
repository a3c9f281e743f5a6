#pragma once
// AudioManager: the game's two sound channels and every clip they play.
//
// The music channel plays the school theme outside the activity rooms and a shuffled activity
// track inside them, each looped. The effects channel plays the looped action sounds
// (walking, checking, erasing) and one-shots over them; PlayOneShot leaves a looped effect
// running. The sound switches (ToggleManager) only mute a channel: a muted channel goes on
// playing silently and keeps its place. Callers end a looped effect themselves, by stopping
// the effects channel or by switching its looping off so the clip runs out.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/scene/ContentHooks.h"

namespace game {

class AudioManager : public engine::Component {
public:
    // The two channels, set by the scene.
    engine::Ref<engine::AudioSource> sfxAudioSource;
    engine::Ref<engine::AudioSource> musicAudioSource;

    // Effects.
    std::shared_ptr<engine::AudioClip> buttonSound;
    std::shared_ptr<engine::AudioClip> characterSelectionSound;
    std::shared_ptr<engine::AudioClip> purchaseSound;
    std::shared_ptr<engine::AudioClip> noCashSound;
    std::shared_ptr<engine::AudioClip> levelCompleteSound;
    std::shared_ptr<engine::AudioClip> cashAddSound;
    std::shared_ptr<engine::AudioClip> checkingSound;
    std::shared_ptr<engine::AudioClip> correctMarkSound;
    std::shared_ptr<engine::AudioClip> badMarkingSound;
    std::shared_ptr<engine::AudioClip> stunedGunSfx;
    std::shared_ptr<engine::AudioClip> walkingSound;
    std::shared_ptr<engine::AudioClip> pointOutSound;
    std::shared_ptr<engine::AudioClip> boardEraseSfx;

    // Music.
    std::shared_ptr<engine::AudioClip> mainmenuBGMusic;
    std::vector<std::shared_ptr<engine::AudioClip>> activityMusicList;
    // Positions in activityMusicList not yet played in the current cycle.
    std::vector<int32_t> indicesToPlay;

    // The school theme, looped.
    void PlayBackgroundMusic();
    // The next activity track from a shuffle bag: every track once before any repeats.
    void PlayRandomActivityMusic();
    // Looped effects.
    void PlayCheckingSound();
    void PlayBoardEraseSound();
    void PlayWalkingSound();
    // The click; it ends any looped effect. Every click of a control plays it.
    void PlayButtonSound();
    // Plays `sound` once on the effects channel, over whatever the channel plays.
    void PlayOneShot(const std::shared_ptr<engine::AudioClip>& sound);

    // The channel, or nullptr with a warning when the scene gave none or it was destroyed.
    engine::AudioSource* MusicChannel() const;
    engine::AudioSource* EffectsChannel() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Bindings(engine::BindingTable& table);
    static void Fields(FieldTable<AudioManager>& table);

private:
    void RefillIndices();
    void PlayLoopedEffect(const std::shared_ptr<engine::AudioClip>& sound);
};

}  // namespace game
