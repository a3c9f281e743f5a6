#pragma once
// ServiceLookup: the two halves of how a component uses a service of the registry.
//
// LookUp(field) in the first frame finds the service registered under T, or logs
// "Cant get the T, please register it first" and leaves the field empty. Present(field, user)
// before a call through that field: a service that was never found is logged as an error
// naming the user and the service, so the caller can skip the call instead of crashing.
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "game/flow/ServiceLocator.h"

namespace game {

template <typename T>
void LookUp(T*& service) {
    if (!ServiceLocator::TryGet(service)) {
        engine::Log::Info("Cant get the " + engine::TypeName<T>() + ", please register it first");
    }
}

template <typename T>
bool Present(T* service, std::string_view user) {
    if (!service) {
        engine::Log::Error(std::string(user) + " has no " + engine::TypeName<T>() + " to call");
    }
    return service != nullptr;
}

}  // namespace game
