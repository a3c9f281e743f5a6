#pragma once
// GameObject: a named node of the scene with a Transform and components.
//
// Objects are made by the Scene (CreateObject, Instantiate) and owned by it; Destroy takes
// effect at the end of the frame and takes the children with it. Keep one across frames as a
// Ref<GameObject>.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;  // 0..31

    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    Scene& scene() const { return *scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(std::string_view other) const { return tag == other; }

    // Adds a component. Outside a scene build its Awake runs at once if the object is active.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs a Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        // Components that keep the base's empty Update stay out of the per-frame lists.
        added.hasUpdate_ = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        added.hasLateUpdate_ = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        Attach(std::move(component));
        return added;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        return found;
    }

    // This object's component first, then the children's, depth first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : transform_.children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Transform;

    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* own : GetComponents<T>()) found.push_back(own);
        for (Transform* child : transform_.children()) {
            child->gameObject().CollectInChildren(found, includeInactive);
        }
    }

    Scene* scene_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    bool tornDown_ = false;
};

}  // namespace engine
