// The program killed outright (as a phone kills an app) at a hundred random moments of an
// autoplayed day, each time started again on the same data folder: the store always loads,
// the day count never goes back and never skips, what was bought stays bought, the day's kept
// plan never changes within the day, its finished count never goes back, and the coins rise
// only by what finished activities and days pay.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/LogCapture.h"
#include "engine/core/Settings.h"
#include "game/flow/StoredKeys.h"
#include "support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int ActivityPay = 50;
constexpr int DayPay = 100;
constexpr int ActivitiesPerDay = 3;

// The stored history that must survive a kill.
struct History {
    int days = 0;
    std::set<std::string> owned;
    int coins = 0;
    // The kept plan's day, activities and rooms; its finished count apart.
    std::map<std::string, int> plan;
    int finished = 0;

    bool PlanIsForToday() const {
        const auto day = plan.find(std::string(game::StoredKeys::PLAN_DAY_KEY));
        return day != plan.end() && day->second == days;
    }
    // What the stored day has finished; a plan left from the day before counts none.
    int FinishedToday() const { return PlanIsForToday() ? finished : 0; }
};

// The most the coins may rise from `before` to `after`: what the activities finished meanwhile
// and the days ended meanwhile pay (the shop only takes coins).
int EarnedBetween(const History& before, const History& after) {
    if (after.days == before.days) {
        return ActivityPay * (after.FinishedToday() - before.FinishedToday());
    }
    return ActivityPay * (ActivitiesPerDay - before.FinishedToday()) + DayPay +
           ActivityPay * after.FinishedToday();
}

class CrashSafetyTest : public ::testing::Test {
protected:
    // Starts the program autoplaying one day on the folder, its log going to `log`.
    pid_t Start(uint32_t seed) { return Start(seed, log); }

    pid_t Start(uint32_t seed, const std::string& logFile) {
        const std::string program = QM_PROGRAM;
        const std::string seedText = std::to_string(seed);
        const std::string folderText = folder.path().string();
        std::vector<std::string> arguments{program,  "--headless",  "--autoplay", "--days", "1",
                                           "--seed", seedText,      "--data-dir", folderText,
                                           "--log-levels"};
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 2, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        const int failed = posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (failed) ADD_FAILURE() << "could not start " << program;
        return pid;
    }

    static int Wait(pid_t pid) {
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    }

    // The store as the game's own settings read it, with no complaint about the file.
    History Read() const {
        engine::LogCapture complaints;
        engine::Settings::Open(folder.path().string());
        History history;
        history.days = engine::Settings::GetInt(game::StoredKeys::TotalDaysKey, 0);
        engine::Settings::Close();
        for (const auto& line : complaints.lines()) ADD_FAILURE() << "the store: " << line.text;

        std::ifstream file(folder.path() / "settings.json");
        const auto stored = nlohmann::json::parse(file, nullptr, false);
        EXPECT_TRUE(stored.is_object()) << "settings.json is not a whole object";
        if (!stored.is_object()) return history;
        for (const auto& [key, value] : stored.items()) {
            if (key.find("_Bought_") != std::string::npos && value == 1) history.owned.insert(key);
            if (key.starts_with("DayPlan_")) history.plan[key] = value.get<int>();
        }
        history.coins = stored.value(std::string(game::StoredKeys::COIN_KEY), 0);
        const std::string finishedKey(game::StoredKeys::PLAN_FINISHED_KEY);
        history.finished = history.plan.contains(finishedKey) ? history.plan[finishedKey] : 0;
        history.plan.erase(finishedKey);
        return history;
    }

    std::string ErrorLines() const {
        std::ifstream file(log);
        std::string line, errors;
        while (std::getline(file, line)) {
            if (line.rfind("E ", 0) == 0) errors += line + "\n";
        }
        return errors;
    }

    test::TempDir folder;
    test::TempDir logs;
    std::string log = (logs.path() / "quillmoor.log").string();
};

TEST_F(CrashSafetyTest, KilledAtAHundredRandomMomentsTheStoreLoadsAndItsHistoryHolds) {
    // Coins to spend, so the bot's shop visits buy things that must then stay bought.
    std::ofstream(folder.path() / "settings.json") << R"({"Player_Coins": 100000})";

    // A whole day first: it ends by itself, counted, and shows how long a day runs here.
    const auto began = Clock::now();
    const int status = Wait(Start(1));
    const auto day = Clock::now() - began;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ErrorLines();
    EXPECT_EQ(ErrorLines(), "");
    History before = Read();
    ASSERT_EQ(before.days, 1);
    ASSERT_FALSE(before.plan.empty()) << "no plan was kept";

    std::mt19937 dice(2026);
    std::uniform_int_distribution<int64_t> moment(
        0, std::chrono::duration_cast<std::chrono::milliseconds>(day).count());
    int completed = 0;
    for (int kill = 0; kill < 100; ++kill) {
        SCOPED_TRACE(kill);
        const pid_t pid = Start(2 + kill);
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(dice)));
        ::kill(pid, SIGKILL);
        const int ended = Wait(pid);
        completed += WIFEXITED(ended);

        const History after = Read();
        EXPECT_GE(after.days, before.days) << "the day count went back";
        EXPECT_LE(after.days, before.days + 1) << "the day count skipped";
        for (const std::string& item : before.owned) {
            EXPECT_TRUE(after.owned.contains(item)) << item << " is no longer owned";
        }
        if (after.days == before.days && before.PlanIsForToday()) {
            EXPECT_EQ(after.plan, before.plan) << "the day's plan changed within the day";
            EXPECT_GE(after.finished, before.finished) << "the finished count went back";
        }
        EXPECT_LE(after.coins, before.coins + EarnedBetween(before, after))
            << "coins rose without an activity's or a day's end";
        before = after;
    }
    // Most kills land mid-day; some runs may finish their day first.
    EXPECT_LT(completed, 100);
    RecordProperty("days", before.days);
    RecordProperty("owned", static_cast<int>(before.owned.size()));
}

// Two games on one data folder would each save over the other's days: the second is refused
// at once, in one line, and the first plays its day to the end with nothing lost.
TEST_F(CrashSafetyTest, ASecondInstanceOnTheSameFolderIsRefusedAndNothingIsLost) {
    std::ofstream(folder.path() / "settings.json") << R"({"Player_Coins": 100000, "TotalDays": 5})";
    const pid_t first = Start(1);
    // The first holds the folder once it has logged anything: the lock comes before the store.
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (std::ifstream(log).peek() == std::char_traits<char>::eof() && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    const std::string secondLog = (logs.path() / "second.log").string();
    const int second = Wait(Start(2, secondLog));
    ASSERT_EQ(waitpid(first, nullptr, WNOHANG), 0) << "the first ended before the second began";
    EXPECT_TRUE(WIFEXITED(second) && WEXITSTATUS(second) == 2);
    std::ifstream refusal(secondLog);
    std::string line, extra;
    std::getline(refusal, line);
    EXPECT_NE(line.find("in use by another quillmoor"), std::string::npos) << line;
    EXPECT_FALSE(std::getline(refusal, extra)) << extra;

    const int status = Wait(first);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ErrorLines();
    EXPECT_EQ(Read().days, 6);
}

}  // namespace
