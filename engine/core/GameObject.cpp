/*
 * Hands new components to the Scene and carries active-state changes down the tree, where an
 * object is active only if its own flag and its parent's cached state both are.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component& attached = *component;
    components_.push_back(std::move(component));
    // Comes last, since Register reads gameObject_ and may run Awake, which can already look this
    // component up.
    scene_->Register(attached);
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    const bool nowActive = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    // An unchanged state ends the walk: under an inactive parent, flipping activeSelf_ alters
    // nothing below.
    if (nowActive == activeInHierarchy_) return;
    activeInHierarchy_ = nowActive;
    scene_->OnActiveChanged(*this, nowActive);
    for (Transform* child : transform_.children()) child->gameObject().RefreshActiveInHierarchy();
}

}  // namespace engine
