/*
 * Strips markup from each message and passes it to one process-wide sink, which is standard error
 * until SetSink replaces it; the level filter and prefixes belong to the standard error writer
 * alone.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/ui/RichText.h"

namespace engine {
namespace {

bool showLevels = false;
LogLevel minimumLevel = LogLevel::Info;

void WriteToStandardError(LogLevel level, std::string_view message) {
    if (level < minimumLevel) return;
    // Indexed by the LogLevel value, so the order here has to match the enum.
    static constexpr const char* prefixes[] = {"D ", "I ", "W ", "E "};
    const char* prefix = showLevels ? prefixes[static_cast<int>(level)] : "";
    // A string_view need not end in a null, hence the explicit length.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = WriteToStandardError;
    return sink;
}

// The text as the HUD would show it, without its tags; what is not a tag stays.
std::string WithoutMarkup(std::string_view message) {
    std::string plain;
    for (const TextRun& run : RichText::Parse(message, Color(1.0f))) plain += run.text;
    return plain;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    // Markup needs a '<', so plain messages skip the parse and the string it builds.
    if (message.find('<') == std::string_view::npos) {
        CurrentSink()(level, message);
    } else {
        CurrentSink()(level, WithoutMarkup(message));
    }
}

void Log::SetShowLevels(bool show) { showLevels = show; }

void Log::SetMinimumLevel(LogLevel level) { minimumLevel = level; }

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    // An empty sink brings standard error back, so Write has something to call.
    CurrentSink() = sink ? std::move(sink) : Sink(WriteToStandardError);
    return previous;
}

}  // namespace engine
