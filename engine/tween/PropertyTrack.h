#pragma once
// PropertyTrack: moves one value of type T in a straight line from its start to its end.
// `Access` says where the value lives: `T Get(Object&)` and `void Set(Object&, const T&)`.
#include <utility>

#include "engine/tween/TweenTrack.h"

namespace engine {

template <typename T, typename Access>
class PropertyTrack final : public TweenTrack {
public:
    PropertyTrack(const T& end, Access access) : end_(end), access_(std::move(access)) {}

    void Begin(Object& target) override { start_ = access_.Get(target); }
    // Not clamped: Back and Elastic overshoot the end on purpose. The end itself is exact.
    void Apply(Object& target, float eased) override {
        access_.Set(target, eased == 1.0f ? end_ : start_ + (end_ - start_) * eased);
    }

private:
    T start_{};
    T end_;
    Access access_;
};

}  // namespace engine
