/*
 * Checks that LaunchOptions::Parse turns command line arguments into options or refuses them with
 * a message. A good line gives a result that tests true; a bad one gives an empty result and fills
 * the error string passed in. Flags are checked both by themselves and against each other.
 */
#include <gtest/gtest.h>

#include "engine/platform/LaunchOptions.h"

namespace {

using engine::LaunchOptions;

TEST(LaunchOptionsTest, ParsesEveryFlag) {
    std::string error;
    const auto options = LaunchOptions::Parse(
        {"--headless", "--frames", "120", "--seed", "42", "--data-dir", "/tmp/q", "--log-levels",
         "--size", "1920x1080", "--autoplay", "--days", "3", "--skill", "0.25"},
        error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 120);
    EXPECT_EQ(options->seed, 42u);
    EXPECT_EQ(options->dataDir, "/tmp/q");
    EXPECT_TRUE(options->logLevels);
    EXPECT_EQ(options->width, 1920);
    EXPECT_EQ(options->height, 1080);
    EXPECT_TRUE(options->autoplay);
    EXPECT_EQ(options->days, 3);
    EXPECT_EQ(options->skill, 0.25f);
    // A screenshot is accepted here because a frame count comes with it and the run is not
    // headless; the next test has both refusals.
    const auto windowed = LaunchOptions::Parse({"--frames", "3", "--screenshot", "shot.png"}, error);
    ASSERT_TRUE(windowed) << error;
    EXPECT_EQ(windowed->screenshot, "shot.png");
    const auto tour = LaunchOptions::Parse({"--tour", "shots", "--size", "640x360"}, error);
    ASSERT_TRUE(tour) << error;
    EXPECT_EQ(tour->tour, "shots");

    const auto defaults = LaunchOptions::Parse({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults->headless);
    // A negative count stands for no --frames given. It cannot be confused with a typed value,
    // since "-3" is refused.
    EXPECT_LT(defaults->frames, 0);
    EXPECT_FALSE(defaults->seed);
    EXPECT_FALSE(defaults->autoplay);
    EXPECT_FALSE(defaults->days);
}

TEST(LaunchOptionsTest, BadArgumentsGiveOneLineNamingTheProblem) {
    // Each row pairs a bad line with a part of the message it must give, mostly the flag or the
    // value at fault. The seed 99999999999 is a well-formed number but exceeds 4294967295, the
    // largest in 32 bits. "nan" has a row of its own because comparisons with it are false, so a
    // plain test for too low or too high would let it pass.
    const struct {
        std::vector<std::string> arguments;
        std::string fragment;
    } cases[] = {
        {{"--fullscreen"}, "unknown flag '--fullscreen'"},
        {{"--frames"}, "--frames needs"},
        {{"--frames", "ten"}, "'ten'"},
        {{"--frames", "-3"}, "'-3'"},
        {{"--frames", "12x"}, "'12x'"},
        {{"--seed", "99999999999"}, "--seed"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--size", "1280"}, "'1280'"},
        {{"--size", "10x10"}, "'10x10'"},
        {{"--size", "axb"}, "'axb'"},
        {{"--screenshot", "a.png"}, "--screenshot needs"},
        {{"--headless", "--frames", "2", "--screenshot", "a.png"}, "--screenshot needs"},
        {{"--autoplay", "--days", "0"}, "'0'"},
        {{"--autoplay", "--skill", "1.5"}, "'1.5'"},
        {{"--autoplay", "--skill", "nan"}, "'nan'"},
        {{"--days", "2"}, "need --autoplay"},
        {{"--tour"}, "--tour needs"},
        {{"--tour", ""}, "--tour needs a folder"},
        {{"--tour", "shots", "--headless"}, "--tour needs the window"},
        {{"--tour", "shots", "--autoplay"}, "--tour needs the window"},
        {{"--tour", "shots", "--frames", "9"}, "--tour needs the window"},
    };
    for (const auto& c : cases) {
        // A new string for each row, so that a message left from the row before cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(LaunchOptions::Parse(c.arguments, error)) << c.fragment;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

}  // namespace
