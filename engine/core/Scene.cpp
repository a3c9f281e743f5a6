/*
 * Owns the game objects and runs their components' hooks. A component passes from Register to
 * Wake, either at once or when the surrounding BuildBatch ends, then gets Start from StartPending
 * and only after that Update and LateUpdate. Destroy merely queues; FlushDestroyed runs the
 * teardown hooks and frees the memory, so pointers to a destroyed object stay valid until then.
 * StartPending has to come before Update for new components to take part in the same frame.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace engine {

Scene::Scene() = default;

Scene::~Scene() { DestroyAll(); }

// Hooks are called through here: an exception is logged and goes no further, so one failing
// component doesn't stop the loop over the others.
void Scene::Invoke(Component& component, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (const std::exception& e) {
        Log::Error(e.what());
    } catch (...) {
        Log::Error("A component hook ended with an unknown exception");
    }
}

// ---- objects ----

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    roots_.push_back(&object.transform_);
    if (parent) object.transform_.SetParent(parent, false);
    return object;
}

GameObject& Scene::Instantiate(const Template& source, Transform* parent) {
    GameObject* root = nullptr;
    BuildBatch([&] {
        root = &CreateObject(source.name, parent);
        if (source.build) source.build(*root);
    });
    return *root;
}

GameObject& Scene::Instantiate(const Template& source, const Vec3& position, const Quat& rotation,
                               Transform* parent) {
    GameObject* root = nullptr;
    BuildBatch([&] {
        root = &CreateObject(source.name, parent);
        if (source.build) source.build(*root);
        // Placed inside the batch, so Awake and OnEnable already see the final position.
        root->transform_.SetPositionAndRotation(position, rotation);
    });
    return *root;
}

void Scene::Destroy(GameObject& object) {
    // A repeated Destroy is ignored, and the object can still be found and updated until
    // FlushDestroyed.
    if (object.destroyQueued_) return;
    object.destroyQueued_ = true;
    destroyQueue_.push_back(&object);
}

void Scene::Destroy(Component& component) {
    if (component.destroyQueued_) return;
    component.destroyQueued_ = true;
    componentDestroyQueue_.push_back(&component);
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& object : objects_) {
        if (object->activeInHierarchy_ && object->name == name) return object.get();
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& object : objects_) {
        if (object->activeInHierarchy_ && object->tag == tag) return object.get();
    }
    return nullptr;
}

// ---- loading ----

void Scene::Load(Builder builder) {
    DestroyAll();
    builder_ = std::move(builder);
    if (builder_) BuildBatch([&] { builder_(*this); });
}

void Scene::RequestLoad(Builder builder) {
    pendingLoad_ = std::move(builder);
    loadPending_ = true;
}

void Scene::ApplyPendingLoad() {
    if (!loadPending_) return;
    // Cleared before Load, so a RequestLoad made while the new scene is built is kept for the next
    // call.
    loadPending_ = false;
    Load(std::move(pendingLoad_));
}

void Scene::DestroyAll() {
    // OnDestroy may create objects; a few rounds take those too.
    for (int round = 0; round < 8 && !objects_.empty(); ++round) {
        for (Transform* root : std::vector<Transform*>(roots_)) Destroy(root->gameObject());
        FlushDestroyed();
    }
}

// ---- lifecycle ----

void Scene::BuildBatch(const std::function<void()>& build) {
    // Batches nest as a stack. An Instantiate inside a Load builder wakes its own components
    // before it returns, while the rest of the scene is still being built.
    heldBack_.emplace_back();
    build();
    std::vector<Component*> made = std::move(heldBack_.back());
    // Popped before waking, so a component added by an Awake goes to the outer batch, or wakes at
    // once if there is none.
    heldBack_.pop_back();
    for (Component* component : made) {
        // A component is listed twice when its object is switched off and on during the build,
        // hence the awakened_ test. Those on inactive objects are left for OnActiveChanged.
        if (!component->awakened_ && component->gameObject_->activeInHierarchy_) Wake(*component);
    }
}

void Scene::Register(Component& component) {
    // Listed before Wake, so components added by this one's Awake update after it.
    if (component.hasUpdate_) updaters_.push_back(&component);
    if (component.hasLateUpdate_) lateUpdaters_.push_back(&component);
    pendingStart_.push_back(&component);
    if (!heldBack_.empty()) {
        heldBack_.back().push_back(&component);
    } else if (component.gameObject_->activeInHierarchy_) {
        Wake(component);
    }
}

void Scene::Wake(Component& component) {
    // Set first, so switching the object off and on inside Awake can't run Awake again.
    component.awakened_ = true;
    Invoke(component, &Component::Awake);
    // Read after Awake, which may have disabled the component or deactivated its object.
    if (component.enabled_ && component.gameObject_->activeInHierarchy_) {
        Invoke(component, &Component::OnEnable);
    }
}

void Scene::SetEnabled(Component& component, bool enabled) {
    if (component.enabled_ == enabled) return;
    component.enabled_ = enabled;
    // The flag is stored either way; Wake or OnActiveChanged acts on it later.
    if (!component.awakened_ || !component.gameObject_->activeInHierarchy_) return;
    Invoke(component, enabled ? &Component::OnEnable : &Component::OnDisable);
}

void Scene::OnActiveChanged(GameObject& object, bool nowActive) {
    for (const auto& owned : object.components_) {
        Component& component = *owned;
        if (!nowActive) {
            Deactivate(component);
        } else if (component.awakened_) {
            if (component.enabled_) Invoke(component, &Component::OnEnable);
        } else if (!heldBack_.empty()) {
            heldBack_.back().push_back(&component);
        } else {
            Wake(component);
        }
    }
}

void Scene::Deactivate(Component& component) {
    if (component.awakened_ && component.enabled_) Invoke(component, &Component::OnDisable);
    // Comes last, to catch routines that OnDisable started.
    routines_.StopAll(component);
}

void Scene::StartPending() {
    startDue_.clear();
    // Starts run from a separate list, since a Start that adds components appends to
    // pendingStart_.
    startDue_.swap(pendingStart_);
    startWaiting_.clear();
    for (Component* component : startDue_) {
        if (component->destroyQueued_) continue;
        if (component->isActiveAndEnabled()) {
            component->started_ = true;
            Invoke(*component, &Component::Start);
        } else {
            startWaiting_.push_back(component);
        }
    }
    // Components made during these Starts come after the ones still waiting.
    startWaiting_.insert(startWaiting_.end(), pendingStart_.begin(), pendingStart_.end());
    pendingStart_.swap(startWaiting_);
}

void Scene::Update() { RunEveryFrame(updaters_, &Component::Update); }

void Scene::LateUpdate() { RunEveryFrame(lateUpdaters_, &Component::LateUpdate); }

void Scene::RunEveryFrame(const std::vector<Component*>& list, void (Component::*hook)()) {
    // Components added during the pass wait for their Start next frame.
    const size_t count = list.size();
    // Indexed, as a hook that adds components can move the list's storage. The flags are read at
    // each turn, so a component disabled earlier in the pass is skipped.
    for (size_t i = 0; i < count; ++i) {
        Component& component = *list[i];
        if (component.started_ && component.enabled_ && component.gameObject_->activeInHierarchy_) {
            Invoke(component, hook);
        }
    }
}

// ---- destruction ----

void Scene::TearDown(Component& component) {
    if (component.tornDown_) return;
    component.tornDown_ = true;
    component.destroyQueued_ = true;
    // A component that never woke gets neither OnDisable nor OnDestroy.
    if (component.awakened_) {
        if (component.enabled_ && component.gameObject_->activeInHierarchy_) {
            Invoke(component, &Component::OnDisable);
        }
        Invoke(component, &Component::OnDestroy);
    }
    routines_.StopAll(component);
}

void Scene::TearDown(GameObject& object) {
    // Covers an object that was queued itself and is also reached through its parent.
    if (object.tornDown_) return;
    object.tornDown_ = true;
    // Children leave first, so every object is unlinked from a parent that still exists. They
    // leave this list all at once rather than each taking itself out of it (quadratic for a
    // wide tree).
    for (Transform* child : std::vector<Transform*>(object.transform_.children())) {
        TearDown(child->gameObject());
    }
    object.transform_.children_.clear();
    for (const auto& component : object.components_) TearDown(*component);
    const Transform* parent = object.transform_.parent_;
    // When P is destroyed with its child C, C skips Detach because P is already marked and clears
    // its own list; P, whose parent lives on, detaches.
    if (!parent || !parent->gameObject_->tornDown_) object.transform_.Detach();
    object.transform_.parent_ = nullptr;
}

void Scene::FlushDestroyed() {
    if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return;
    // OnDestroy may destroy more; keep going until both queues are empty.
    std::vector<GameObject*> trimmed;  // objects that lose single components
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Component*> components;
        components.swap(componentDestroyQueue_);
        for (Component* component : components) {
            TearDown(*component);
            trimmed.push_back(component->gameObject_);
        }
        std::vector<GameObject*> objects;
        objects.swap(destroyQueue_);
        for (GameObject* object : objects) TearDown(*object);
    }
    // Memory is freed only now, as an object torn down in one round may be queued again in a later
    // one.
    EraseDestroyed(trimmed);
}

void Scene::EraseDestroyed(const std::vector<GameObject*>& trimmed) {
    auto gone = [](const Component* component) { return component->tornDown_; };
    // These lists hold plain pointers and must be purged while the components still exist.
    std::erase_if(updaters_, gone);
    std::erase_if(lateUpdaters_, gone);
    std::erase_if(pendingStart_, gone);
    for (GameObject* object : trimmed) {
        std::erase_if(object->components_, [](const auto& c) { return c->tornDown_; });
    }
    // Comes last, because trimmed may point at objects that are freed here.
    std::erase_if(objects_, [](const auto& object) { return object->tornDown_; });
}

}  // namespace engine
