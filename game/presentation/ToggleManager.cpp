/*
 * Ties two toggles to two integer settings and to the mute flags of two audio channels. The
 * settings hold the state: a handler writes there first and then changes its channel, while
 * ApplyAudioState reads them back to bring both channels into line.
 */
#include "game/presentation/ToggleManager.h"

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/flow/ServiceLocator.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/AudioManager.h"
#include "game/scene/FieldTable.h"

namespace game {
namespace {

// Flushed at once, so a switch holds even if the game is killed right after.
void Store(std::string_view key, bool isOn) {
    engine::Settings::SetInt(key, isOn ? 1 : 0);
    engine::Settings::Save();
}

}  // namespace

bool ToggleManager::IsMusicOn() { return engine::Settings::GetInt(StoredKeys::MUSIC_KEY, 1) == 1; }

bool ToggleManager::IsSFXOn() { return engine::Settings::GetInt(StoredKeys::SFX_KEY, 1) == 1; }

void ToggleManager::Start() {
    AudioManager* found = nullptr;
    if (!ServiceLocator::TryGet(found)) {
        engine::Log::Warning("AudioController not found. Make sure it is registered.");
        // Returning here skips both Attach calls, so the toggles also keep whatever state the
        // scene gave them.
        return;
    }
    audioManager = found;
    Attach(musicToggle, IsMusicOn(), &ToggleManager::SetMusic);
    Attach(sfxToggle, IsSFXOn(), &ToggleManager::SetSFX);
    // Attach touches only the toggles and does so silently, so the channels still need their mute
    // flags set.
    ApplyAudioState();
}

// The stored state goes on first, so showing it calls no handler.
void ToggleManager::Attach(const engine::Ref<engine::Toggle>& toggle, bool isOn,
                           void (ToggleManager::*handler)(bool)) {
    engine::Toggle* target = toggle.Get();
    if (!target) return;
    target->SetIsOnWithoutNotify(isOn);
    // The member pointer lets one Attach serve both switches. The lambda captures `this`, so it
    // must not run once this component is gone.
    target->onValueChanged.AddListener(*this, [this, handler](bool on) { (this->*handler)(on); });
}

void ToggleManager::SetMusic(bool isOn) {
    // Stored ahead of the audio checks, so the choice is kept even with no manager or channel to
    // change.
    Store(StoredKeys::MUSIC_KEY, isOn);
    if (!audioManager) return;
    engine::AudioSource* music = audioManager->MusicChannel();
    if (!music) return;
    music->mute = !isOn;
    // Switching off only mutes, so a clip that is still playing needs no more than the unmute
    // above. The rest is for a channel that is not playing.
    if (!isOn || music->isPlaying()) return;
    // Resume the current clip; music that was off from the start has none yet.
    if (music->clip) {
        music->Play();
    } else {
        audioManager->PlayBackgroundMusic();
    }
}

void ToggleManager::SetSFX(bool isOn) {
    Store(StoredKeys::SFX_KEY, isOn);
    if (!audioManager) return;
    if (engine::AudioSource* effects = audioManager->EffectsChannel()) effects->mute = !isOn;
}

void ToggleManager::ApplyAudioState() {
    if (!audioManager) return;
    if (engine::AudioSource* music = audioManager->MusicChannel()) music->mute = !IsMusicOn();
    if (engine::AudioSource* effects = audioManager->EffectsChannel()) effects->mute = !IsSFXOn();
}

void ToggleManager::Fields(FieldTable<ToggleManager>& table) {
    table.Add("musicToggle", &ToggleManager::musicToggle);
    table.Add("sfxToggle", &ToggleManager::sfxToggle);
}

}  // namespace game
