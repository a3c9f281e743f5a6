#pragma once
// ChildProcess: a program started with posix_spawn that is ended and reaped when the object
// goes, so no test leaves a process behind, whichever way it ends.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace test {

class ChildProcess {
public:
    // The environment's variables, with `overrides` put over them.
    using Environment = std::map<std::string, std::string>;

    // Starts `program` (searched on PATH when it has no slash) with `args`. When `output` is
    // given, the child's descriptor `output->first` writes into the pipe whose read end is
    // returned in `output->second`; a non-empty `errorFile` takes its standard error.
    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const Environment& overrides = {}, std::optional<std::pair<int, int*>> output = {},
                 const std::string& errorFile = "") {
        std::vector<std::string> argStrings{program};
        argStrings.insert(argStrings.end(), args.begin(), args.end());
        std::vector<std::string> envStrings = Merged(overrides);

        int pipeEnds[2] = {-1, -1};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (output) {
            if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for " + program);
            posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], output->first);
        }
        if (!errorFile.empty()) {
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0644);
        }
        const int status = posix_spawnp(&pid_, program.c_str(), &actions, nullptr,
                                        Pointers(argStrings).data(), Pointers(envStrings).data());
        posix_spawn_file_actions_destroy(&actions);
        if (output) {
            close(pipeEnds[1]);
            *output->second = pipeEnds[0];
        }
        if (status != 0) {
            if (output) close(pipeEnds[0]);
            pid_ = -1;
            throw std::runtime_error("cannot start " + program);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { End(); }

    pid_t pid() const { return pid_; }

    // True while the child has not exited; reaps it once it has.
    bool Running() {
        if (pid_ < 0) return false;
        int status = 0;
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == 0) return true;
        exitStatus_ = done == pid_ ? status : -1;
        pid_ = -1;
        return false;
    }

    // Waits for the child to exit, ending it after `bound`; its wait status, or -1.
    int Wait(std::chrono::milliseconds bound) {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        while (Running()) {
            if (std::chrono::steady_clock::now() > deadline) {
                End();
                return -1;
            }
            usleep(2000);
        }
        return exitStatus_;
    }

    // Asks the child to end (SIGTERM, so a server can take down its sockets and lock files)
    // and kills it if it has not within a second.
    void End() {
        if (pid_ < 0) return;
        kill(pid_, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (Running()) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
                pid_ = -1;
                return;
            }
            usleep(2000);
        }
    }

    // Runs `program` to its end and returns what it wrote on its standard output; empty when
    // it failed or outlived `bound`.
    static std::optional<std::string> Output(const std::string& program,
                                             const std::vector<std::string>& args,
                                             const Environment& overrides,
                                             std::chrono::milliseconds bound) {
        int readEnd = -1;
        ChildProcess child(program, args, overrides, std::pair{STDOUT_FILENO, &readEnd});
        const std::string text = ReadAll(readEnd, bound);
        close(readEnd);
        const int status = child.Wait(bound);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
        return text;
    }

    // Reads `fd` until it closes, `bound` runs out or (when given) `until` has come.
    static std::string ReadAll(int fd, std::chrono::milliseconds bound, char until = '\0') {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        std::string text;
        char buffer[512];
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            pollfd ready{fd, POLLIN, 0};
            if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n <= 0) break;
            text.append(buffer, static_cast<size_t>(n));
            if (until != '\0' && text.find(until) != std::string::npos) break;
        }
        return text;
    }

private:
    static std::vector<std::string> Merged(const Environment& overrides) {
        Environment all;
        for (char** entry = environ; *entry; ++entry) {
            const std::string line = *entry;
            const size_t equals = line.find('=');
            if (equals != std::string::npos) all[line.substr(0, equals)] = line.substr(equals + 1);
        }
        for (const auto& [name, value] : overrides) all[name] = value;
        std::vector<std::string> lines;
        for (const auto& [name, value] : all) lines.push_back(name + "=" + value);
        return lines;
    }

    static std::vector<char*> Pointers(std::vector<std::string>& strings) {
        std::vector<char*> pointers;
        for (std::string& s : strings) pointers.push_back(s.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    pid_t pid_ = -1;
    int exitStatus_ = -1;
};

}  // namespace test
