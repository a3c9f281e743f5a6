#pragma once
// ContentError: the content cannot be loaded. Its message is one line naming the file and the
// object, component or field at fault; the program prints it and exits with status 2. A line
// is kept readable however long the content's names and values run.
#include <stdexcept>
#include <string>

#include "engine/core/Excerpt.h"

namespace game {

class ContentError : public std::runtime_error {
public:
    static constexpr size_t MaxLine = 600;
    explicit ContentError(const std::string& line)
        : std::runtime_error(engine::Excerpt(line, MaxLine)) {}
};

}  // namespace game
