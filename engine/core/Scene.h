#pragma once
// Scene: owns every object, runs the component lifecycle and the routines.
//
// Building: Load(builder) empties the scene (every old object's OnDisable and OnDestroy run
// first) and calls the builder; the creation steps of everything it made run after it returns,
// before any first frame. RequestLoad does the same at the end of the current frame.
//
// The frame loop drives the phases in this order each frame: StartPending, Update,
// ResumeRoutines, LateUpdate, FlushDestroyed, ApplyPendingLoad.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Template.h"

namespace engine {

class Scene {
public:
    using Builder = std::function<void(Scene&)>;

    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Objects.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    GameObject& Instantiate(const Template& source, const Vec3& position, const Quat& rotation,
                            Transform* parent = nullptr);
    GameObject& Instantiate(const Template& source, Transform* parent = nullptr);
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // The first active object with this name or tag, in creation order.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    const std::vector<Transform*>& roots() const { return roots_; }
    int objectCount() const { return static_cast<int>(objects_.size()); }

    // Loading.
    void Load(Builder builder);
    void RequestLoad(Builder builder);
    // Loads the current builder again at the end of this frame.
    void RequestReload() { RequestLoad(builder_); }

    RoutineScheduler& routines() { return routines_; }

    // Frame phases.
    void StartPending();
    void Update();
    void ResumeRoutines() { routines_.ResumeDue(); }
    void LateUpdate();
    void FlushDestroyed();
    void ApplyPendingLoad();

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    // Runs `build` with creation steps held back, then wakes what it made.
    void BuildBatch(const std::function<void()>& build);
    void Register(Component& component);
    void Wake(Component& component);
    void Deactivate(Component& component);
    void SetEnabled(Component& component, bool enabled);
    void OnActiveChanged(GameObject& object, bool nowActive);
    void TearDown(GameObject& object);
    void TearDown(Component& component);
    void DestroyAll();
    void EraseDestroyed(const std::vector<GameObject*>& trimmed);
    void RunEveryFrame(const std::vector<Component*>& list, void (Component::*hook)());
    static void Invoke(Component& component, void (Component::*hook)());

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Component*> pendingStart_;
    // StartPending's working lists, kept so that a steady frame allocates nothing.
    std::vector<Component*> startDue_;
    std::vector<Component*> startWaiting_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    // One list per nested batch: components whose creation step waits for the batch's end.
    std::vector<std::vector<Component*>> heldBack_;
    RoutineScheduler routines_;
    Builder builder_;
    Builder pendingLoad_;
    bool loadPending_ = false;
};

}  // namespace engine
