#pragma once
// Transform: an object's pose and its place in the hierarchy.
//
// The local pose (position, rotation, scale relative to the parent) is plain data; the world
// pose is derived from it and the parents on every read. Children keep their order; later
// children come after earlier ones wherever order matters (drawing, look-ups by index).
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

class GameObject;

class Transform : public Object {
public:
    Vec3 localPosition{0.0f};
    Quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale{1.0f};

    explicit Transform(GameObject& owner) : gameObject_(&owner) {}

    GameObject& gameObject() const { return *gameObject_; }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    // The child at `index`, or nullptr when there is none.
    Transform* GetChild(int index) const;
    // A descendant by name; "a/b" walks one level per segment. Nullptr when absent.
    Transform* Find(std::string_view path) const;
    // Re-parents this transform (nullptr makes it a root). With `worldPositionStays` the world
    // pose is kept; without it the local pose is kept. Parenting under a descendant is refused.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(siblings().size()) - 1); }
    bool IsChildOf(const Transform& ancestor) const;

    // World pose.
    Vec3 position() const;
    void SetPosition(const Vec3& worldPosition);
    Quat rotation() const;
    void SetRotation(const Quat& worldRotation);
    Vec3 eulerAngles() const;
    void SetEulerAngles(const Vec3& degrees);
    Vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vec3& degrees);
    Vec3 lossyScale() const;
    void SetPositionAndRotation(const Vec3& worldPosition, const Quat& worldRotation);

    Vec3 forward() const;
    Vec3 right() const;
    Vec3 up() const;

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;
    Vec3 TransformPoint(const Vec3& localPoint) const;
    Vec3 InverseTransformPoint(const Vec3& worldPoint) const;
    Vec3 TransformDirection(const Vec3& localDirection) const;
    Vec3 InverseTransformDirection(const Vec3& worldDirection) const;

    // Turns so that forward points at `target`, up as near `worldUp` as possible.
    void LookAt(const Vec3& target, const Vec3& worldUp = math::Up);
    // Turns by Euler angles about the local axes.
    void Rotate(const Vec3& eulerDegrees);
    // Moves along the local axes.
    void Translate(const Vec3& localDelta);

private:
    friend class Scene;

    std::vector<Transform*>& siblings() const;
    void Detach();

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
