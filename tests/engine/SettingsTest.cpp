/*
 * Checks the integer settings store by driving it through a real settings.json in a temporary
 * folder. Settings is reached through static calls, so the tests share one store, which the
 * fixture opens on a fresh folder before a test and closes after it. A test usually writes a file,
 * opens the store on it, changes a value and saves, then compares what the store returns, what was
 * logged and which files are left. Much of the weight is on failure: damaged, unreadable,
 * oversized or linked files, and a writer killed part way through. The tests rely on POSIX
 * processes, permissions and links.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <functional>
#include <random>
#include <sstream>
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

// The folder is a member, so it exists before SetUp opens the store on it and outlives the Close
// in TearDown. A test may call Settings::Open again without closing first, which is how it makes
// the store read a file written after SetUp.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Settings::Open(dir.str()); }
    void TearDown() override { Settings::Close(); }

    fs::path file() const { return dir.path() / "settings.json"; }
    void WriteFile(const std::string& text) const { std::ofstream(file()) << text; }
    // The parse throws when the file is missing or is not JSON, so a test that expected a save
    // fails here without a separate check.
    nlohmann::json ReadFile() const { return nlohmann::json::parse(std::ifstream(file())); }
    // Counts the direct entries of the folder whatever their kind, so a link or a subfolder counts
    // as one too.
    int CountFiles() const {
        return static_cast<int>(std::distance(fs::directory_iterator(dir.path()), {}));
    }
    // The names in the folder that start with `prefix`.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            // With a start position of 0, rfind can match only at the front of the name, which
            // makes this a "starts with" test.
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        return names;
    }

    test::TempDir dir;
};

TEST_F(SettingsTest, AbsentKeysReadAsTheirDefaultAndPresenceIsTested) {
    EXPECT_EQ(Settings::GetInt("TotalDays"), 0);
    EXPECT_EQ(Settings::GetInt("isOnMusic", 1), 1);
    EXPECT_FALSE(Settings::HasKey("ClassRoom_Tutorial_Panel"));
    // A stored 0 must stay distinct from an absent key: the read below passes 7 as its default and
    // still has to get 0.
    Settings::SetInt("ClassRoom_Tutorial_Panel", 0);
    EXPECT_TRUE(Settings::HasKey("ClassRoom_Tutorial_Panel"));
    EXPECT_EQ(Settings::GetInt("ClassRoom_Tutorial_Panel", 7), 0);
}

TEST_F(SettingsTest, ValuesSurviveAReopenThroughTheFile) {
    Settings::SetInt("Player_Coins", 250);
    Settings::SetInt("Male_Shirt_Bought_2", 1);
    // The lowest 32-bit integer is spelt as a subtraction because 2147483648 does not fit an int
    // before the minus sign is applied.
    Settings::SetInt("Negative", -2147483647 - 1);
    ASSERT_TRUE(Settings::Save());
    EXPECT_EQ(ReadFile()["Player_Coins"], 250);

    Settings::Open(dir.str());
    EXPECT_EQ(Settings::GetInt("Player_Coins"), 250);
    EXPECT_EQ(Settings::GetInt("Male_Shirt_Bought_2"), 1);
    EXPECT_EQ(Settings::GetInt("Negative"), -2147483647 - 1);
    // The count shows that reopening brings back just the three keys, with no extra entries.
    EXPECT_EQ(Settings::values().size(), 3u);
}

TEST_F(SettingsTest, AFrameThatChangedSomethingWritesAtItsEnd) {
    engine::Scene scene;
    engine::FrameLoop loop(scene);
    Settings::SetInt("TotalDays", 3);
    // SetInt changes memory only; the file appears when the frame ends.
    EXPECT_FALSE(fs::exists(file()));
    loop.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(ReadFile()["TotalDays"], 3);

    // A frame that changed nothing leaves the file alone.
    fs::remove(file());
    // Storing the 3 that is already there is not a change. With the file removed beforehand, an
    // unneeded write would show as the file coming back.
    Settings::SetInt("TotalDays", 3);
    loop.RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(SettingsTest, ADamagedFileIsKeptAsideLoggedAndTheStoreStartsFromDefaults) {
    // The samples fail in different ways: the first is cut off before its closing brace, while the
    // second is valid JSON whose root is an array instead of an object.
    const char* damaged[] = {"{\"TotalDays\": 4", "[1, 2]", "", "\x01\x02garbage"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        WriteFile(text);
        LogCapture log;
        Settings::Open(dir.str());
        EXPECT_TRUE(log.ContainsFragment("damaged"));
        EXPECT_TRUE(Settings::values().empty());
        // A damaged file is moved away, not copied, so its old name is free for the next save.
        EXPECT_FALSE(fs::exists(file()));
        // The next save writes a fresh file and the damaged one is still there.
        Settings::SetInt("TotalDays", 1);
        ASSERT_TRUE(Settings::Save());
        EXPECT_EQ(ReadFile()["TotalDays"], 1);
        fs::remove(file());
    }
    // Each round removes its fresh settings.json and leaves one file put aside. Four rounds give
    // four files only if the names put aside differ; a reused name would overwrite an earlier one.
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
    // 4294967296 is 2 to the power 32 and would become 0 if cut to 32 bits. 2147483648 is one
    // above the largest int. Both must be dropped, not wrapped.
    EXPECT_FALSE(Settings::HasKey("Huge"));
    EXPECT_FALSE(Settings::HasKey("Big"));
    EXPECT_FALSE(Settings::HasKey("Nested"));
    // Five skipped values, then the copy kept aside before a save can drop them.
    EXPECT_EQ(log.lines().size(), 6u);
}

TEST_F(SettingsTest, AValueNestedTooDeepToPrintIsSkippedLikeAnyOther) {
    // Printing this value for the log would recurse once per bracket, 200000 levels deep, and
    // could exhaust the stack. The expected message therefore names only the kind of value.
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
    // The path handed over as the folder is a regular file, so no settings.json can be created
    // under it.
    Settings::Open((dir.path() / "settings.json").string());
    Settings::SetInt("TotalDays", 1);
    EXPECT_FALSE(Settings::Save());
    // The second call shows that a failed save leaves the change pending: had the first attempt
    // marked it as written, this one would have nothing to do and could report success.
    EXPECT_FALSE(Settings::Save());
    EXPECT_EQ(Settings::GetInt("TotalDays"), 1);
    EXPECT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back().level, LogLevel::Error);
}

// A writer killed at any moment leaves a file holding either the old or the new values.
TEST_F(SettingsTest, AWriterKilledMidWriteAlwaysLeavesAWholeFile) {
    // Both keys start equal and on disk, so the check below holds even if a child is killed before
    // its first save.
    Settings::SetInt("a", 0);
    Settings::SetInt("b", 0);
    ASSERT_TRUE(Settings::Save());
    // The fixed seed repeats the same series of delays on each run, though where a kill lands
    // still depends on scheduling.
    std::mt19937 random(12345);
    for (int round = 1; round <= 300; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no exit, so the child never returns into the test framework and ends
            // only by the signal. Starting at round * 100000 gives the rounds different values:
            // round 2 counts from 200000.
            for (int i = round * 100000;; ++i) {
                Settings::SetInt("a", i);
                // No save happens between the two writes, so a file in which a and b differ can
                // only be a mixture of two saves.
                Settings::SetInt("b", i);
                // Fifty extra keys make the file longer, which gives a kill more chance to land
                // inside a write.
                Settings::SetInt("padding" + std::to_string(i % 50), i);
                Settings::Save();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        kill(child, SIGKILL);
        // Waiting makes sure the writer is gone before the parent opens the store, and leaves no
        // zombie behind after each of the 300 rounds.
        waitpid(child, nullptr, 0);

        LogCapture log;
        Settings::Open(dir.str());
        // An empty log means the file needed no repair and lost no value. The first line is read
        // only when the assertion fails, so indexing an empty list cannot happen.
        ASSERT_TRUE(log.lines().empty()) << "round " << round << ": " << log.lines()[0].text;
        // The defaults differ on purpose: if both keys were missing, -1 and -2 would still fail
        // the comparison.
        ASSERT_EQ(Settings::GetInt("a", -1), Settings::GetInt("b", -2)) << "round " << round;
    }
}

// Reads in binary so that NUL bytes and line ends compare exactly. A file that cannot be opened
// gives an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Opens the store as a user without root's right to read any file.
void OpenAsOrdinaryUser(const std::string& directory) {
    const bool root = ::geteuid() == 0;
    // On Linux, setfsuid changes the identity used for file access only. The effective user stays
    // root, which is what allows switching back below.
    if (root) ::setfsuid(65534);
    Settings::Open(directory);
    if (root) ::setfsuid(0);
}

// A settings.json that is there but cannot be read as a store: one error, the store in memory,
// and the file exactly as it was, however often the game saves.
TEST_F(SettingsTest, AFileThatIsThereButCannotBeReadIsNeverWrittenOver) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        // The cases that name no opener get this plain one; only the permission case replaces it,
        // since root could read the file regardless of its mode.
        std::function<void(const std::string&)> open = [](const std::string& d) {
            Settings::Open(d);
        };
    };
    // Each entry puts something different at settings.json. Reading /proc/self/mem from its start
    // fails although opening it works. A FIFO without a writer would block an ordinary open for
    // reading. The last link is relative, so it points into a folder "missing" beside it that does
    // not exist.
    const Case cases[] = {
        {"no permission to read",
         [](const fs::path& file) {
             std::ofstream(file) << R"({"TotalDays": 40, "Player_Coins": 99999})";
             fs::permissions(file, fs::perms::none);
         },
         OpenAsOrdinaryUser},
        {"an I/O error", [](const fs::path& file) { fs::create_symlink("/proc/self/mem", file); }},
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
        {"a link to nowhere",
         [](const fs::path& file) { fs::create_symlink("missing/settings.json", file); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is opened to everyone so that the unprivileged user can reach and write it.
        // What stops the store is then the file and not its folder.
        fs::permissions(dir.path(), fs::perms::all);
        c.make(file());
        // symlink_status looks at the link itself, so a link replaced by a regular file is
        // noticed, and a dangling link still has a type to compare.
        const auto before = fs::symlink_status(file()).type();
        LogCapture log;
        c.open(dir.str());
        const auto errors = std::count_if(log.lines().begin(), log.lines().end(),
                                          [](const auto& line) { return line.level == LogLevel::Error; });
        EXPECT_EQ(errors, 1);
        EXPECT_TRUE(log.ContainsFragment("left as it is"));
        Settings::SetInt("TotalDays", 1);
        EXPECT_FALSE(Settings::Save());
        // The end of a frame is the other point at which a pending change is written, so it must
        // leave the file alone as well.
        Settings::EndFrame();
        EXPECT_EQ(Settings::GetInt("TotalDays"), 1);
        EXPECT_EQ(fs::symlink_status(file()).type(), before);
        // One entry means that neither a temporary nor a copy put aside was left in the folder.
        EXPECT_EQ(CountFiles(), 1);
        fs::remove(file());
    }
}

TEST_F(SettingsTest, AnUnreadableStoreKeepsItsBytes) {
    const std::string stored = R"({"TotalDays": 40, "Player_Coins": 99999, "Male_Hat_Bought_1": 1})";
    std::ofstream(file()) << stored;
    // Replacing a file by rename needs write permission on the folder, not on the file. With the
    // folder open to all, only the store's own refusal protects the bytes.
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(file(), fs::perms::none);
    OpenAsOrdinaryUser(dir.str());
    Settings::SetInt("TotalDays", 1);
    Settings::Save();
    // Gives the owner read access again so that the comparison can read the file.
    fs::permissions(file(), fs::perms::owner_read);
    EXPECT_EQ(ReadBytes(file()), stored);
}

// Loading that drops anything keeps the original aside, and the file itself stays in place
// until a save replaces it.
TEST_F(SettingsTest, AStorePartlyDroppedOnLoadingKeepsACopyOfTheOriginal) {
    // The second sample is a whole object, a NUL byte and another object. The NUL is added as a
    // char because a literal converted to a string would end there. The first object loads, giving
    // TotalDays 40, and what follows the NUL counts as dropped.
    const std::string cases[] = {
        R"({"TotalDays": 40, "Player_Coins": "99999"})",
        std::string(R"({"TotalDays": 40})") + '\0' + R"({"Player_Coins": 99999})",
    };
    for (const std::string& stored : cases) {
        SCOPED_TRACE(stored);
        std::ofstream(file(), std::ios::binary) << stored;
        LogCapture log;
        Settings::Open(dir.str());
        EXPECT_EQ(Settings::GetInt("TotalDays"), 40);
        EXPECT_TRUE(log.ContainsFragment("kept the original as"));
        const auto copies = FilesStartingWith("settings.json.damaged-");
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadBytes(dir.path() / copies[0]), stored);
        // Unlike a damaged file, which is moved away, this one is copied and stays in place until
        // the save below replaces it.
        EXPECT_EQ(ReadBytes(file()), stored);
        ASSERT_TRUE(Settings::Save());
        // Clears the copy so that the next round finds exactly one again.
        fs::remove(dir.path() / copies[0]);
    }
}

TEST_F(SettingsTest, AStoreOfMoreThanAFewMegabytesIsDamaged) {
    // Valid JSON, but no store is anywhere near this long.
    WriteFile(std::string(5 * 1024 * 1024, ' ') + R"({"TotalDays": 3})");
    // The 5 MiB of leading spaces are legal JSON whitespace, so length is the only ground for
    // calling the file damaged.
    LogCapture log;
    Settings::Open(dir.str());
    EXPECT_TRUE(log.ContainsFragment("damaged"));
    EXPECT_TRUE(Settings::values().empty());
    EXPECT_EQ(FilesStartingWith("settings.json.damaged-").size(), 1u);
}

TEST_F(SettingsTest, ALinkedStoreIsSavedToItsTargetAndStaysALink) {
    fs::create_directory(dir.path() / "real");
    const fs::path target = dir.path() / "real" / "store.json";
    std::ofstream(target) << R"({"TotalDays": 40})";
    fs::create_symlink(target, file());
    Settings::Open(dir.str());
    EXPECT_EQ(Settings::GetInt("TotalDays"), 40);
    Settings::SetInt("TotalDays", 41);
    ASSERT_TRUE(Settings::Save());
    // A save that renamed a new file onto settings.json would turn the link into a regular file
    // and leave 40 in the target.
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(nlohmann::json::parse(std::ifstream(target))["TotalDays"], 41);
}

TEST_F(SettingsTest, SavesNeverWriteThroughALinkAndLeaveNoTemporaries) {
    const fs::path victim = dir.path() / "victim.txt";
    std::ofstream(victim) << "precious";
    // A save that wrote to this fixed name would follow the link and overwrite victim.txt.
    fs::create_symlink(victim, dir.path() / "settings.json.tmp");
    // A temporary left by a writer killed before its rename; its process is gone.
    const pid_t child = fork();
    // _exit skips the exit handlers and stream buffers inherited from the test process. Once the
    // child is waited for, its number stands for a process that has ended.
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    // The process number is part of the name, for example settings.json.tmp.4321.1 for child 4321,
    // and it ties the leftover to a dead writer.
    const fs::path stale = dir.path() / ("settings.json.tmp." + std::to_string(child) + ".1");
    std::ofstream(stale) << "{}";

    Settings::Open(dir.str());
    EXPECT_FALSE(fs::exists(stale));
    Settings::SetInt("TotalDays", 2);
    ASSERT_TRUE(Settings::Save());
    ASSERT_TRUE(Settings::Save());
    EXPECT_EQ(ReadBytes(victim), "precious");
    EXPECT_EQ(ReadFile()["TotalDays"], 2);
    // The closing dot in the prefix leaves out the link made above, which is still in the folder.
    EXPECT_EQ(FilesStartingWith("settings.json.tmp.").size(), 0u);
}

// A data folder whose settings.json is just short enough to open, so the names put aside run
// past what the system takes.
TEST_F(SettingsTest, ADamagedFileInAFolderNearTheLongestPathIsReportedNotThrown) {
    fs::path folder = dir.path();
    // A Linux path may take 4096 bytes with its closing NUL. At 4071 characters, "/settings.json"
    // brings it to 4085, which fits, while "/settings.json.damaged-" brings it to 4094 and leaves
    // room for one more character.
    const size_t longest = 4096 - 25;
    while (folder.string().size() < longest) {
        // One character is set aside for the slash. The loop condition keeps the size below
        // longest, so the unsigned subtraction cannot wrap.
        const size_t room = longest - folder.string().size() - 1;
        // 200 stays under the usual limit of 255 for one name, and the minimum of 1 makes each
        // pass lengthen the path. At size 3970 the room is 100, and a slash plus 100 letters
        // reaches exactly 4071.
        folder /= std::string(std::clamp<size_t>(room, 1, 200), 'd');
        fs::create_directory(folder);
    }
    std::ofstream(folder / "settings.json") << "{broken";
    LogCapture log;
    EXPECT_NO_THROW(Settings::Open(folder.string()));
    EXPECT_TRUE(log.ContainsFragment("damaged"));
    Settings::SetInt("TotalDays", 1);
    EXPECT_FALSE(Settings::Save());
    // As the damaged file could not be put aside, it must not be replaced either.
    EXPECT_EQ(ReadBytes(folder / "settings.json"), "{broken");
}

TEST_F(SettingsTest, AHugeStoredValueIsQuotedShortInTheLog) {
    WriteFile(R"({"TotalDays": 2, "Note": ")" + std::string(1 << 20, 'x') + R"("})");
    LogCapture log;
    Settings::Open(dir.str());
    ASSERT_FALSE(log.lines().empty());
    // The value is about a million characters long, so the limit of 400 shows that it is cut
    // before logging. The failure message is cut as well.
    for (const auto& line : log.lines()) EXPECT_LT(line.text.size(), 400u) << line.text.substr(0, 200);
}

}  // namespace
