#pragma once
// TypeName<T>(): a class's own name as written in its declaration ("GameManager"), without
// namespaces or compiler mangling, for messages that name a class.
#include <string>
#include <typeinfo>

namespace engine {

std::string TypeName(const std::type_info& type);

template <typename T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace engine
