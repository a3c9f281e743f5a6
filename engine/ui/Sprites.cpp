/*
 * Keeps one process-wide map from name to shared texture: Add fills it and Find lends out plain
 * pointers without sharing ownership.
 */
#include "engine/ui/Sprites.h"

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

struct Library {
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> sprites;
    std::set<std::string, std::less<>> reportedMissing;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

}  // namespace

// Adding a name again replaces its texture; a pointer found earlier then lasts only while
// something else shares the old one.
void Sprites::Add(std::string name, std::shared_ptr<Texture2D> texture) {
    TheLibrary().sprites[std::move(name)] = std::move(texture);
}

const Texture2D* Sprites::Find(std::string_view name) {
    Library& library = TheLibrary();
    const auto found = library.sprites.find(name);
    if (found != library.sprites.end()) return found->second.get();
    // The insertion succeeds only the first time, so a missing name is logged once until Reset; an
    // empty name is never logged.
    if (!name.empty() && library.reportedMissing.emplace(name).second) {
        Log::Warning("No sprite named \"" + std::string(name) + "\"; drawing a plain rectangle");
    }
    return nullptr;
}

void Sprites::Reset() { TheLibrary() = Library{}; }

}  // namespace engine
