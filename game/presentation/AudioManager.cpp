/*
 * Drives two audio sources, one for music and one for effects. Looped sounds and the click replace
 * the clip of their channel, while one-shots leave that clip alone. Each call fetches its channel
 * through a checked accessor, so a missing source costs a warning and the sound, and the game goes
 * on. Start applies the sound switches, and the activity music draws from a shuffle bag that
 * indicesToPlay carries from call to call.
 */
#include "game/presentation/AudioManager.h"

#include <numeric>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/BindingTable.h"
#include "engine/ui/Selectable.h"
#include "game/flow/ServiceLocator.h"
#include "game/presentation/ToggleManager.h"
#include "game/scene/FieldTable.h"

namespace game {
namespace {

// Replaces whatever clip the channel had. Looping is set each time because the button click
// switches it off on the effects channel.
void PlayLooped(engine::AudioSource& channel, const std::shared_ptr<engine::AudioClip>& sound) {
    channel.clip = sound;
    channel.loop = true;
    channel.Play();
}

// The channel behind `source`, or nullptr with a warning.
engine::AudioSource* Present(const engine::Ref<engine::AudioSource>& source,
                             std::string_view which) {
    engine::AudioSource* channel = source.Get();
    if (!channel) engine::Log::Warning("AudioManager has no " + std::string(which) + " source");
    return channel;
}

}  // namespace

// Registering in Awake lets components that look the service up in their Start find it.
void AudioManager::Awake() { ServiceLocator::Register(this); }

// Without this the locator would go on handing out a destroyed manager.
void AudioManager::OnDestroy() { ServiceLocator::Unregister<AudioManager>(); }

// Only the build's first scene sets the sound up in its first frame; the game is that one
// scene, so this always runs.
void AudioManager::Start() {
    // With music switched off, the theme is not started here; the channel is only muted.
    if (ToggleManager::IsMusicOn()) {
        PlayBackgroundMusic();
    } else if (engine::AudioSource* music = MusicChannel()) {
        music->mute = true;
    }
    if (engine::AudioSource* effects = EffectsChannel()) {
        // The mute is assigned in both cases, so the switch overrides whatever the scene had set
        // on the source.
        effects->mute = !ToggleManager::IsSFXOn();
    }
    // Every control clicks, popups cloned later included.
    engine::Selectable::anyClicked.AddListener(*this,
                                               [this](engine::Selectable&) { PlayButtonSound(); });
}

engine::AudioSource* AudioManager::MusicChannel() const {
    return Present(musicAudioSource, "music");
}

engine::AudioSource* AudioManager::EffectsChannel() const {
    return Present(sfxAudioSource, "effects");
}

void AudioManager::PlayBackgroundMusic() {
    if (engine::AudioSource* music = MusicChannel()) PlayLooped(*music, mainmenuBGMusic);
}

// Draws a random entry from the bag and removes it, refilling only when the bag is empty. With
// three tracks the bag starts as 0, 1, 2; drawing position 1 plays track 1 and leaves 0, 2. The
// last track of one cycle can still be the first of the next.
void AudioManager::PlayRandomActivityMusic() {
    // An empty list must return here, since a refill would leave the bag empty and the draw would
    // have nothing to index.
    if (activityMusicList.empty()) {
        engine::Log::Warning("Activity Music List is empty!");
        return;
    }
    engine::AudioSource* music = MusicChannel();
    if (!music) return;
    // Positions left over from a longer list would name no track.
    const auto count = static_cast<int32_t>(activityMusicList.size());
    std::erase_if(indicesToPlay, [count](int32_t index) { return index < 0 || index >= count; });
    if (indicesToPlay.empty()) RefillIndices();

    // This relies on an exclusive upper bound: a bag of three must give a position from 0 to 2.
    const int position = engine::Random::Range(0, static_cast<int>(indicesToPlay.size()));
    const int32_t track = indicesToPlay[static_cast<size_t>(position)];
    // The entry is removed by its position in the bag, not by its track number; the two differ
    // once something has been drawn.
    indicesToPlay.erase(indicesToPlay.begin() + position);

    const std::shared_ptr<engine::AudioClip>& clip = activityMusicList[static_cast<size_t>(track)];
    PlayLooped(*music, clip);
    engine::Log::Info("Playing: " + (clip ? clip->name : std::string("no clip")) +
                      ". Remaining in queue: " + std::to_string(indicesToPlay.size()));
}

// The positions go in ascending order; the shuffle comes from the random draw, not from the order
// here.
void AudioManager::RefillIndices() {
    indicesToPlay.resize(activityMusicList.size());
    std::iota(indicesToPlay.begin(), indicesToPlay.end(), 0);
}

void AudioManager::PlayCheckingSound() { PlayLoopedEffect(checkingSound); }

void AudioManager::PlayBoardEraseSound() { PlayLoopedEffect(boardEraseSfx); }

void AudioManager::PlayWalkingSound() { PlayLoopedEffect(walkingSound); }

// All looped effects share the one channel, so starting one replaces the one before it.
void AudioManager::PlayLoopedEffect(const std::shared_ptr<engine::AudioClip>& sound) {
    if (engine::AudioSource* effects = EffectsChannel()) PlayLooped(*effects, sound);
}

// Takes over the channel's clip, which is what ends a looped effect. Looping must be off before
// Play, or the click itself would repeat.
void AudioManager::PlayButtonSound() {
    engine::AudioSource* effects = EffectsChannel();
    if (!effects) return;
    effects->loop = false;
    effects->clip = buttonSound;
    effects->Play();
}

void AudioManager::PlayOneShot(const std::shared_ptr<engine::AudioClip>& sound) {
    if (engine::AudioSource* effects = EffectsChannel()) effects->PlayOneShot(sound);
}

void AudioManager::Bindings(engine::BindingTable& table) {
    table.Add("AudioManager.PlayButtonSound", &AudioManager::PlayButtonSound);
}

// indicesToPlay has no entry: it is running state that RefillIndices rebuilds from the list.
void AudioManager::Fields(FieldTable<AudioManager>& table) {
    table.Add("sfxAudioSource", &AudioManager::sfxAudioSource);
    table.Add("musicAudioSource", &AudioManager::musicAudioSource);
    table.Add("buttonSound", &AudioManager::buttonSound);
    table.Add("characterSelectionSound", &AudioManager::characterSelectionSound);
    table.Add("purchaseSound", &AudioManager::purchaseSound);
    table.Add("noCashSound", &AudioManager::noCashSound);
    table.Add("levelCompleteSound", &AudioManager::levelCompleteSound);
    table.Add("cashAddSound", &AudioManager::cashAddSound);
    table.Add("checkingSound", &AudioManager::checkingSound);
    table.Add("correctMarkSound", &AudioManager::correctMarkSound);
    table.Add("badMarkingSound", &AudioManager::badMarkingSound);
    table.Add("stunedGunSfx", &AudioManager::stunedGunSfx);
    table.Add("walkingSound", &AudioManager::walkingSound);
    table.Add("pointOutSound", &AudioManager::pointOutSound);
    table.Add("boardEraseSfx", &AudioManager::boardEraseSfx);
    table.Add("mainmenuBGMusic", &AudioManager::mainmenuBGMusic);
    table.Add("activityMusicList", &AudioManager::activityMusicList);
}

}  // namespace game
