/*
 * Looks up the sibling components that a graphic draws with, caching its rectangle but fetching
 * the tinting Selectable afresh on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    if (!rectTransform_) rectTransform_ = gameObject().GetComponent<RectTransform>();
    return rectTransform_.Get();
}

Color Graphic::displayColor() const {
    const auto* selectable = gameObject().GetComponent<Selectable>();
    return selectable ? color * selectable->tint() : color;
}

}  // namespace engine
