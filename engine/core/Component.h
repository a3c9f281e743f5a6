#pragma once
// Component: behaviour attached to a GameObject. Override the hooks you need.
//
// Lifecycle, per component:
//   Awake      when its object is created active, or when it first becomes active. On scene
//              load (and when a template is cloned) every Awake of the new objects runs before
//              anything else happens. Then OnEnable, if enabled.
//   Start      once, just before the first Update (the next frame for a component created
//              during a frame).
//   Update     every frame while enabled and active; LateUpdate after all updates, routines
//              and tweens of the frame.
//   OnEnable / OnDisable   when enabled-and-active changes.
//   OnDestroy  at the end of the frame in which the object or component was destroyed, if the
//              component had woken.
//   OnTriggerEnter(other)  after LateUpdate, on the components of a trigger's object, when a
//              CharacterController has come inside the trigger since the last frame.
// An exception escaping a hook is logged as an error and ends that hook only.
// Deactivating the object stops the component's routines; disabling the component does not.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
class GameObject;
class Scene;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter([[maybe_unused]] Collider& other) {}

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, woken, and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Routines owned by this component; see Routine.h.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineScheduler;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool destroyQueued_ = false;
    bool tornDown_ = false;
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
    int routineCount_ = 0;
};

}  // namespace engine
