/*
 * Runs a build's deferred steps, finds objects by path in one list of roots, and sends failures
 * through Report, where a flag set by the constructor picks exception or log line.
 */
#include "game/scene/BuildContext.h"

#include "engine/core/Log.h"
#include "game/scene/ContentError.h"

namespace game {

BuildContext::BuildContext(std::string file, const engine::Scene& scene,
                           const engine::BindingTable& bindings)
    : file_(std::move(file)), roots_(&scene.roots()), throwErrors_(true), bindings_(&bindings) {}

BuildContext::BuildContext(std::string file, engine::GameObject& cloneRoot,
                           const engine::BindingTable& bindings)
    : file_(std::move(file)),
      cloneRoot_{&cloneRoot.transform()},
      roots_(&cloneRoot_),
      throwErrors_(false),
      bindings_(&bindings) {}

void BuildContext::Finish() {
    // A deferred step may defer another (a binding inside a clone, say), so walk by index.
    for (size_t i = 0; i < deferred_.size(); ++i) {
        // Moved out before the call, because a step that defers another can make the vector
        // reallocate while it runs.
        Step step = std::move(deferred_[i]);
        step(*this);
    }
    deferred_.clear();
}

engine::GameObject* BuildContext::FindObject(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (engine::Transform* root : *roots_) {
        if (root->gameObject().name != rootName) continue;
        if (slash == std::string_view::npos) return &root->gameObject();
        engine::Transform* found = root->Find(path.substr(slash + 1));
        // The first root of that name decides; a second one with the same name is not searched.
        return found ? &found->gameObject() : nullptr;
    }
    return nullptr;
}

void BuildContext::Report(const std::string& line) {
    if (throwErrors_) throw ContentError(line);
    engine::Log::Error(line);
}

}  // namespace game
