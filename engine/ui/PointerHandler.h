#pragma once
// PointerHandler: a component that takes pointer events derives from it as well and overrides
// the hooks it needs. The event system sends a finger's press, every drag (a frame in which it
// moved) and its release to the handler it pressed on, and a click when the release lands on
// that same handler. Which handler a press lands on: see EventSystem.h.
#include "engine/ui/PointerEvent.h"

namespace engine {

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
};

}  // namespace engine
