#pragma once
// BuildContext: one build of content objects, a file's or a template clone's. Values are set
// as each object is made; what needs other objects (references, control bindings) is deferred
// and done by Finish, once every object of the build exists, so a reference may name an object
// defined later.
//
// An object path names a root by its first segment and walks one child per further segment
// ("School/Corridor/Door1"). A file's build sees every root of the scene; a clone's build sees
// only the clone (whose root carries the template's name). A file's build throws ContentError
// for what it cannot resolve; a clone's logs the same line as an error and leaves the field
// empty, since a clone is made while the game runs.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/ui/BindingTable.h"

namespace game {

class BuildContext {
public:
    using Step = std::function<void(BuildContext&)>;

    // A file's build: every root of the scene, errors thrown.
    BuildContext(std::string file, const engine::Scene& scene,
                 const engine::BindingTable& bindings);
    // A clone's build: the clone alone, errors logged.
    BuildContext(std::string file, engine::GameObject& cloneRoot,
                 const engine::BindingTable& bindings);
    BuildContext(const BuildContext&) = delete;
    BuildContext& operator=(const BuildContext&) = delete;

    const std::string& file() const { return file_; }
    const engine::BindingTable& bindings() const { return *bindings_; }

    void Defer(Step step) { deferred_.push_back(std::move(step)); }
    // Runs the deferred steps in the order they were deferred.
    void Finish();

    // The object at `path`, or nullptr.
    engine::GameObject* FindObject(std::string_view path) const;
    // The object at `path` as a T (the object, its Transform, or its component of class T);
    // `where` names the field for the message when there is none.
    template <typename T>
    T* Resolve(std::string_view path, const std::string& where) {
        engine::GameObject* object = FindObject(path);
        if (!object) {
            Fail(where, "no object \"" + std::string(path) + "\"");
            return nullptr;
        }
        T* found = nullptr;
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            found = object;
        } else if constexpr (std::is_same_v<T, engine::Transform>) {
            found = &object->transform();
        } else {
            found = object->GetComponent<T>();
        }
        if (!found) {
            Fail(where, "object \"" + std::string(path) + "\" has no " + engine::TypeName<T>());
        }
        return found;
    }
    // Throws ContentError("<where>: <problem>") or logs it, as the build was told.
    void Fail(const std::string& where, const std::string& problem) {
        Report(where + ": " + problem);
    }
    // The same for a whole line.
    void Report(const std::string& line);

private:
    std::string file_;
    std::vector<engine::Transform*> cloneRoot_;
    // The scene's roots or cloneRoot_.
    const std::vector<engine::Transform*>* roots_;
    bool throwErrors_;
    const engine::BindingTable* bindings_;
    std::vector<Step> deferred_;
};

}  // namespace game
