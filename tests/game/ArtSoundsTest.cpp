/*
 * Measures the generated sounds as plain sample lists: how loud they are, where they peak, how
 * they differ and how they join when looped. The clips come from one shared set, are turned into
 * samples by Heard and then judged by Peak and Loudness. The last test needs no set: it writes
 * single notes into a Waveform and checks their placing, pitch and scaling directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "game/art/SoundSet.h"
#include "game/art/Waveform.h"

namespace {

using game::SoundSet;
using game::Waveform;

const SoundSet& Sounds() {
    // Made on the first call and shared by the tests after it, so the set is generated once per
    // run; it is const, so no test can replace a clip for another.
    static const SoundSet sounds = SoundSet::Make();
    return sounds;
}

// A clip's samples as they sound.
std::vector<float> Heard(const engine::AudioClip& clip) {
    std::vector<float> samples(static_cast<size_t>(clip.sampleCount()));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = clip.sample(static_cast<int64_t>(i));
    return samples;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

// Root mean square, so 0.5 and -0.5 give 0.5 rather than cancelling out. The sum is a double
// because a float would lose small squares over a long clip. An empty list divides zero by zero
// and gives NaN, which fails the greater-than checks.
float Loudness(const std::vector<float>& samples) {
    double sum = 0.0;
    for (const float s : samples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

TEST(ArtSoundsTest, EveryClipSoundsAndStaysClearOfClipping) {
    std::set<std::string> names;
    for (const auto& clip : Sounds().all()) {
        SCOPED_TRACE(clip->name);
        names.insert(clip->name);
        EXPECT_GT(Loudness(Heard(*clip)), 0.01f);
        EXPECT_LE(Peak(Heard(*clip)), 0.5f);
        EXPECT_GT(clip->length(), 0.05f);
    }
    EXPECT_EQ(names.size(), Sounds().all().size());
    // A looped effect under two one-shots at once never clips.
    EXPECT_LE(Peak(Heard(*Sounds().boardEraseSfx)) + Peak(Heard(*Sounds().buttonSound)) +
                  Peak(Heard(*Sounds().levelCompleteSound)),
              1.3f);
}

TEST(ArtSoundsTest, MusicIsFifteenToThirtySecondsAndEachTrackItsOwn) {
    const SoundSet& sounds = Sounds();
    ASSERT_EQ(sounds.activityMusicList.size(), 3u);
    std::vector<SoundSet::Clip> music{sounds.mainmenuBGMusic};
    music.insert(music.end(), sounds.activityMusicList.begin(), sounds.activityMusicList.end());
    for (size_t i = 0; i < music.size(); ++i) {
        SCOPED_TRACE(music[i]->name);
        EXPECT_GE(music[i]->length(), 15.0f);
        EXPECT_LE(music[i]->length(), 30.0f);
        // Steady through the loop, not a burst and silence: every second carries sound.
        const std::vector<float> samples = Heard(*music[i]);
        // Only whole seconds are measured: a clip of 15.5 s gives seconds 0 to 14, and the last
        // half second is left out.
        for (size_t second = 0; second + Waveform::rate <= samples.size();
             second += Waveform::rate) {
            const std::vector<float> part(samples.begin() + second,
                                          samples.begin() + second + Waveform::rate);
            EXPECT_GT(Loudness(part), 0.02f) << "second " << second / Waveform::rate;
        }
        // Starting at i + 1 compares each pair of tracks once. The mean difference is taken over
        // the shorter length, since the tracks need not be equally long.
        for (size_t j = i + 1; j < music.size(); ++j) {
            const std::vector<float> other = Heard(*music[j]);
            const size_t common = std::min(samples.size(), other.size());
            double difference = 0.0;
            for (size_t s = 0; s < common; ++s) difference += std::abs(samples[s] - other[s]);
            EXPECT_GT(difference / common, 0.02) << "against " << music[j]->name;
        }
    }
}

TEST(ArtSoundsTest, LoopsJoinWithoutAClick) {
    for (const auto& clip : Sounds().loops()) {
        SCOPED_TRACE(clip->name);
        const std::vector<float> samples = Heard(*clip);
        // The step across the join is no bigger than the sound's own steps from sample to sample.
        std::vector<float> steps;
        for (size_t i = 1; i < samples.size(); ++i) {
            steps.push_back(std::abs(samples[i] - samples[i - 1]));
        }
        // The 99th percentile instead of the largest step, so that a few sharp jumps inside the
        // sound cannot excuse a click at the join. With 1000 steps it is the one at index 990 in
        // sorted order; nth_element puts it there without sorting the rest.
        const auto percentile =
            steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
        std::nth_element(steps.begin(), percentile, steps.end());
        const float usual = *percentile;
        const float join = std::abs(samples.front() - samples.back());
        // The 1e-4 floor keeps a very smooth or quiet loop from failing over a tiny step, and the
        // next check caps the join at 0.05 however rough the sound is.
        EXPECT_LE(join, std::max(2.0f * usual, 1e-4f));
        EXPECT_LT(join, 0.05f);
    }
}

TEST(ArtSoundsTest, AWaveformWrapsALoopAndCutsAOneShot) {
    // A note that runs past the end of a loop sounds again at its start.
    Waveform loop(0.1f, true);
    // The note starts at 0.08 s and lasts 0.05 s, so it ends at 0.13 s, 0.03 s past the end. The
    // loop must carry that tail to its start; the one-shot must drop it and stay exactly silent in
    // its first 0.01 s.
    loop.AddTone(0.08f, 0.05f, 440.0f, 0.5f, game::Timbre::Sine, {0.001f, 0.0f, 0.001f});
    Waveform once(0.1f, false);
    once.AddTone(0.08f, 0.05f, 440.0f, 0.5f, game::Timbre::Sine, {0.001f, 0.0f, 0.001f});
    const int early = static_cast<int>(0.01f * Waveform::rate);
    EXPECT_GT(Peak({loop.samples().begin(), loop.samples().begin() + early}), 0.4f);
    EXPECT_EQ(Peak({once.samples().begin(), once.samples().begin() + early}), 0.0f);
    // Its pitch is the one asked for: 440 rises through zero 44 times in 0.1 s.
    Waveform tone(0.1f, false);
    tone.AddTone(0.0f, 0.1f, 440.0f, 0.5f, game::Timbre::Sine, {0.001f, 0.0f, 0.001f});
    int rises = 0;
    for (size_t i = 1; i < tone.samples().size(); ++i) {
        rises += tone.samples()[i - 1] < 0.0f && tone.samples()[i] >= 0.0f;
    }
    // One rise either way is allowed, because the note's first and last crossings may fall just
    // outside the sample pairs counted.
    EXPECT_NEAR(rises, 44, 1);
    tone.Normalize(0.25f);
    EXPECT_NEAR(Peak(tone.samples()), 0.25f, 1e-6f);
}

}  // namespace
