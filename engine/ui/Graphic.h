#pragma once
// Graphic: an interface element that is drawn (Image, Text). It needs a RectTransform on its
// object; with raycastTarget it is also what the hit test finds under a point.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    Color color{1.0f};
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The colour to draw with: `color`, tinted by a button or toggle on the same object (see
    // Selectable::tint).
    Color displayColor() const;
};

}  // namespace engine
