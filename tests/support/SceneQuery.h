#pragma once
// SceneQuery: finding what a test needs in a scene built from content: a registered service,
// every component of a class.
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "game/flow/ServiceLocator.h"

namespace test {

// The service registered under T; throws when there is none.
template <typename T>
T& Service() {
    T* found = nullptr;
    game::ServiceLocator::TryGet(found);
    if (!found) throw std::runtime_error("no service " + engine::TypeName<T>());
    return *found;
}

// Every active component of class T, roots in order, each tree depth first.
template <typename T>
std::vector<T*> All(const engine::Scene& scene) {
    std::vector<T*> found;
    for (engine::Transform* root : scene.roots()) {
        for (T* each : root->gameObject().GetComponentsInChildren<T>()) found.push_back(each);
    }
    return found;
}

}  // namespace test
