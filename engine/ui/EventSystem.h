#pragma once
// EventSystem: which interface elements lie under a screen point, and where pointer events go.
//
// Hit test. RaycastAll lists the graphics under a screen point, front-most first, over every
// active canvas of the scene: a canvas drawn later is in front of an earlier one; within a
// canvas, children are in front of their parent and later siblings in front of earlier ones.
// Only enabled graphics with raycastTarget on active objects count, each inside its turned
// and scaled rectangle.
//
// Events. The frame loop calls Process() once a frame, right after Input is read. It first lays
// out every active canvas (so interface Transforms hold their screen places before Update),
// then sends the pointer events. Each touch
// that began this frame is pressed on the handler of the front-most graphic under it: the first
// enabled component that is a PointerHandler on that graphic's object or, failing that, on its
// nearest ancestor. The front-most graphic takes the press even when it has no handler, so a
// panel blocks what lies behind it. That handler then gets OnPointerDown, OnDrag in every
// frame the touch moved, OnPointerUp when the touch ends, and then OnPointerClick if the
// release lands on the same handler. A handler destroyed, disabled or deactivated meanwhile
// gets nothing more; an exception escaping a handler is logged as an error.
//
// Reset() forgets the touches in progress (tests call it).
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Graphic;
class Scene;

class EventSystem {
public:
    static std::vector<Graphic*> RaycastAll(const Scene& scene, const Vec2& screenPoint);
    // The same into `hits`, which keeps its storage: a hit test each frame allocates nothing.
    static void RaycastAll(const Scene& scene, const Vec2& screenPoint, std::vector<Graphic*>& hits);
    static void Process(const Scene& scene);
    static void Reset();
};

}  // namespace engine
