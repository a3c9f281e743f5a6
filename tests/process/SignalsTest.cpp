// The program's own ending under signals: a closed log pipe is not fatal, and an interrupt
// at any moment, loading included, ends the run cleanly with the store saved.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDir.h"

namespace {

// Starts the headless program on `folder` with its standard error on `errorFd`.
pid_t StartHeadless(const std::string& folder, int errorFd, const std::vector<std::string>& extra) {
    const std::string program = QM_PROGRAM;
    std::vector<std::string> arguments{program, "--headless", "--data-dir", folder};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, errorFd, 2);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ) != 0) {
        ADD_FAILURE() << "could not start " << program;
    }
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

int WaitFor(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

TEST(SignalsTest, AClosedLogPipeDoesNotEndTheRun) {
    test::TempDir folder;
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ::close(pipeEnds[0]);  // like `quillmoor 2>&1 | head -1` once head has gone
    const int status = WaitFor(StartHeadless(folder.str(), pipeEnds[1], {"--frames", "30"}));
    ::close(pipeEnds[1]);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// True once `pid` holds a lock (the data folder's): its handlers are in place by then and the
// school has yet to load. Read from /proc/locks, so the test never touches the lock itself.
bool HoldsALock(pid_t pid) {
    std::ifstream locks("/proc/locks");
    // Appended piece by piece: GCC 12 warns falsely on " " + std::string.
    std::string owner(1, ' ');
    owner += std::to_string(pid);
    owner += ' ';
    for (std::string line; std::getline(locks, line);) {
        if (line.find("FLOCK") != std::string::npos && line.find(owner) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Moments counted from the lock: the early ones land while the school is still loading.
TEST(SignalsTest, AnInterruptAtAnyMomentEndsTheRunCleanly) {
    for (const int signal : {SIGTERM, SIGINT}) {
        for (const int milliseconds : {0, 50, 150, 1500}) {
            SCOPED_TRACE(std::to_string(signal) + " after " + std::to_string(milliseconds) + " ms");
            test::TempDir folder;
            const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
            const pid_t pid = StartHeadless(folder.str(), devNull, {});
            ::close(devNull);
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!HoldsALock(pid) && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
            ::kill(pid, signal);
            const int status = WaitFor(pid);
            EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
            EXPECT_EQ(WEXITSTATUS(status), 0);
            EXPECT_TRUE(std::filesystem::exists(folder.path() / "settings.json"));
        }
    }
}

}  // namespace
