#pragma once
// CullZone: a room whose contents the camera can only see from inside it or through its
// opening, so that the renderer leaves them out otherwise. The box and the opening are in the
// object's local frame; the children named in `keep` (the walls that also face outwards, say)
// are drawn whatever the zone decides.
//
// A zone is seen when the camera is inside its box; from inside another zone, it is not; from
// outside every zone, it is seen while its opening lies in the view, and then only what lies
// within the opening's rectangle on the screen can show. The sun's depth map leaves out what
// is not seen too: a room's contents throw no shadow past its own walls.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class ClipVolume;

class CullZone : public Component {
public:
    Vec3 center{0.0f};
    Vec3 size{1.0f};
    Vec3 openingCenter{0.0f};
    Vec3 openingSize{0.0f};  // zero: no opening, seen only from inside
    std::vector<std::string> keep;

    CullZone();
    ~CullZone() override;

    bool Contains(const Vec3& worldPoint) const;
    // Whether the zone's contents are drawn for a camera at `eye` seeing `view`.
    bool Seen(const Vec3& eye, bool eyeInAZone, const ClipVolume& view) const;
    // The active zones that a camera at `eye` seeing `view` does not see into, put in `hidden`.
    static void Hidden(const Vec3& eye, const ClipVolume& view, std::vector<const CullZone*>& hidden);
    // For a camera at `eye` outside the zone, `viewProjection` narrowed to the rectangle the
    // opening covers on the screen, put in `throughOpening`; false when the opening reaches
    // behind the eye (or there is none, or the eye is inside), and the whole view is needed.
    bool ViewThroughOpening(const Vec3& eye, const Mat4& viewProjection, Mat4& throughOpening) const;
    // The active zones not in `hidden` that the eye sees through their openings, each with its
    // narrowed view, put in `seen`.
    static void ThroughOpenings(const Vec3& eye, const Mat4& viewProjection,
                                const std::vector<const CullZone*>& hidden,
                                std::vector<std::pair<const CullZone*, Mat4>>& seen);
    bool Keeps(const std::string& childName) const;

private:
    static std::vector<CullZone*>& all();
};

}  // namespace engine
