#pragma once
// Log: the platform log. Each call writes one line at one of four levels: the message given,
// with any rich-text markup (the HUD's <color=...>, <b>, <u>) taken out, since a log reader
// sees the tags, not the colours. Lines go to standard error unless a sink is installed
// (LogCapture does that for tests); a sink gets every level, standard error only the minimum
// level and above (Info unless changed: Debug is the per-frame trace). With level prefixes on,
// each line on standard error starts with "D ", "I ", "W " or "E ".
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    static void SetShowLevels(bool show);
    // The lowest level standard error shows.
    static void SetMinimumLevel(LogLevel level);
    // Replaces the current sink and returns it, so a scoped caller can put it back.
    static Sink SetSink(Sink sink);
};

}  // namespace engine
