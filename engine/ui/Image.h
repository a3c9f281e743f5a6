#pragma once
// Image: a sprite (or a plain rectangle) in the element's rectangle, tinted by `color`.
//
// A Filled image shows only part of itself: fillAmount (0 to 1) of it, horizontally from the
// left or right edge, vertically from the bottom or top, or as a 360-degree sweep about the
// centre starting at the fillOrigin side and turning clockwise or not. The sweep is measured in
// the rectangle's own proportions (a quarter fill of a wide rectangle is the quadrant between
// the two centre lines). The hit test uses the whole rectangle, not the filled part.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal fills read Left or Right (anything else is Left), vertical ones Bottom or Top
    // (anything else is Bottom); radial fills start at any of the four sides.
    enum class FillOrigin { Left, Right, Bottom, Top };

    // The sprite's name; empty draws a plain rectangle of `color`.
    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    // Rounds the rectangle's corners by this radius, in canvas units (0: square corners).
    float cornerRadius = 0.0f;

    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; a value that is not a number reads as 0.
    void SetFillAmount(float amount);

    // Where a radial fill starts, in degrees counter-clockwise from the +x axis.
    float fillStartAngle() const;
    // The local point lies in the shown part of the image.
    bool IsFilledAt(const Vec2& localPoint) const;

private:
    bool IsFilledAtFraction(const Vec2& fraction) const;

    float fillAmount_ = 1.0f;
};

}  // namespace engine
