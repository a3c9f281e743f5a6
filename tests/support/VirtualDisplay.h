#pragma once
// VirtualDisplay: an X server of the test's own (Xvfb on the first free display number), so
// no other test's window can cover the one under test or catch its pointer events.
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>

#include "support/ChildProcess.h"

namespace test {

class VirtualDisplay {
public:
    // Starts the server with one screen of `width` x `height`; name() is empty when it did
    // not come up.
    VirtualDisplay(int width, int height) {
        constexpr int NumberFd = 9;  // where the server writes its display number when ready
        int readEnd = -1;
        try {
            server_ = std::make_unique<ChildProcess>(
                "Xvfb",
                std::vector<std::string>{"-displayfd", std::to_string(NumberFd), "-screen", "0",
                                         std::to_string(width) + "x" + std::to_string(height) + "x24",
                                         "-nolisten", "tcp"},
                ChildProcess::Environment{}, std::pair{NumberFd, &readEnd});
        } catch (const std::exception&) {
            return;
        }
        const std::string number = FirstLine(readEnd);
        close(readEnd);
        if (!number.empty()) name_ = ":" + number;
    }

    // ":N", the value for DISPLAY.
    const std::string& name() const { return name_; }

private:
    static std::string FirstLine(int fd) {
        const std::string text = ChildProcess::ReadAll(fd, std::chrono::seconds(20), '\n');
        const size_t end = text.find('\n');
        return end == std::string::npos ? std::string() : text.substr(0, end);
    }

    std::unique_ptr<ChildProcess> server_;
    std::string name_;
};

}  // namespace test
