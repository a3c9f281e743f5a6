#pragma once
// ContentError: the content cannot be loaded. Its message is one line naming the file and the
// object, component or field at fault; the program prints it and exits with status 2.
#include <stdexcept>

namespace game {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game
