#pragma once
// Excerpt: a value as a log line or an error quotes it, cut to a readable length. Outside text
// (a stored string, a content value) may be megabytes long; the line keeps its start and says
// how much was left off.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

constexpr size_t ExcerptLength = 80;

// `text` itself when it is at most `most` bytes, else its first `most` bytes (never splitting
// a UTF-8 character) followed by "... (N bytes)".
std::string Excerpt(std::string_view text, size_t most = ExcerptLength);

}  // namespace engine
