#pragma once
// Graphic: an interface element that is drawn (Image, Text). It needs a RectTransform on its
// object; with raycastTarget it is also what the hit test finds under a point.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic : public Component {
public:
    Color color{1.0f};
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The colour to draw with: `color`, tinted by a button or toggle on the same object (see
    // Selectable::tint).
    Color displayColor() const;

private:
    // Found on first use; looked up again if it goes.
    mutable Ref<RectTransform> rectTransform_;
};

}  // namespace engine
