/*
 * Keeps templates by name in a map, whose entries do not move when others are added, so pointers
 * handed out last until Clear.
 */
#include "game/scene/TemplateLibrary.h"

namespace game {

engine::Template* TemplateLibrary::Add(const std::string& name) {
    // A taken name leaves the existing template untouched.
    const auto [entry, added] = templates_.try_emplace(name, engine::Template{name, {}});
    return added ? &entry->second : nullptr;
}

const engine::Template* TemplateLibrary::Find(std::string_view name) const {
    const auto found = templates_.find(name);
    return found == templates_.end() ? nullptr : &found->second;
}

}  // namespace game
