/*
 * Keeps a list of every living zone and works out from the eye's place which ones are hidden and
 * which are seen through an opening. Both passes first find the room around the eye, then walk the
 * list; Hidden comes first, since ThroughOpenings skips what it found. The first tests an opening
 * as a sphere, the second as a rectangle on the screen.
 */
#include "engine/render/CullZone.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

std::vector<CullZone*>& CullZone::all() {
    // Made on first use, so it exists before the first zone adds itself, whatever order static
    // objects start in.
    static std::vector<CullZone*> zones;
    return zones;
}

CullZone::CullZone() { all().push_back(this); }

CullZone::~CullZone() { std::erase(all(), this); }

bool CullZone::Contains(const Vec3& worldPoint) const {
    // The point is taken into the box's own frame, so a turned or scaled zone needs only three
    // range checks.
    const Vec3 local = Vec3(glm::inverse(transform().localToWorldMatrix()) * Vec4(worldPoint, 1.0f));
    const Vec3 offset = glm::abs(local - center);
    return offset.x <= size.x * 0.5f && offset.y <= size.y * 0.5f && offset.z <= size.z * 0.5f;
}

const CullZone* CullZone::RoomAround(const Vec3& eye) {
    for (const CullZone* zone : all()) {
        if (zone->isActiveAndEnabled() && !zone->hall && zone->Contains(eye)) return zone;
    }
    return nullptr;
}

void CullZone::Hidden(const Vec3& eye, const ClipVolume& view, std::vector<const CullZone*>& hidden) {
    hidden.clear();
    const CullZone* room = RoomAround(eye);
    for (const CullZone* zone : all()) {
        if (zone->isActiveAndEnabled() && !zone->Seen(eye, room, view)) hidden.push_back(zone);
    }
}

void CullZone::ThroughOpenings(const Vec3& eye, const Mat4& viewProjection,
                               const std::vector<const CullZone*>& hidden,
                               std::vector<Portal>& seen) {
    seen.clear();
    const CullZone* room = RoomAround(eye);
    Mat4 narrowed;
    for (const CullZone* zone : all()) {
        if (!zone->isActiveAndEnabled() || zone->Contains(eye) ||
            std::find(hidden.begin(), hidden.end(), zone) != hidden.end()) {
            continue;
        }
        // A hall seen from outside every room has no opening to narrow it: it gets no portal and
        // keeps the whole view.
        const CullZone* opening = zone->hall ? room : zone;
        if (opening && opening->ViewThroughOpening(eye, viewProjection, narrowed)) {
            seen.push_back({zone, ClipVolume(narrowed)});
        }
    }
}

bool CullZone::Keeps(const std::string& childName) const {
    return std::find(keep.begin(), keep.end(), childName) != keep.end();
}

bool CullZone::ViewThroughOpening(const Vec3& eye, const Mat4& viewProjection,
                                  Mat4& throughOpening) const {
    if (openingSize == Vec3(0.0f)) return false;
    const Mat4 toClip = viewProjection * transform().localToWorldMatrix();
    Vec2 low(1.0f), high(-1.0f);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                        (corner & 4) ? 0.5f : -0.5f);
        const Vec4 clip = toClip * Vec4(openingCenter + sign * openingSize, 1.0f);
        // A corner at or behind the eye has no usable place on the screen, as the divide by w
        // would mirror it or blow it up.
        if (clip.w <= 1e-3f) return false;
        const Vec2 ndc = Vec2(clip) / clip.w;
        low = glm::min(low, ndc);
        high = glm::max(high, ndc);
    }
    low = glm::max(low, Vec2(-1.0f));
    high = glm::min(high, Vec2(1.0f));
    // An opening wholly off screen ends here: with x from 1.2 to 1.5, low stays 1 and high is
    // clamped to 1.
    if (high.x <= low.x || high.y <= low.y) return false;
    // Clip space stretched so that the rectangle fills it: x' = sx x + tx w, and so for y.
    Mat4 stretch(1.0f);
    const Vec2 scale = 2.0f / (high - low);
    stretch[0][0] = scale.x;
    stretch[1][1] = scale.y;
    // For x from 0 to 0.5 the scale is 4 and this shift -1, so 0 lands on -1 and 0.5 on 1.
    stretch[3][0] = -(high.x + low.x) / (high.x - low.x);
    stretch[3][1] = -(high.y + low.y) / (high.y - low.y);
    throughOpening = stretch * viewProjection;
    return true;
}

bool CullZone::Seen(const Vec3& eye, const CullZone* room, const ClipVolume& view) const {
    if (Contains(eye)) return true;
    if (hall) return !room || room->OpeningInView(view);
    return !room && OpeningInView(view);
}

bool CullZone::OpeningInView(const ClipVolume& view) const {
    if (openingSize == Vec3(0.0f)) return false;
    const Mat4 model = transform().localToWorldMatrix();
    const Vec3 opening = Vec3(model * Vec4(openingCenter, 1.0f));
    // Half the box's diagonal, grown by the largest scale, so the sphere holds the opening however
    // it is turned.
    const float radius = glm::length(openingSize) * 0.5f * math::LargestScale(model);
    return view.Overlaps(opening, radius);
}

}  // namespace engine
