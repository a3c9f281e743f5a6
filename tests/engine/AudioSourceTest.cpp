/*
 * Plays constant-level clips through two AudioSources and checks both the sources' own state and
 * the samples that come out. Running a frame advances the current mixer, which moves the playing
 * sources on; when Record has installed the RecordingMixer, the mixed output is also appended to
 * the fixture's buffer. As levels are constant and simply add up, one sample tells which sounds
 * were playing at that moment. Tests that check positions and state alone leave the recorder out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/LogCapture.h"
#include "support/SceneTest.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// Keeps every frame it mixes, so a test can listen to what a sound device would have played.
class RecordingMixer : public engine::Mixer {
public:
    // Keeps a reference, so the vector has to outlive the last Advance.
    explicit RecordingMixer(std::vector<float>& out) : out_(out) {}
    void Advance(float seconds) override {
        // FramesDue counts output frames, each with one sample per channel, so 800 due frames in
        // stereo need 1600 floats.
        std::vector<float> frame(static_cast<size_t>(FramesDue(seconds) * channels));
        Mix(frame);
        out_.insert(out_.end(), frame.begin(), frame.end());
    }

private:
    std::vector<float>& out_;
};

// A clip holding one level throughout, so the mix can be read sample by sample.
std::shared_ptr<AudioClip> Level(const char* name, float level, int samples) {
    return std::make_shared<AudioClip>(name,
                                       std::vector<float>(static_cast<size_t>(samples), level));
}

// At 1/60 s a frame renders 800 samples; the hum lasts 6 frames, the click a frame and a half.
class AudioSourceTest : public test::SceneTest {
protected:
    void SetUp() override {
        scene.Load(nullptr);
        music = &AddSource("Music");
        effects = &AddSource("Effects");
    }

    AudioSource& AddSource(const char* name) {
        auto& source = scene.CreateObject(name).AddComponent<AudioSource>();
        // Keeps a source quiet until a test calls Play; the test about enabling switches it back
        // on.
        source.playOnAwake = false;
        return source;
    }

    // Call it before the first frame runs, since Left and Right count output frames from the start
    // of the recording.
    void Record() { engine::Audio::SetMixer(std::make_unique<RecordingMixer>(heard)); }
    // The left and right samples of one output frame.
    float Left(size_t frame) const { return heard[2 * frame]; }
    float Right(size_t frame) const { return heard[2 * frame + 1]; }

    std::shared_ptr<AudioClip> hum = Level("Hum", 0.25f, 4800);
    std::shared_ptr<AudioClip> click = Level("Click", 0.5f, 1200);
    std::vector<float> heard;
    AudioSource* music = nullptr;
    AudioSource* effects = nullptr;
};

TEST_F(AudioSourceTest, AOneShotOverlaysALoopWithoutMovingIt) {
    Record();
    music->clip = hum;
    music->loop = true;
    music->Play();
    RunFrames(2);
    // Two frames have been rendered, so the click covers samples 1600 to 2799. At half volume it
    // adds 0.5 * 0.5 = 0.25 to the hum's 0.25.
    music->PlayOneShot(click, 0.5f);
    EXPECT_EQ(music->clip, hum);
    RunFrames(3);

    ASSERT_EQ(heard.size(), 5u * 800u * 2u);
    EXPECT_FLOAT_EQ(Left(1599), 0.25f);
    EXPECT_FLOAT_EQ(Left(1600), 0.5f);
    EXPECT_FLOAT_EQ(Right(1600), 0.5f);
    EXPECT_FLOAT_EQ(Left(2799), 0.5f);
    EXPECT_FLOAT_EQ(Left(2800), 0.25f);
    // 5 * 800 samples: the one-shot neither moved nor restarted the loop.
    EXPECT_EQ(music->timeSamples(), 4000);
    EXPECT_EQ(music->oneShotCount(), 0);

    // The loop wraps at 4800 and goes on.
    RunFrames(3);
    EXPECT_EQ(music->timeSamples(), 6400 - 4800);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioSourceTest, LoopSwitchedOffEndsAfterTheCurrentPass) {
    Record();
    effects->clip = hum;
    effects->loop = true;
    effects->Play();
    RunFrames(8);
    effects->loop = false;
    // Eleven frames are 8800 samples, which is 4000 into the second pass. Clearing the loop flag
    // in mid-pass does not cut that pass short.
    RunFrames(3);
    EXPECT_TRUE(effects->isPlaying());
    EXPECT_EQ(effects->timeSamples(), 4000);
    RunFrames(1);
    EXPECT_FALSE(effects->isPlaying());
    EXPECT_EQ(effects->timeSamples(), 0);
    // Two passes sounded in full, then silence within the same frame.
    EXPECT_FLOAT_EQ(Left(9599), 0.25f);
    EXPECT_FLOAT_EQ(Left(9600), 0.0f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Left(10399), 0.0f);
}

TEST_F(AudioSourceTest, AMutedSourcePlaysSilentlyAndKeepsItsPlace) {
    Record();
    for (AudioSource* source : {music, effects}) {
        source->clip = hum;
        source->Play();
    }
    music->mute = true;
    RunFrames(3);
    // Both started together, so equal positions show that muting does not hold the clip back. The
    // output is 0.25, from the effects source alone, rather than 0.5.
    EXPECT_EQ(music->timeSamples(), effects->timeSamples());
    EXPECT_FLOAT_EQ(Left(2399), 0.25f);

    music->mute = false;
    RunFrames(1);
    // Sample 2400 opens the fourth frame, the first one with both sources audible: 0.25 + 0.25.
    EXPECT_FLOAT_EQ(Left(2400), 0.5f);
    music->mute = true;
    music->PlayOneShot(click);
    // These are frames five and six, which bring both hums to 4800 samples, their full length.
    RunFrames(2);
    // A muted one-shot is silent too, and a muted clip ends when its twin does.
    EXPECT_FLOAT_EQ(Left(3200), 0.25f);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(effects->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsFromTheStartAndStopEndsEverything) {
    music->clip = hum;
    music->Play();
    RunFrames(3);
    EXPECT_EQ(music->timeSamples(), 2400);
    // Play on a source that is already playing goes back to 0 at once, without waiting for a
    // frame.
    music->Play();
    EXPECT_EQ(music->timeSamples(), 0);
    RunFrames(1);
    EXPECT_EQ(music->timeSamples(), 800);
    EXPECT_FLOAT_EQ(music->time(), 800.0f / 48000.0f);

    music->PlayOneShot(click);
    // Stop also drops the one-shot that was started just before and has not been mixed yet.
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(music->oneShotCount(), 0);
    EXPECT_EQ(music->timeSamples(), 0);
}

TEST_F(AudioSourceTest, TheSilentMixerKeepsTimeWithTheFrames) {
    // One second long, so the 44800 samples reached at the end stay short of the loop point and
    // the position can be compared directly.
    auto second = Level("Second", 0.1f, 48000);
    music->clip = second;
    music->loop = true;
    music->Play();
    // Three uneven frames add up to 0.1 s: 4800 samples, however the steps round.
    for (float step : {0.0301f, 0.0412f, 0.0287f}) loop.RunFrame(step);
    EXPECT_EQ(music->timeSamples(), 4800);
    RunFrames(50);
    EXPECT_EQ(music->timeSamples(), 4800 + 50 * 800);
}

TEST_F(AudioSourceTest, VolumesScaleTheMix) {
    Record();
    music->clip = hum;
    music->volume = 0.5f;
    engine::Audio::volume = 0.5f;
    music->Play();
    music->PlayOneShot(click, 2.0f);
    RunFrames(1);
    // Source volume and global volume multiply, and both apply to one-shots too. The hum gives
    // 0.25 * 0.5 * 0.5 = 0.0625; the click gives 0.5 * 2 * 0.5 * 0.5 = 0.25, so a one-shot scale
    // above 1 is not cut to 1.
    EXPECT_FLOAT_EQ(Left(0), 0.25f * 0.25f + 0.5f * 0.5f);
}

TEST_F(AudioSourceTest, PlayingNothingIsLoggedAndChangesNothing) {
    engine::LogCapture log;
    music->Play();
    music->PlayOneShot(std::make_shared<AudioClip>("Blank", std::vector<float>{}));
    effects->clip = hum;
    effects->SetEnabled(false);
    effects->Play();
    EXPECT_TRUE(log.Contains("AudioSource on 'Music' has no clip; cannot play",
                             engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains(
        "AudioSource on 'Music' was given the empty clip 'Blank'; cannot play a one-shot",
        engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("AudioSource on 'Effects' is disabled or inactive; cannot play",
                             engine::LogLevel::Warning));
    // A frame is run so that anything queued by mistake would have the chance to start.
    RunFrames(1);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(music->oneShotCount(), 0);
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysOnAwake) {
    music->clip = hum;
    music->playOnAwake = true;
    music->Play();
    RunFrames(2);
    // Deactivated 1600 samples in. Activating it again plays from 0 through playOnAwake and does
    // not resume the old position.
    music->gameObject().SetActive(false);
    EXPECT_FALSE(music->isPlaying());
    music->gameObject().SetActive(true);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->timeSamples(), 0);
}

}  // namespace

namespace {

// The list holds the clips' own addresses in the order they were started. Finished one-shots leave
// it as frames run, even with no recorder installed.
TEST_F(AudioSourceTest, OneShotClipsNameWhatIsStillSounding) {
    effects->PlayOneShot(click);
    effects->PlayOneShot(hum);
    EXPECT_EQ(effects->oneShotClips(), (std::vector<const AudioClip*>{click.get(), hum.get()}));
    // The click ends in the second frame; the hum goes on.
    RunFrames(2);
    EXPECT_EQ(effects->oneShotClips(), std::vector<const AudioClip*>{hum.get()});
}

}  // namespace
