#pragma once
// RectTransform: the rectangle of an interface element, laid out in its parent's rectangle.
//
// Anchors (fractions of the parent's rectangle, min and max) give the region the element
// stretches with; the size is that region plus sizeDelta. The pivot (a fraction of the
// element's own rectangle) is the point that sits at the anchored position, measured from the
// anchors' reference point (the pivot's place between anchorMin and anchorMax), and the point
// the element turns and scales about. Turning and scaling are the object's Transform: its
// local rotation about z (positive turns counter-clockwise on the screen; turns about x and y
// are not shown) and its local scale in x and y.
//
// The parent is the Transform parent's RectTransform; the root of an interface is a Canvas
// (itself a RectTransform), whose rectangle is the whole screen. Each RectTransform keeps its
// Transform's local position in step (x and y only), so world positions of interface objects are
// screen pixels and moving the Transform (a tween, say) moves the anchored position with it. The
// step is taken whenever a RectTransform is read or set (for its own chain of parents) and once a
// frame for every canvas, before Update (EventSystem::Process).
//
// Interface units: local coordinates of a rectangle, y up, in canvas units (the reference
// resolution of the Canvas). Screen points: pixels, origin bottom-left, y up.
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100.0f};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(const Vec2& position);

    // The rectangle in local coordinates: its lower-left corner is -pivot * size.
    Rect rect() const;
    // The root canvas above this element (or on it), or nullptr when it is not under one.
    const Canvas* canvas() const;
    // The four corners in screen pixels: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec2, 4> ScreenCorners() const;
    // The smallest screen rectangle, in pixels, that holds the element.
    Rect ScreenRect() const;
    // The same in canvas units (screen pixels divided by the canvas's scale).
    Rect CanvasRect() const;

    // Screen point to local point. Empty when the element is not under a canvas or is scaled
    // to nothing.
    std::optional<Vec2> ScreenPointToLocal(const Vec2& screenPoint) const;
    Vec2 LocalPointToScreen(const Vec2& localPoint) const;
    // The screen point lies inside the (turned and scaled) rectangle.
    bool ContainsScreenPoint(const Vec2& screenPoint) const;

private:
    friend class Canvas;
    friend class EventSystem;

    // Lays this element out in `parent` (already laid out); nullptr for an interface root.
    void Layout(const RectTransform* parent) const;
    // Lays out every rectangle from the interface root down to this one.
    void LayoutChain() const;
    // Screen point to local point for an element that is laid out.
    std::optional<Vec2> ToLocal(const Vec2& screenPoint) const;
    bool LaidOutContains(const Vec2& screenPoint) const;

    mutable Vec2 anchoredPosition_{0.0f};
    // The Transform's local x and y as this component last wrote them; anything else means the
    // Transform was moved from outside.
    mutable Vec2 writtenPosition_{0.0f};
    mutable Rect rect_{};
    // Local points to screen pixels, as of the last layout.
    mutable glm::mat3 toScreen_{1.0f};
    mutable const Canvas* canvas_ = nullptr;
};

}  // namespace engine
