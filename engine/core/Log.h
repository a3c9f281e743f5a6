#pragma once
// Log: the platform log. Each call writes one line, exactly the message given, at one of three
// levels. Lines go to standard error unless a sink is installed (LogCapture does that for
// tests). With level prefixes on, each line starts with "I ", "W " or "E ".
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    static void SetShowLevels(bool show);
    // Replaces the current sink and returns it, so a scoped caller can put it back.
    static Sink SetSink(Sink sink);
};

}  // namespace engine
