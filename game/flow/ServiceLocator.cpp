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
    if (services.contains(type)) {
        throw DuplicateServiceError("Service of type " + name + " is already registered.");
    }
    services.emplace(type, service);
}

engine::Component* ServiceLocator::Find(std::type_index type) {
    const auto& services = Services();
    const auto found = services.find(type);
    return found == services.end() ? nullptr : found->second.Get();
}

void ServiceLocator::Remove(std::type_index type) { Services().erase(type); }

void ServiceLocator::Clear() { Services().clear(); }

}  // namespace game
