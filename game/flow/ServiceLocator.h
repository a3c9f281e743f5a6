#pragma once
// ServiceLocator: the one place through which the scene's components find each other.
//
// Every service registers itself under its own class in its creation step and takes itself
// out when destroyed; users look services up in their first frame and keep the pointer.
// An object is found only under the exact class it was registered as, never a base class.
// Registering a class twice throws DuplicateServiceError, which ends the registering
// component's creation step (the engine logs the message as an error); the earlier entry
// stays. Main thread only.
#include <stdexcept>
#include <string>
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/TypeName.h"

namespace game {

class DuplicateServiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ServiceLocator {
public:
    template <typename T>
    static void Register(T* service) {
        static_assert(std::is_base_of_v<engine::Component, T>, "services are components");
        Add(typeid(T), engine::TypeName<T>(), service);
    }

    // True and the service when one is registered under T; false and nullptr otherwise.
    template <typename T>
    static bool TryGet(T*& service) {
        service = static_cast<T*>(Find(typeid(T)));
        return service != nullptr;
    }

    template <typename T>
    static void Unregister() {
        Remove(typeid(T));
    }

    static void Clear();

private:
    static void Add(std::type_index type, const std::string& name, engine::Component* service);
    static engine::Component* Find(std::type_index type);
    static void Remove(std::type_index type);
};

}  // namespace game
