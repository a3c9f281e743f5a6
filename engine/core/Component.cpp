/*
 * Passes a component's requests on to its object and scene, which do the work. `gameObject_` is
 * still null during construction, so none of these calls may be made from a constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

Scene& Component::scene() const { return gameObject_->scene(); }

void Component::SetEnabled(bool enabled) { scene().SetEnabled(*this, enabled); }

bool Component::isActiveAndEnabled() const {
    // `awakened_` keeps this false for a component that is enabled on an active object but hasn't
    // woken yet.
    return enabled_ && awakened_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the object's activity counts: a disabled component may still start routines. On an
    // inactive object the caller gets an empty handle and the routine never runs.
    if (!gameObject_->activeInHierarchy()) {
        Log::Warning("Routine couldn't be started because the game object '" +
                     gameObject_->name + "' is inactive");
        return {};
    }
    return scene().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { scene().routines().Stop(handle); }

void Component::StopAllRoutines() { scene().routines().StopAll(*this); }

}  // namespace engine
