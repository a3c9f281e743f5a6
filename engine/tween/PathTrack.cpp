/*
 * Builds the curve in Begin, when its first point becomes known, and reads positions off it in
 * Apply, which dereferences path_ and so needs Begin first.
 */
#include "engine/tween/PathTrack.h"

#include "engine/core/Transform.h"

namespace engine {

void PathTrack::Begin(Object& target) {
    std::vector<Vec3> through;
    through.reserve(points_.size() + 1);
    through.push_back(static_cast<Transform&>(target).localPosition);
    through.insert(through.end(), points_.begin(), points_.end());
    path_.emplace(std::move(through), resolution_);
}

void PathTrack::Apply(Object& target, float eased) {
    static_cast<Transform&>(target).localPosition = path_->PointAt(eased);
}

}  // namespace engine
