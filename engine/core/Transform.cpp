/*
 * Converts poses between local and world space and edits the ordered sibling lists that form the
 * object tree. World reads recurse through the parents up to the root and cache nothing, so their
 * cost grows with depth; world writes are turned back into local values against the current
 * parent. A transform sits in its parent's child list, or in the scene's root list when it has no
 * parent. Hierarchy edits must keep that list and the parent pointer in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/Rotation.h"

namespace engine {
namespace {

// Divides per component, leaving a component as it is where the divisor is near zero: (2, 2, 2) by
// (4, 0, 1) gives (0.5, 2, 2).
Vec3 SafeDivide(const Vec3& a, const Vec3& b) {
    auto divide = [](float x, float y) { return glm::abs(y) < math::Epsilon ? x : x / y; };
    return {divide(a.x, b.x), divide(a.y, b.y), divide(a.z, b.z)};
}

}  // namespace

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name != head) continue;
        if (slash == std::string_view::npos) return child;
        // A failed deeper search falls through to the next child of the same name, so "a/b" is
        // found even when only the second "a" has a "b".
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// The list is chosen by the current parent, so the answer changes as soon as parent_ does.
std::vector<Transform*>& Transform::siblings() const {
    return parent_ ? parent_->children_ : gameObject_->scene().roots_;
}

void Transform::Detach() {
    auto& list = siblings();
    // From the back: an object just made (at the top) or just moved is the last of its list,
    // so building a wide tree stays linear.
    const auto found = std::find(list.rbegin(), list.rend(), this);
    // A reverse iterator's base is one element past it; stepping on first makes erase hit this
    // transform itself.
    if (found != list.rend()) list.erase(std::next(found).base());
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // IsChildOf also counts the transform itself. Refusing both cases keeps cycles out, which
    // would make every walk up the parents endless.
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
        Log::Error("Cannot parent '" + gameObject_->name + "' under its own descendant '" +
                   newParent->gameObject().name + "'");
        return;
    }
    // The world pose has to be read before the move, since it derives from the old parent.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = lossyScale();

    // Detach looks in the old parent's list, so it must run before parent_ changes; the push after
    // it then reaches the new list.
    Detach();
    parent_ = newParent;
    siblings().push_back(this);

    if (worldPositionStays) {
        SetPositionAndRotation(worldPosition, worldRotation);
        // With a world scale of 3 under a parent scaled by 2, the local scale becomes 1.5.
        localScale = parent_ ? SafeDivide(worldScale, parent_->lossyScale()) : worldScale;
    }
    gameObject_->RefreshActiveInHierarchy();
}

int Transform::GetSiblingIndex() const {
    const auto& list = siblings();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = siblings();
    Detach();
    // The index counts positions after removal: moving A to 2 in [A, B, C] leaves [B, C], then
    // gives [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

Mat4 Transform::localToWorldMatrix() const {
    // Applied right to left: scale, then rotation, then translation.
    Mat4 local = glm::translate(Mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                 glm::scale(Mat4(1.0f), localScale);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vec3& worldPosition) {
    localPosition = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quat& worldRotation) {
    localRotation = parent_ ? glm::inverse(parent_->rotation()) * worldRotation : worldRotation;
}

void Transform::SetPositionAndRotation(const Vec3& worldPosition, const Quat& worldRotation) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
}

Vec3 Transform::eulerAngles() const { return math::EulerAngles(rotation()); }
void Transform::SetEulerAngles(const Vec3& degrees) { SetRotation(math::Euler(degrees)); }
Vec3 Transform::localEulerAngles() const { return math::EulerAngles(localRotation); }
void Transform::SetLocalEulerAngles(const Vec3& degrees) { localRotation = math::Euler(degrees); }

// A per-component product that ignores rotation, so it is only approximate when a rotated child
// sits under a non-uniformly scaled parent.
Vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale : localScale;
}

Vec3 Transform::forward() const { return rotation() * math::Forward; }
Vec3 Transform::right() const { return rotation() * math::Right; }
Vec3 Transform::up() const { return rotation() * math::Up; }

Vec3 Transform::TransformPoint(const Vec3& localPoint) const {
    return Vec3(localToWorldMatrix() * Vec4(localPoint, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& worldPoint) const {
    return Vec3(worldToLocalMatrix() * Vec4(worldPoint, 1.0f));
}

// Uses rotation alone, so neither position nor scale affects the result.
Vec3 Transform::TransformDirection(const Vec3& localDirection) const {
    return rotation() * localDirection;
}

Vec3 Transform::InverseTransformDirection(const Vec3& worldDirection) const {
    return glm::inverse(rotation()) * worldDirection;
}

void Transform::LookAt(const Vec3& target, const Vec3& worldUp) {
    const Vec3 direction = target - position();
    // A target at this position gives no direction, so the rotation stays as it was.
    if (glm::length(direction) < math::Epsilon) return;
    SetRotation(math::LookRotation(direction, worldUp));
}

void Transform::Rotate(const Vec3& eulerDegrees) {
    localRotation = localRotation * math::Euler(eulerDegrees);
}

void Transform::Translate(const Vec3& localDelta) {
    // The delta is rotated but not scaled, so its length is in world units: under an unrotated
    // parent scaled by 2, a delta of 1 changes localPosition by 0.5.
    SetPosition(position() + rotation() * localDelta);
}

}  // namespace engine
