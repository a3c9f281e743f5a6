/*
 * Looks up component classes by name and fills one shared registry on first use. The binding
 * table's resolver reads the same map, so it also finds classes added after construction.
 */
#include "game/scene/ComponentTypes.h"

#include "game/scene/EngineComponents.h"
#include "game/scene/GameComponents.h"

namespace game {

ComponentTypes::ComponentTypes() { bindings_.SetResolver(ServiceResolver()); }

const ComponentTypes::Entry* ComponentTypes::Find(std::string_view name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : &found->second;
}

std::string ComponentTypes::Names() const {
    std::string names;
    for (const auto& [name, entry] : entries_) names += (names.empty() ? "" : ", ") + name;
    return names;
}

engine::BindingTable::Resolver ComponentTypes::ServiceResolver() const {
    // Captures `this`, so the registry must outlive the resolver.
    return [this](std::string_view className) -> engine::Component* {
        const Entry* entry = Find(className);
        return entry ? entry->findService() : nullptr;
    };
}

const ComponentTypes& ComponentTypes::Standard() {
    static ComponentTypes standard;
    // A function's static is initialised once, with concurrent callers waiting, so they get a
    // filled registry. The AddTo calls must not call Standard() themselves, since re-entering this
    // initialisation is undefined.
    static const bool filled = [] {
        EngineComponents::AddTo(standard);
        GameComponents::AddTo(standard);
        return true;
    }();
    (void)filled;
    return standard;
}

}  // namespace game
