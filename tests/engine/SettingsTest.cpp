#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "engine/core/LogCapture.h"
#include "engine/core/Settings.h"
#include "support/SceneTest.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::Settings;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Settings::Open(dir.str()); }
    void TearDown() override { Settings::Close(); }

    fs::path file() const { return dir.path() / "settings.json"; }
    void WriteFile(const std::string& text) const { std::ofstream(file()) << text; }
    nlohmann::json ReadFile() const { return nlohmann::json::parse(std::ifstream(file())); }
    int CountFiles() const {
        return static_cast<int>(std::distance(fs::directory_iterator(dir.path()), {}));
    }

    test::TempDir dir;
};

TEST_F(SettingsTest, AbsentKeysReadAsTheirDefaultAndPresenceIsTested) {
    EXPECT_EQ(Settings::GetInt("TotalDays"), 0);
    EXPECT_EQ(Settings::GetInt("isOnMusic", 1), 1);
    EXPECT_FALSE(Settings::HasKey("ClassRoom_Tutorial_Panel"));
    Settings::SetInt("ClassRoom_Tutorial_Panel", 0);
    EXPECT_TRUE(Settings::HasKey("ClassRoom_Tutorial_Panel"));
    EXPECT_EQ(Settings::GetInt("ClassRoom_Tutorial_Panel", 7), 0);
}

TEST_F(SettingsTest, ValuesSurviveAReopenThroughTheFile) {
    Settings::SetInt("Player_Coins", 250);
    Settings::SetInt("Male_Shirt_Bought_2", 1);
    Settings::SetInt("Negative", -2147483647 - 1);
    ASSERT_TRUE(Settings::Save());
    EXPECT_EQ(ReadFile()["Player_Coins"], 250);

    Settings::Open(dir.str());
    EXPECT_EQ(Settings::GetInt("Player_Coins"), 250);
    EXPECT_EQ(Settings::GetInt("Male_Shirt_Bought_2"), 1);
    EXPECT_EQ(Settings::GetInt("Negative"), -2147483647 - 1);
    EXPECT_EQ(Settings::values().size(), 3u);
}

TEST_F(SettingsTest, AFrameThatChangedSomethingWritesAtItsEnd) {
    engine::Scene scene;
    engine::FrameLoop loop(scene);
    Settings::SetInt("TotalDays", 3);
    EXPECT_FALSE(fs::exists(file()));
    loop.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(ReadFile()["TotalDays"], 3);

    // A frame that changed nothing leaves the file alone.
    fs::remove(file());
    Settings::SetInt("TotalDays", 3);
    loop.RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(SettingsTest, ADamagedFileIsKeptAsideLoggedAndTheStoreStartsFromDefaults) {
    const char* damaged[] = {"{\"TotalDays\": 4", "[1, 2]", "", "\x01\x02garbage"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        WriteFile(text);
        LogCapture log;
        Settings::Open(dir.str());
        EXPECT_TRUE(log.ContainsFragment("damaged"));
        EXPECT_TRUE(Settings::values().empty());
        EXPECT_FALSE(fs::exists(file()));
        // The next save writes a fresh file and the damaged one is still there.
        Settings::SetInt("TotalDays", 1);
        ASSERT_TRUE(Settings::Save());
        EXPECT_EQ(ReadFile()["TotalDays"], 1);
        fs::remove(file());
    }
    EXPECT_EQ(CountFiles(), 4);
}

TEST_F(SettingsTest, ValuesThatAreNotIntegersAreSkippedAndTheRestKept) {
    WriteFile(R"({"TotalDays": 2, "Player_Coins": "lots", "isOnMusic": 1.5,
                 "Huge": 4294967296, "Big": 2147483648, "Nested": {"a": 1}, "isOnSound": 0})");
    LogCapture log;
    Settings::Open(dir.str());
    EXPECT_EQ(Settings::GetInt("TotalDays"), 2);
    EXPECT_EQ(Settings::GetInt("isOnSound", 1), 0);
    EXPECT_EQ(Settings::GetInt("Player_Coins", 9), 9);
    EXPECT_EQ(Settings::GetInt("isOnMusic", 1), 1);
    EXPECT_FALSE(Settings::HasKey("Huge"));
    EXPECT_FALSE(Settings::HasKey("Big"));
    EXPECT_FALSE(Settings::HasKey("Nested"));
    EXPECT_EQ(log.lines().size(), 5u);
}

TEST_F(SettingsTest, AValueNestedTooDeepToPrintIsSkippedLikeAnyOther) {
    WriteFile("{\"TotalDays\": 2, \"Deep\": " + std::string(200000, '[') +
              std::string(200000, ']') + "}");
    LogCapture log;
    Settings::Open(dir.str());
    EXPECT_EQ(Settings::GetInt("TotalDays"), 2);
    EXPECT_FALSE(Settings::HasKey("Deep"));
    EXPECT_TRUE(log.Contains(
        "Settings key \"Deep\" holds an array, not a 32-bit integer; it reads as its default",
        LogLevel::Warning));
}

TEST_F(SettingsTest, AnUnwritableFolderIsReportedNotHidden) {
    WriteFile("{}");
    // A file where the folder should be: the store runs in memory and Save says it failed.
    LogCapture log;
    Settings::Open((dir.path() / "settings.json").string());
    Settings::SetInt("TotalDays", 1);
    EXPECT_FALSE(Settings::Save());
    EXPECT_FALSE(Settings::Save());
    EXPECT_EQ(Settings::GetInt("TotalDays"), 1);
    EXPECT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back().level, LogLevel::Error);
}

// A writer killed at any moment leaves a file holding either the old or the new values.
TEST_F(SettingsTest, AWriterKilledMidWriteAlwaysLeavesAWholeFile) {
    Settings::SetInt("a", 0);
    Settings::SetInt("b", 0);
    ASSERT_TRUE(Settings::Save());
    std::mt19937 random(12345);
    for (int round = 1; round <= 300; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = round * 100000;; ++i) {
                Settings::SetInt("a", i);
                Settings::SetInt("b", i);
                Settings::SetInt("padding" + std::to_string(i % 50), i);
                Settings::Save();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        LogCapture log;
        Settings::Open(dir.str());
        ASSERT_TRUE(log.lines().empty()) << "round " << round << ": " << log.lines()[0].text;
        ASSERT_EQ(Settings::GetInt("a", -1), Settings::GetInt("b", -2)) << "round " << round;
    }
}

}  // namespace
