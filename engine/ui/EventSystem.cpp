/*
 * Routes the frame's touches to the components that handle pointers. Process lays out the scene's
 * canvases, then passes each touch by its phase to Begin, Drag or End, which share a map of
 * presses keyed by finger id. A press belongs to the handler found under the finger when it went
 * down; later drags and the release go to that one, wherever the finger is by then.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct Press {
    Ref<Component> handler;
    Vec2 position{0.0f};
};

std::map<int, Press>& Presses() {
    static std::map<int, Press> presses;
    return presses;
}

// The frame's canvases, kept so that laying them out each frame allocates nothing.
std::vector<Canvas*>& Canvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// The hit test's working lists, kept so that a hit test allocates nothing.
struct RaycastLists {
    std::vector<Canvas*> canvases;
    std::vector<Graphic*> graphics;
};

RaycastLists& Raycasting() {
    static RaycastLists lists;
    return lists;
}

// Climbs from the graphic towards the root and takes the first active handler, so a touch on a
// label inside a button reaches the button.
Component* HandlerOf(const Graphic& graphic) {
    for (const Transform* t = &graphic.transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            if (dynamic_cast<PointerHandler*>(component.get()) && component->isActiveAndEnabled()) {
                return component.get();
            }
        }
    }
    return nullptr;
}

Component* HandlerAt(const Scene& scene, const Vec2& screenPoint) {
    static std::vector<Graphic*> hits;
    EventSystem::RaycastAll(scene, screenPoint, hits);
    // Only the front graphic counts: if neither it nor its ancestors have a handler, the touch
    // reaches nothing, even with a button behind.
    return hits.empty() ? nullptr : HandlerOf(*hits.front());
}

void Deliver(Component* handler, void (PointerHandler::*hook)(const PointerEvent&),
             const PointerEvent& event) {
    if (!handler || !handler->isActiveAndEnabled()) return;
    // Exceptions stop here, so one failing handler does not keep the frame's remaining touches
    // from being processed.
    try {
        (dynamic_cast<PointerHandler&>(*handler).*hook)(event);
    } catch (const std::exception& e) {
        Log::Error(e.what());
    } catch (...) {
        Log::Error("A pointer handler ended with an unknown exception");
    }
}

void Begin(const Scene& scene, const Touch& touch) {
    Component* handler = HandlerAt(scene, touch.position);
    // Recorded even when nothing was hit, replacing any earlier press of the same finger.
    Presses()[touch.fingerId] = {Ref<Component>(handler), touch.position};
    Deliver(handler, &PointerHandler::OnPointerDown,
            {touch.fingerId, touch.position, touch.deltaPosition, touch.position});
}

void Drag(const Touch& touch) {
    const auto found = Presses().find(touch.fingerId);
    if (found == Presses().end()) return;
    Deliver(found->second.handler.Get(), &PointerHandler::OnDrag,
            {touch.fingerId, touch.position, touch.deltaPosition, found->second.position});
}

void End(const Scene& scene, const Touch& touch) {
    const auto found = Presses().find(touch.fingerId);
    if (found == Presses().end()) return;
    // Copied and erased before a hook runs, so a handler that calls Reset cannot invalidate what
    // is still read here.
    const Press press = found->second;
    Presses().erase(found);
    const PointerEvent event{touch.fingerId, touch.position, touch.deltaPosition, press.position};
    Deliver(press.handler.Get(), &PointerHandler::OnPointerUp, event);
    // Asked for again because OnPointerUp may have destroyed the component.
    Component* pressed = press.handler.Get();
    // Handlers are compared, not graphics: pressing a button's label and releasing on its
    // background is a click, however far the finger wandered in between.
    if (pressed && HandlerAt(scene, touch.position) == pressed) {
        Deliver(pressed, &PointerHandler::OnPointerClick, event);
    }
}

}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(const Scene& scene, const Vec2& screenPoint) {
    std::vector<Graphic*> hits;
    RaycastAll(scene, screenPoint, hits);
    return hits;
}

void EventSystem::RaycastAll(const Scene& scene, const Vec2& screenPoint,
                             std::vector<Graphic*>& hits) {
    hits.clear();
    RaycastLists& lists = Raycasting();
    Canvas::InDrawOrder(scene, lists.canvases);
    for (const Canvas* canvas : lists.canvases) {
        canvas->GraphicsInDrawOrder(lists.graphics);
        for (Graphic* graphic : lists.graphics) {
            if (graphic->raycastTarget && graphic->rectTransform()->LaidOutContains(screenPoint)) {
                hits.push_back(graphic);
            }
        }
    }
    // Hits were collected back to front: with a1 and a2 on the rear canvas and b1 on the front
    // one, the result becomes b1, a2, a1.
    std::reverse(hits.begin(), hits.end());
}

void EventSystem::Process(const Scene& scene) {
    Canvas::InDrawOrder(scene, Canvases());
    for (const Canvas* canvas : Canvases()) canvas->LayOut();
    for (const Touch& touch : Input::touches()) {
        switch (touch.phase) {
            case TouchPhase::Began: Begin(scene, touch); break;
            case TouchPhase::Moved: Drag(touch); break;
            case TouchPhase::Ended: End(scene, touch); break;
            case TouchPhase::Stationary: break;
        }
    }
}

// A finger still down loses its press, so Drag and End ignore it until it begins again.
void EventSystem::Reset() {
    Presses().clear();
    Canvases().clear();
}

}  // namespace engine
