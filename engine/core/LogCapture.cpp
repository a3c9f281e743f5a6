/*
 * Swaps in a sink that stores a copy of each log line, markup already removed, and puts the
 * previous sink back on destruction, so nested captures must end in reverse order.
 */
#include "engine/core/LogCapture.h"

#include <algorithm>

namespace engine {

// lines_ is declared before previous_, so it exists by the time the sink is installed.
LogCapture::LogCapture()
    : previous_(Log::SetSink([this](LogLevel level, std::string_view text) {
          lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& line) { return line.level == level && line.text == text; });
}

bool LogCapture::ContainsFragment(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) {
        return line.text.find(fragment) != std::string::npos;
    });
}

}  // namespace engine
