#include "game/flow/ServiceLocator.h"

#include <unordered_map>

#include "engine/core/Ref.h"

namespace game {
namespace {

// Entries are Refs: a service destroyed without unregistering reads as absent instead of
// leaving a dangling pointer behind.
std::unordered_map<std::type_index, engine::Ref<engine::Component>>& Services() {
    static std::unordered_map<std::type_index, engine::Ref<engine::Component>> services;
    return services;
}

}  // namespace

void ServiceLocator::Add(std::type_index type, const std::string& name,
                         engine::Component* service) {
    auto& services = Services();
    const auto found = services.find(type);
    // An entry whose service has been destroyed (one that never unregisters) holds nothing.
    if (found != services.end() && found->second) {
        throw DuplicateServiceError("Service of type " + name + " is already registered.");
    }
    services.insert_or_assign(type, engine::Ref<engine::Component>(service));
}

engine::Component* ServiceLocator::Find(std::type_index type) {
    const auto& services = Services();
    const auto found = services.find(type);
    return found == services.end() ? nullptr : found->second.Get();
}

void ServiceLocator::Remove(std::type_index type) { Services().erase(type); }

void ServiceLocator::Clear() { Services().clear(); }

}  // namespace game
