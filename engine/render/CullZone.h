#pragma once
// CullZone: a room whose contents the camera can only see from inside it or through its
// opening, so that the renderer leaves them out otherwise. The box and the opening are in the
// object's local frame; the children named in `keep` (the walls that also face outwards, say)
// are drawn whatever the zone decides. A `hall` is the zone the rooms open onto (a corridor).
//
// A zone is seen when the camera is inside its box. From inside a room, the other rooms are
// not seen and the hall is seen through the room's opening; from outside every room, a room is
// seen through its own opening and the hall is seen. Seen through an opening, only what lies
// within the opening's rectangle on the screen can show, while the opening is in view. The
// sun's depth map leaves out what is not seen too: a room's contents throw no shadow past its
// own walls.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/ClipVolume.h"

namespace engine {

class CullZone : public Component {
public:
    Vec3 center{0.0f};
    Vec3 size{1.0f};
    Vec3 openingCenter{0.0f};
    Vec3 openingSize{0.0f};  // zero: no opening, seen only from inside
    std::vector<std::string> keep;
    bool hall = false;

    CullZone();
    ~CullZone() override;

    bool Contains(const Vec3& worldPoint) const;
    // Whether the zone's contents are drawn for a camera at `eye` seeing `view`, when `room` is
    // the room (not a hall) the eye is in, or nullptr.
    bool Seen(const Vec3& eye, const CullZone* room, const ClipVolume& view) const;
    // The active zones that a camera at `eye` seeing `view` does not see into, put in `hidden`.
    static void Hidden(const Vec3& eye, const ClipVolume& view, std::vector<const CullZone*>& hidden);
    // For a camera at `eye`, `viewProjection` narrowed to the rectangle this zone's opening
    // covers on the screen, put in `throughOpening`; false when there is no opening or it
    // reaches behind the eye, and the whole view is needed.
    bool ViewThroughOpening(const Vec3& eye, const Mat4& viewProjection, Mat4& throughOpening) const;
    // A zone seen through an opening, and the view narrowed to that opening's rectangle.
    struct Portal {
        const CullZone* zone;
        ClipVolume view;
    };
    // The active zones not in `hidden` that the eye sees through an opening (a room's own, or
    // for the hall the opening of the room the eye is in), put in `seen`.
    static void ThroughOpenings(const Vec3& eye, const Mat4& viewProjection,
                                const std::vector<const CullZone*>& hidden,
                                std::vector<Portal>& seen);
    bool Keeps(const std::string& childName) const;

private:
    static std::vector<CullZone*>& all();
    // The active room (not a hall) holding `eye`, or nullptr.
    static const CullZone* RoomAround(const Vec3& eye);
    bool OpeningInView(const ClipVolume& view) const;
};

}  // namespace engine
