/*
 * Checks that three things agree for music and for effects: the value in the settings store, the
 * toggle on the panel and the mute flag of the audio source. The panel needs one frame to start,
 * after which the toggles show the stored state and their handlers are attached. From then on a
 * change, by a tap or through SetMusic and SetSFX, is stored and applied to its channel. Muting
 * leaves the music playing, so switching it on again continues the same track.
 */
#include "game/presentation/ToggleManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/core/Settings.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Image.h"
#include "game/flow/StoredKeys.h"
#include "support/AudioSceneTest.h"
#include "support/TempDir.h"

namespace {

using engine::LogLevel;
using engine::Settings;
using game::StoredKeys;
using game::ToggleManager;

// Screen points to tap. The toggles are placed relative to the centre at x 960, so 660 becomes
// -300 and 1260 becomes 300.
constexpr engine::Vec2 MusicSwitch{660, 540};
constexpr engine::Vec2 SoundSwitch{1260, 540};

class ToggleManagerTest : public test::AudioSceneTest {
protected:
    // The settings panel: the music switch left of the centre, the effects switch right.
    ToggleManager& MakeToggleManager() {
        auto& toggles = scene.CreateObject("SettingPanel").AddComponent<ToggleManager>();
        toggles.musicToggle = &MakeToggle("MusicToggle", MusicSwitch.x - 960);
        toggles.sfxToggle = &MakeToggle("SfxToggle", SoundSwitch.x - 960);
        return toggles;
    }

    engine::Toggle& MakeToggle(const std::string& name, float x) {
        return Make<engine::Image>(name, {.position = {x, 0}, .size = {200, 200}})
            .gameObject()
            .AddComponent<engine::Toggle>();
    }

    // The settings file as it stands on disk.
    nlohmann::json StoredFile() const {
        // Reads the disk and not the values Settings holds in memory, so a change that was not
        // flushed yet would be missed.
        std::ifstream file(Settings::filePath());
        return nlohmann::json::parse(file);
    }
};

class WithAudioManager : public ToggleManagerTest {
protected:
    // Members are initialised in the order they are declared, so the manager has to stay above the
    // two references taken from it.
    game::AudioManager& manager = MakeAudioManager();
    engine::AudioSource& music = *manager.musicAudioSource;
    engine::AudioSource& effects = *manager.sfxAudioSource;
};

TEST_F(WithAudioManager, EachSwitchIsStoredAndFlushedAtOnceAndMutesItsChannel) {
    test::TempDir dir;
    // Settings must point at the temporary directory before the first change, since StoredFile
    // reads whatever file is open.
    Settings::Open(dir.str());
    ToggleManager& toggles = MakeToggleManager();
    RunFrames(1);

    toggles.SetMusic(false);
    EXPECT_EQ(StoredFile()[StoredKeys::MUSIC_KEY], 0);
    EXPECT_TRUE(music.mute);
    // Switching music off mutes the source without stopping it.
    EXPECT_TRUE(music.isPlaying());
    toggles.SetSFX(false);
    EXPECT_EQ(StoredFile()[StoredKeys::SFX_KEY], 0);
    EXPECT_TRUE(effects.mute);
    toggles.SetMusic(true);
    toggles.SetSFX(true);
    const nlohmann::json stored = StoredFile();
    EXPECT_EQ(stored[StoredKeys::MUSIC_KEY], 1);
    EXPECT_EQ(stored[StoredKeys::SFX_KEY], 1);
    EXPECT_FALSE(music.mute);
    EXPECT_FALSE(effects.mute);
}

TEST_F(WithAudioManager, TheTogglesStartInTheStoredStateAndARealChangeCallsTheHandlers) {
    Settings::SetInt(StoredKeys::MUSIC_KEY, 0);
    ToggleManager& toggles = MakeToggleManager();
    // Nothing is stored for effects, which counts as on. The toggle is put in the opposite state
    // without a notification, so the start has to correct it.
    toggles.sfxToggle->SetIsOnWithoutNotify(false);
    RunFrames(1);
    EXPECT_FALSE(toggles.musicToggle->isOn());
    EXPECT_TRUE(toggles.sfxToggle->isOn());
    // Had a handler run, the effects switch would now be stored.
    EXPECT_FALSE(Settings::HasKey(StoredKeys::SFX_KEY));

    engine::ScriptedInput script;
    script.Tap(SoundSwitch).Tap(MusicSwitch);
    RunFrames(4);
    EXPECT_EQ(Settings::GetInt(StoredKeys::SFX_KEY), 0);
    EXPECT_TRUE(effects.mute);
    EXPECT_EQ(Settings::GetInt(StoredKeys::MUSIC_KEY), 1);
    EXPECT_FALSE(music.mute);
    // The music was off at the start, so switching it on is what puts the menu theme on the
    // channel.
    EXPECT_EQ(music.clip, manager.mainmenuBGMusic);
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(WithAudioManager, MusicOffAtStartPlaysActivityMusicSilentlyUntilSwitchedOn) {
    Settings::SetInt(StoredKeys::MUSIC_KEY, 0);
    ToggleManager& toggles = MakeToggleManager();
    RunFrames(1);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(music.mute);

    manager.PlayRandomActivityMusic();
    RunFrames(2);
    ASSERT_TRUE(music.isPlaying());
    EXPECT_TRUE(music.mute);
    // The track is chosen at random, so the test remembers which one it was.
    const auto track = music.clip;
    const int64_t place = music.timeSamples();

    toggles.SetMusic(true);
    EXPECT_FALSE(music.mute);
    EXPECT_EQ(music.clip, track);
    // No frame runs between the two readings, so an equal position shows that unmuting neither
    // restarted nor moved the track.
    EXPECT_EQ(music.timeSamples(), place);
}

// Switching music on when the channel is silent starts what it should be playing.
TEST_F(WithAudioManager, SwitchingMusicOnStartsTheChannelWhenNothingPlays) {
    Settings::SetInt(StoredKeys::MUSIC_KEY, 0);
    ToggleManager& toggles = MakeToggleManager();
    RunFrames(1);
    // Off from the start: nothing was ever put on the channel, so the theme starts.
    toggles.SetMusic(true);
    EXPECT_EQ(music.clip, manager.mainmenuBGMusic);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(music.loop);

    // A stopped channel resumes its own clip from the top.
    manager.PlayRandomActivityMusic();
    const auto track = music.clip;
    toggles.SetMusic(false);
    // Stopped while music is off, the channel still holds its clip but does not play, unlike one
    // that is only muted.
    music.Stop();
    toggles.SetMusic(true);
    EXPECT_EQ(music.clip, track);
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(WithAudioManager, ApplyAudioStateFollowsTheStore) {
    ToggleManager& toggles = MakeToggleManager();
    RunFrames(1);
    Settings::SetInt(StoredKeys::MUSIC_KEY, 0);
    // A stored 3 leaves the effects muted, so being nonzero is not enough to count as on.
    Settings::SetInt(StoredKeys::SFX_KEY, 3);
    // Writing to the store alone does not touch the channels; this call carries the values over.
    toggles.ApplyAudioState();
    EXPECT_TRUE(music.mute);
    EXPECT_TRUE(effects.mute);
    Settings::SetInt(StoredKeys::MUSIC_KEY, 1);
    Settings::SetInt(StoredKeys::SFX_KEY, 1);
    toggles.ApplyAudioState();
    EXPECT_FALSE(music.mute);
    EXPECT_FALSE(effects.mute);
}

TEST_F(WithAudioManager, MissingTogglesAreSkipped) {
    Settings::SetInt(StoredKeys::SFX_KEY, 0);
    auto& toggles = scene.CreateObject("SettingPanel").AddComponent<ToggleManager>();
    engine::LogCapture log;
    RunFrames(1);
    // The audio manager is there and only the toggles are missing, so the warning about a missing
    // controller must not appear.
    EXPECT_FALSE(log.ContainsFragment("AudioController"));
    // The stored state still reaches the channel at the start, even with no toggle to show it.
    EXPECT_TRUE(effects.mute);
    toggles.SetSFX(true);
    EXPECT_FALSE(effects.mute);
}

TEST_F(ToggleManagerTest, WithoutAnAudioManagerTheTogglesWarnAndDoNothing) {
    // The capture has to exist before the frame in which the panel starts and warns.
    engine::LogCapture log;
    ToggleManager& toggles = MakeToggleManager();
    RunFrames(1);
    EXPECT_TRUE(
        log.Contains("AudioController not found. Make sure it is registered.", LogLevel::Warning));
    // Without an audio manager no handlers are attached, so the taps below have nothing to call
    // and no key is stored.
    EXPECT_EQ(toggles.musicToggle->onValueChanged.listenerCount(), 0);
    EXPECT_EQ(toggles.sfxToggle->onValueChanged.listenerCount(), 0);

    engine::ScriptedInput script;
    script.Tap(MusicSwitch).Tap(SoundSwitch);
    RunFrames(4);
    EXPECT_FALSE(Settings::HasKey(StoredKeys::MUSIC_KEY));
    EXPECT_FALSE(Settings::HasKey(StoredKeys::SFX_KEY));
}

}  // namespace
