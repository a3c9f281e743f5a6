#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

bool showLevels = false;

void WriteToStandardError(LogLevel level, std::string_view message) {
    static constexpr const char* prefixes[] = {"I ", "W ", "E "};
    const char* prefix = showLevels ? prefixes[static_cast<int>(level)] : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = WriteToStandardError;
    return sink;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) { CurrentSink()(level, message); }

void Log::SetShowLevels(bool show) { showLevels = show; }

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = sink ? std::move(sink) : Sink(WriteToStandardError);
    return previous;
}

}  // namespace engine
