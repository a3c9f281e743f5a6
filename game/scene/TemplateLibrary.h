#pragma once
// TemplateLibrary: the templates the content defines, by name. The loader adds every entry of
// a file's "templates"; a field of type `const engine::Template*` names one. Templates stay
// where they are until Clear, so the pointers that objects keep stay good; clear the library
// only while no scene object built from it remains (before rebuilding the scene, say).
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Template.h"

namespace game {

class TemplateLibrary {
public:
    // The new, empty template of that name, or nullptr when the name is taken.
    engine::Template* Add(const std::string& name);
    // nullptr for an unknown name.
    const engine::Template* Find(std::string_view name) const;
    int count() const { return static_cast<int>(templates_.size()); }
    void Clear() { templates_.clear(); }

private:
    std::map<std::string, engine::Template, std::less<>> templates_;
};

}  // namespace game
