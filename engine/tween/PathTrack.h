#pragma once
// PathTrack: moves a transform's local position along a Catmull-Rom curve that starts where
// the transform stands when the tween starts and passes through the points in order, at
// constant speed along the curve. The eased fraction is the fraction of the way (clamped, so
// the overshooting eases stop at the ends).
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenTrack.h"

namespace engine {

class PathTrack final : public TweenTrack {
public:
    PathTrack(std::vector<Vec3> points, int resolution)
        : points_(std::move(points)), resolution_(resolution) {}

    void Begin(Object& target) override;
    void Apply(Object& target, float eased) override;

private:
    std::vector<Vec3> points_;
    int resolution_;
    std::optional<CatmullRomPath> path_;
};

}  // namespace engine
