#pragma once
// BindingError: a control's binding in the content names something the binding table does not
// have. Its message is one line naming the file and the object.
#include <stdexcept>

namespace engine {

class BindingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
