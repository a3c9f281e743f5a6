/*
 * Decides which points of an image are shown. A local point becomes a fraction of the rectangle,
 * (0, 0) at its lower-left corner, so one test serves any size.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : math::Clamp01(amount);
}

float Image::fillStartAngle() const {
    switch (fillOrigin) {
        case FillOrigin::Right: return 0.0f;
        case FillOrigin::Top: return 90.0f;
        case FillOrigin::Left: return 180.0f;
        case FillOrigin::Bottom: return 270.0f;
    }
    return 0.0f;
}

bool Image::IsFilledAt(const Vec2& localPoint) const {
    const RectTransform* rectTransform = this->rectTransform();
    if (!rectTransform) return false;
    const Rect area = rectTransform->rect();
    if (!area.Contains(localPoint)) return false;
    return IsFilledAtFraction((localPoint - area.min) / area.size);
}

bool Image::IsFilledAtFraction(const Vec2& fraction) const {
    if (type == Type::Simple) return true;
    // Needed because the comparisons below include equality: at amount 0 the starting edge would
    // still count as filled.
    if (fillAmount_ <= 0.0f) return false;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            return (fillOrigin == FillOrigin::Right ? 1.0f - fraction.x : fraction.x) <=
                   fillAmount_;
        case FillMethod::Vertical:
            return (fillOrigin == FillOrigin::Top ? 1.0f - fraction.y : fraction.y) <= fillAmount_;
        case FillMethod::Radial360: {
            const Vec2 offset = fraction - Vec2(0.5f);
            // The exact centre has no direction, so it counts as filled at any amount above zero.
            if (offset == Vec2(0.0f)) return true;
            const float angle = glm::degrees(std::atan2(offset.y, offset.x));
            // Degrees from the start side in the fill's direction. Clockwise from Top, a point
            // straight right gives 90 - 0 = 90, so it shows from amount 0.25.
            const float swept = fillClockwise ? fillStartAngle() - angle : angle - fillStartAngle();
            return math::NormalizeAngle(swept) <= fillAmount_ * 360.0f;
        }
    }
    return false;
}

}  // namespace engine
