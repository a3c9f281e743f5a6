#pragma once
// TextRun: a stretch of text drawn in one style.
#include <string>

#include "engine/math/Math.h"

namespace engine {

struct TextRun {
    std::string text;
    Color color{1.0f};
    bool bold = false;
    bool underline = false;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

}  // namespace engine
