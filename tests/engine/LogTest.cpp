/*
 * Checks what a log message becomes at its two outlets. A LogCapture records each line's text,
 * stripped of markup, with its level, while standard error is read back by pointing its descriptor
 * at a temporary file for the length of a call. The level prefix and the minimum level are static
 * settings of the log, so the test that changes them sets them again before it goes on.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "engine/core/LogCapture.h"

namespace {

using engine::Log;
using engine::LogLevel;

TEST(LogTest, LinesLoseTheirMarkupAndKeepEverythingElse) {
    const struct {
        std::string message;
        std::string logged;
    } cases[] = {
        {"<color=cyan>Auto-Erase Complete!</color>", "Auto-Erase Complete!"},
        {"<color=yellow>Resetting Blackboard...</color>", "Resetting Blackboard..."},
        {"a <u><color=#FF0000>word</color></u> here", "a word here"},
        {"===> Hallway <===", "===> Hallway <==="},
        {"1 < 2 and <unknown> stays", "1 < 2 and <unknown> stays"},
    };
    engine::LogCapture log;
    for (const auto& c : cases) Log::Info(c.message);
    ASSERT_EQ(log.lines().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(log.lines()[i].text, cases[i].logged);
        EXPECT_EQ(log.lines()[i].level, LogLevel::Info);
    }
}

// What the standard-error log printed while `write` ran.
std::string StandardErrorOf(void (*write)()) {
    std::fflush(stderr);
    std::FILE* capture = std::tmpfile();
    const int saved = dup(fileno(stderr));
    // Only the descriptor is swapped, so code that writes through `stderr` needs no change to be
    // captured.
    dup2(fileno(capture), fileno(stderr));
    write();
    // Flushed before the descriptor goes back, or buffered text would reach the real standard
    // error instead.
    std::fflush(stderr);
    dup2(saved, fileno(stderr));
    close(saved);
    std::rewind(capture);
    std::string text;
    for (int c; (c = std::fgetc(capture)) != EOF;) text += static_cast<char>(c);
    std::fclose(capture);
    return text;
}

void WriteEachLevel() {
    Log::Debug("Moving Duster");
    Log::Info("<color=cyan>Auto-Erase Complete!</color>");
    Log::Warning("low");
}

TEST(LogTest, StandardErrorShowsTheTraceOnlyWhenAskedButASinkGetsEveryLevel) {
    Log::SetShowLevels(true);
    // Relies on Info being the minimum level on entry: the Debug line is missing here.
    EXPECT_EQ(StandardErrorOf(WriteEachLevel), "I Auto-Erase Complete!\nW low\n");
    Log::SetMinimumLevel(LogLevel::Debug);
    EXPECT_EQ(StandardErrorOf(WriteEachLevel),
              "D Moving Duster\nI Auto-Erase Complete!\nW low\n");
    Log::SetMinimumLevel(LogLevel::Info);
    Log::SetShowLevels(false);

    engine::LogCapture log;
    // The minimum is Info again, yet the capture still receives the Debug line.
    WriteEachLevel();
    EXPECT_TRUE(log.Contains("Moving Duster", LogLevel::Debug));
}

}  // namespace
