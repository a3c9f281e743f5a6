#pragma once
// LogCapture: while alive, collects every log line instead of printing it, so tests can read
// what was logged. Restores the previous sink when it goes out of scope.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    // True when some line at `level` is exactly `text`.
    bool Contains(std::string_view text, LogLevel level) const;
    // True when some line, at any level, contains `fragment`.
    bool ContainsFragment(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    Log::Sink previous_;
};

}  // namespace engine
