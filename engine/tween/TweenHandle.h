#pragma once
// TweenHandle: what a Tween and a Sequence share as handles of a running animation: the
// completion, the link to an owner, Kill and IsActive. Each returns the handle itself, so the
// calls chain on either kind.
#include <functional>

#include "engine/tween/TweenId.h"

namespace engine {

class Object;

template <typename Self>
class TweenHandle {
public:
    // Replaces any earlier completion.
    Self OnComplete(std::function<void()> callback);
    // The animation also dies, silently, when `owner` is destroyed.
    Self SetLink(const Object& owner);
    void Kill();
    // Built and neither completed nor killed (waiting out a delay counts as active).
    bool IsActive() const;
    TweenId id() const { return id_; }

protected:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : id_(id) {}

    TweenId id_;

private:
    Self self() const { return static_cast<const Self&>(*this); }
};

}  // namespace engine
