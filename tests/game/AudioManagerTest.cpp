/*
 * Drives the audio manager in a small scene and watches its two channels, music and effects, frame
 * by frame. Activity tracks come from a queue of list positions that is refilled when it runs out,
 * while looped effects, clicks and one-shots share the effects channel. The stored switches are
 * read in the first frame, so tests that depend on them or on the menu music run a frame before
 * looking. Results are read from the sources' clip, loop and mute, from the queue and from
 * captured log lines.
 */
#include "game/presentation/AudioManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Settings.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Image.h"
#include "game/flow/StoredKeys.h"
#include "support/AudioSceneTest.h"

namespace {

using engine::LogLevel;
using game::AudioManager;
using game::StoredKeys;

// The manager is declared first because the two references after it are bound through its sources.
// They are fixed at construction and do not follow a later change of the manager's channels.
class AudioManagerTest : public test::AudioSceneTest {
protected:
    AudioManager& manager = MakeAudioManager();
    engine::AudioSource& music = *manager.musicAudioSource;
    engine::AudioSource& effects = *manager.sfxAudioSource;
};

// `count` room entries; the track each one started.
std::vector<std::string> EnterRooms(AudioManager& manager, int count) {
    std::vector<std::string> played;
    for (int i = 0; i < count; ++i) {
        // No frame runs between the call and the read, so the new clip must be in place when the
        // call returns.
        manager.PlayRandomActivityMusic();
        played.push_back(manager.musicAudioSource->clip->name);
    }
    return played;
}

TEST_F(AudioManagerTest, EveryActivityTrackPlaysOnceACycleAndTheFourthEntryStartsANewOne) {
    engine::LogCapture log;
    RunFrames(1);
    std::vector<std::string> cycle = EnterRooms(manager, 3);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(music.loop);
    // The first track of a cycle leaves 2 in the queue, the second 1 and the third 0, so 2 - left
    // is the entry that logged the line. This reads the order played, so it has to come before the
    // sort below.
    for (int left = 2; left >= 0; --left) {
        const std::string& name = cycle[static_cast<size_t>(2 - left)];
        EXPECT_TRUE(log.Contains(
            "Playing: " + name + ". Remaining in queue: " + std::to_string(left), LogLevel::Info));
    }
    std::ranges::sort(cycle);
    EXPECT_EQ(cycle, (std::vector<std::string>{"Track0", "Track1", "Track2"}));

    log.Clear();
    // The queue is empty here, so this entry refills it with all three positions and takes one,
    // leaving two.
    EnterRooms(manager, 1);
    EXPECT_TRUE(log.ContainsFragment("Remaining in queue: 2"));
    EXPECT_EQ(manager.indicesToPlay.size(), 2u);
}

TEST_F(AudioManagerTest, NoTrackRepeatsWithinACycleWhateverTheSeed) {
    for (uint32_t seed = 1; seed <= 25; ++seed) {
        engine::Random::Seed(seed);
        // Each seed starts from an empty queue, so its first cycle is drawn under that seed and
        // not left over from earlier.
        manager.indicesToPlay.clear();
        for (int round = 0; round < 3; ++round) {
            std::vector<std::string> cycle = EnterRooms(manager, 3);
            std::ranges::sort(cycle);
            // unique only finds equal neighbours, hence the sort. It returns the leftover tail,
            // which starts at the end when no name came twice.
            EXPECT_EQ(std::ranges::unique(cycle).begin(), cycle.end()) << "seed " << seed;
        }
    }
}

TEST_F(AudioManagerTest, AShorterListNeverPlaysAPositionThatNoLongerExists) {
    // With the list cut to one track, positions 2 and 1 point past its end. Only position 0 may
    // play, and neither of the others may stay in the queue for a later entry.
    manager.indicesToPlay = {2, 0, 1};
    manager.activityMusicList.resize(1);
    manager.PlayRandomActivityMusic();
    EXPECT_EQ(music.clip->name, "Track0");
    EXPECT_TRUE(manager.indicesToPlay.empty());
}

TEST_F(AudioManagerTest, AnEmptyListWarnsAndLeavesTheCurrentMusicPlaying) {
    manager.activityMusicList.clear();
    RunFrames(1);
    ASSERT_EQ(music.clip, manager.mainmenuBGMusic);
    const int64_t place = music.timeSamples();
    // The place must be past zero, or a restart of the same clip would look the same as music left
    // alone.
    ASSERT_GT(place, 0);

    engine::LogCapture log;
    manager.PlayRandomActivityMusic();
    EXPECT_TRUE(log.Contains("Activity Music List is empty!", LogLevel::Warning));
    EXPECT_EQ(music.clip, manager.mainmenuBGMusic);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(music.timeSamples(), place);
}

// The stored switches at start, as read by the first frame.
struct StartCase {
    const char* name;
    std::optional<int> storedMusic;
    std::optional<int> storedSound;
    bool musicOn;
    bool soundOn;
};

class AudioManagerStartTest : public AudioManagerTest,
                              public ::testing::WithParamInterface<StartCase> {};

TEST_P(AudioManagerStartTest, TheFirstFrameFollowsTheStoredSwitches) {
    const StartCase& c = GetParam();
    // Stored before the first frame, though the manager already exists: that frame is when it
    // reads them. With music off no clip is even assigned, so the test checks the clip as well as
    // the mute.
    if (c.storedMusic) engine::Settings::SetInt(StoredKeys::MUSIC_KEY, *c.storedMusic);
    if (c.storedSound) engine::Settings::SetInt(StoredKeys::SFX_KEY, *c.storedSound);
    RunFrames(1);
    EXPECT_EQ(music.isPlaying(), c.musicOn);
    EXPECT_EQ(music.clip != nullptr, c.musicOn);
    EXPECT_EQ(music.mute, !c.musicOn);
    EXPECT_EQ(effects.mute, !c.soundOn);
}

// The last argument names each case after its own label, so labels must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Switches, AudioManagerStartTest,
                         ::testing::Values(StartCase{"EmptyStore", {}, {}, true, true},
                                           StartCase{"MusicOff", 0, 1, false, true},
                                           StartCase{"SoundOff", 1, 0, true, false},
                                           // A damaged store reads as off.
                                           StartCase{"DamagedValues", 7, -1, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each looped effect outlasts its own clip, which ends within a frame.
TEST_F(AudioManagerTest, LoopedEffectsPlayOnTheEffectsChannelUntilTheCallerEndsThem) {
    using Play = void (*)(AudioManager&);
    // The lambdas capture nothing, which lets them convert to the plain function pointer type and
    // take the manager as an argument.
    const std::vector<std::pair<Play, std::shared_ptr<engine::AudioClip>>> effectsTable = {
        {[](AudioManager& m) { m.PlayCheckingSound(); }, manager.checkingSound},
        {[](AudioManager& m) { m.PlayBoardEraseSound(); }, manager.boardEraseSfx},
        {[](AudioManager& m) { m.PlayWalkingSound(); }, manager.walkingSound}};
    RunFrames(1);
    for (const auto& [play, sound] : effectsTable) {
        play(manager);
        // Three frames are longer than the clip, so it can only still be playing if the call
        // turned looping on. Looping is switched off at the end of each pass, so the next call
        // must turn it on again itself.
        RunFrames(3);
        EXPECT_EQ(effects.clip, sound);
        EXPECT_TRUE(effects.isPlaying()) << sound->name;
        effects.loop = false;
        RunFrames(1);
        EXPECT_FALSE(effects.isPlaying()) << sound->name;
    }
    EXPECT_EQ(music.clip, manager.mainmenuBGMusic);
}

TEST_F(AudioManagerTest, AOneShotLeavesALoopedEffectPlaying) {
    RunFrames(1);
    manager.PlayWalkingSound();
    manager.PlayOneShot(manager.correctMarkSound);
    // One-shots are counted apart from the channel's clip: the count goes from 1 to 0 as the mark
    // ends, while the walking loop keeps its clip and its loop flag.
    EXPECT_EQ(effects.oneShotCount(), 1);
    RunFrames(2);
    EXPECT_EQ(effects.oneShotCount(), 0);
    EXPECT_EQ(effects.clip, manager.walkingSound);
    EXPECT_TRUE(effects.loop);
    EXPECT_TRUE(effects.isPlaying());
}

// No control is bound to the click: every button and toggle makes it, and the click ends a
// looped effect such as the board's erase.
TEST_F(AudioManagerTest, EveryControlClicksAndTheClickEndsTheEraseLoop) {
    auto& control = Make<engine::Image>("Control", {.size = {200, 200}}).gameObject();
    auto& button = control.AddComponent<engine::Button>();
    int pressed = 0;
    // The check runs inside the listener, the only point where the order shows: by the time the
    // frame is over, click and action have both happened.
    button.onClick.AddListener([&] {
        ++pressed;
        EXPECT_EQ(effects.clip, manager.buttonSound) << "the click comes before the action";
    });
    RunFrames(1);
    manager.PlayBoardEraseSound();
    RunFrames(3);
    ASSERT_TRUE(effects.isPlaying());

    engine::ScriptedInput script;
    script.Tap({960, 540});
    RunFrames(2);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(effects.clip, manager.buttonSound);
    // The click replaces the erase clip on the same channel and must also clear the loop flag.
    // Left set, it would make the click itself repeat and the next frame's check fail.
    EXPECT_FALSE(effects.loop);
    RunFrames(1);
    EXPECT_FALSE(effects.isPlaying());

    // The button is removed and a frame run before the toggle is added, so only the toggle can
    // answer the second tap.
    scene.Destroy(button);
    RunFrames(1);
    control.AddComponent<engine::Toggle>();
    // The button's click is still the channel's clip, and would pass the check below without the
    // toggle making any sound.
    effects.clip = nullptr;
    script.Tap({960, 540});
    RunFrames(2);
    EXPECT_EQ(effects.clip, manager.buttonSound) << "a toggle clicks too";
}

TEST_F(AudioManagerTest, ItLeavesTheRegistryWhenDestroyedSoAReloadedOneCanRegister) {
    AudioManager* found = nullptr;
    ASSERT_TRUE(game::ServiceLocator::TryGet(found));
    EXPECT_EQ(found, &manager);

    engine::LogCapture log;
    scene.Destroy(manager.gameObject());
    RunFrames(1);
    auto& next = scene.CreateObject("AudioManager").AddComponent<AudioManager>();
    // An empty log shows that the new manager registered without a complaint about the one before
    // it.
    EXPECT_TRUE(log.lines().empty());
    ASSERT_TRUE(game::ServiceLocator::TryGet(found));
    EXPECT_EQ(found, &next);
}

TEST_F(AudioManagerTest, MissingChannelsAreLoggedAndNothingPlays) {
    engine::LogCapture log;
    // From here on the fixture's music and effects references belong to destroyed objects, so the
    // rest of the test goes through the manager only.
    scene.Destroy(music.gameObject());
    scene.Destroy(effects.gameObject());
    RunFrames(1);
    manager.PlayBackgroundMusic();
    manager.PlayRandomActivityMusic();
    manager.PlayWalkingSound();
    manager.PlayButtonSound();
    manager.PlayOneShot(manager.correctMarkSound);
    EXPECT_TRUE(log.Contains("AudioManager has no music source", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("AudioManager has no effects source", LogLevel::Warning));
    // A room entry without a music channel must not fill the queue or use up a position.
    EXPECT_EQ(manager.indicesToPlay.size(), 0u);
}

}  // namespace
