/*
 * Computes interface rectangles on demand. The public methods first run LayoutChain, which lays
 * out the ancestors from the top down and then this element, storing rectangle, canvas and screen
 * map in mutable fields. The private ToLocal and LaidOutContains only read those fields, so they
 * need a layout to have run beforehand.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Only the direct Transform parent counts: a plain object in between ends the chain, and the
// element is then laid out as one without a parent.
const RectTransform* ParentRect(const RectTransform& rect) {
    const Transform* parent = rect.transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

void WriteLocalXY(Transform& transform, const Vec2& position) {
    transform.localPosition.x = position.x;
    transform.localPosition.y = position.y;
}

// The local pose seen on the screen plane: position, turn about z and scale, as a 2D affine
// map (interface elements turn only about z).
glm::mat3 PlanarPose(const Transform& pose) {
    // The scaled axes are turned in 3D and their z is then dropped. A turn of 90 degrees with x
    // scale 2 gives the x axis (0, 2).
    const Vec3 x = pose.localRotation * Vec3(pose.localScale.x, 0.0f, 0.0f);
    const Vec3 y = pose.localRotation * Vec3(0.0f, pose.localScale.y, 0.0f);
    return {Vec3(x.x, x.y, 0.0f), Vec3(y.x, y.y, 0.0f),
            Vec3(pose.localPosition.x, pose.localPosition.y, 1.0f)};
}

}  // namespace

void RectTransform::Layout(const RectTransform* parent) const {
    Transform& pose = transform();
    if (!parent) {
        canvas_ = dynamic_cast<const Canvas*>(this);
        // With canvas_ null, ToLocal returns empty here, and children laid out under this element
        // inherit the null canvas.
        if (!canvas_) {
            // Outside any interface: keep the size, leave the Transform alone.
            rect_ = {-pivot * sizeDelta, sizeDelta};
            toScreen_ = PlanarPose(pose);
            return;
        }
        // The root covers the screen; its Transform maps canvas units to pixels.
        const float scale = canvas_->scaleFactor();
        const Vec2 screen = Screen::size();
        writtenPosition_ = pivot * screen;
        WriteLocalXY(pose, writtenPosition_);
        pose.localRotation = math::Identity;
        pose.localScale = {scale, scale, 1.0f};
        rect_ = {-pivot * (screen / scale), screen / scale};
        toScreen_ = PlanarPose(pose);
        return;
    }
    // Everything below reads the parent's stored results, so the parent must be laid out first.
    canvas_ = parent->canvas_;
    const Rect& area = parent->rect_;
    // Example along x: parent from -200 to 200, anchors 0 and 1, sizeDelta -20, pivot 0.5. Then
    // lower is -200, upper 200, size 380 and reference 0.
    const Vec2 lower = area.min + area.size * anchorMin;
    const Vec2 upper = area.min + area.size * anchorMax;
    const Vec2 size = upper - lower + sizeDelta;
    const Vec2 reference = lower + (upper - lower) * pivot;
    const Vec2 local{pose.localPosition.x, pose.localPosition.y};
    // A Transform that no longer holds the written value was moved from outside, so the offset is
    // taken from it: reference 10 and a move to 50 give 40. If only the anchors or the parent
    // changed, the values still match, the offset stays and the Transform follows the new
    // reference.
    if (local != writtenPosition_) anchoredPosition_ = local - reference;
    writtenPosition_ = reference + anchoredPosition_;
    WriteLocalXY(pose, writtenPosition_);
    rect_ = {-pivot * size, size};
    toScreen_ = parent->toScreen_ * PlanarPose(pose);
}

void RectTransform::LayoutChain() const {
    const RectTransform* parent = ParentRect(*this);
    if (parent) parent->LayoutChain();
    Layout(parent);
}

Vec2 RectTransform::anchoredPosition() const {
    LayoutChain();
    return anchoredPosition_;
}

// The first layout absorbs any outside move of the Transform. Without it, the second would see
// that move and overwrite the position just set.
void RectTransform::SetAnchoredPosition(const Vec2& position) {
    LayoutChain();
    anchoredPosition_ = position;
    Layout(ParentRect(*this));
}

Rect RectTransform::rect() const {
    LayoutChain();
    return rect_;
}

const Canvas* RectTransform::canvas() const {
    LayoutChain();
    return canvas_;
}

std::array<Vec2, 4> RectTransform::ScreenCorners() const {
    LayoutChain();
    const Vec2 lo = rect_.min;
    const Vec2 hi = rect_.max();
    std::array<Vec2, 4> corners{Vec2{lo.x, lo.y}, Vec2{lo.x, hi.y}, Vec2{hi.x, hi.y},
                                Vec2{hi.x, lo.y}};
    for (Vec2& corner : corners) corner = Vec2(toScreen_ * Vec3(corner, 1.0f));
    return corners;
}

Rect RectTransform::ScreenRect() const {
    const auto corners = ScreenCorners();
    Vec2 lo = corners[0];
    Vec2 hi = corners[0];
    // A turned element's extremes can lie at any of its corners, so all are compared.
    for (const Vec2& corner : corners) {
        lo = glm::min(lo, corner);
        hi = glm::max(hi, corner);
    }
    return {lo, hi - lo};
}

Rect RectTransform::CanvasRect() const {
    const Rect pixels = ScreenRect();
    // canvas_ is current here because ScreenRect has just laid out the chain.
    const float scale = canvas_ ? canvas_->scaleFactor() : 1.0f;
    return {pixels.min / scale, pixels.size / scale};
}

std::optional<Vec2> RectTransform::ToLocal(const Vec2& screenPoint) const {
    if (!canvas_) return std::nullopt;
    const float determinant = toScreen_[0][0] * toScreen_[1][1] - toScreen_[1][0] * toScreen_[0][1];
    // A zero scale makes the map impossible to invert. Written as a negated comparison, the test
    // also rejects a determinant that is not a number.
    if (!(std::abs(determinant) > 1e-12f)) return std::nullopt;
    return Vec2(glm::inverse(toScreen_) * Vec3(screenPoint, 1.0f));
}

std::optional<Vec2> RectTransform::ScreenPointToLocal(const Vec2& screenPoint) const {
    LayoutChain();
    return ToLocal(screenPoint);
}

Vec2 RectTransform::LocalPointToScreen(const Vec2& localPoint) const {
    LayoutChain();
    return Vec2(toScreen_ * Vec3(localPoint, 1.0f));
}

bool RectTransform::LaidOutContains(const Vec2& screenPoint) const {
    const auto local = ToLocal(screenPoint);
    return local && rect_.Contains(*local);
}

bool RectTransform::ContainsScreenPoint(const Vec2& screenPoint) const {
    LayoutChain();
    return LaidOutContains(screenPoint);
}

}  // namespace engine
