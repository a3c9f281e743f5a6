/*
 * Checks how AudioClip turns float samples into 16-bit steps: single values go through Quantize,
 * then a whole tone goes through a clip and is read back with sample().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace {

using engine::AudioClip;

TEST(AudioClipTest, SamplesAreRoundedToTheNearestStepAndClipped) {
    // One stored step as a float. Since 0.5 is stored as 16384, 1.0 would be 32768, one more than
    // int16_t holds, and is clipped to 32767; -1.0 fits exactly.
    const float step = 1.0f / AudioClip::fullScale;
    const struct {
        float value;
        int16_t stored;
    } cases[] = {
        {0.0f, 0},
        {-0.0f, 0},
        {0.5f, 16384},
        {-0.25f, -8192},
        {0.4f * step, 0},
        {0.6f * step, 1},
        {-0.6f * step, -1},
        {1.0f, 32767},
        {-1.0f, -32768},
        {1.7f, 32767},
        {-3.0f, -32768},
        {std::numeric_limits<float>::infinity(), 32767},
        {-std::numeric_limits<float>::infinity(), -32768},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AudioClip::Quantize(c.value), c.stored) << c.value;
    }
}

TEST(AudioClipTest, AClipSoundsWithinHalfAStepOfWhatItWasMadeFrom) {
    std::vector<float> tone(4800);
    for (size_t i = 0; i < tone.size(); ++i) {
        tone[i] = 0.9f * std::sin(2.0f * std::numbers::pi_v<float> * 440.0f *
                                  static_cast<float>(i) / AudioClip::frequency);
    }
    // An exact zero placed inside the tone, so the last check can demand that silence comes back
    // as exactly 0.
    tone[100] = 0.0f;
    const AudioClip clip("Tone", tone);
    ASSERT_EQ(clip.sampleCount(), 4800);
    EXPECT_FLOAT_EQ(clip.length(), 0.1f);
    for (size_t i = 0; i < tone.size(); ++i) {
        // Rounding to the nearest step errs by half a step at most. The tone peaks at 0.9, so
        // clipping adds no error of its own.
        ASSERT_NEAR(clip.sample(static_cast<int64_t>(i)), tone[i], 0.5f / AudioClip::fullScale)
            << i;
    }
    EXPECT_EQ(clip.sample(100), 0.0f);
}

}  // namespace
