#include "engine/render/CullZone.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ClipVolume.h"

namespace engine {

std::vector<CullZone*>& CullZone::all() {
    static std::vector<CullZone*> zones;
    return zones;
}

CullZone::CullZone() { all().push_back(this); }

CullZone::~CullZone() { std::erase(all(), this); }

bool CullZone::Contains(const Vec3& worldPoint) const {
    const Vec3 local = Vec3(glm::inverse(transform().localToWorldMatrix()) * Vec4(worldPoint, 1.0f));
    const Vec3 offset = glm::abs(local - center);
    return offset.x <= size.x * 0.5f && offset.y <= size.y * 0.5f && offset.z <= size.z * 0.5f;
}

void CullZone::Hidden(const Vec3& eye, const ClipVolume& view, std::vector<const CullZone*>& hidden) {
    hidden.clear();
    const bool eyeInAZone = std::any_of(all().begin(), all().end(), [&eye](const CullZone* zone) {
        return zone->isActiveAndEnabled() && zone->Contains(eye);
    });
    for (const CullZone* zone : all()) {
        if (zone->isActiveAndEnabled() && !zone->Seen(eye, eyeInAZone, view)) hidden.push_back(zone);
    }
}

bool CullZone::Keeps(const std::string& childName) const {
    return std::find(keep.begin(), keep.end(), childName) != keep.end();
}

bool CullZone::Seen(const Vec3& eye, bool eyeInAZone, const ClipVolume& view) const {
    if (Contains(eye)) return true;
    if (openingSize == Vec3(0.0f) || eyeInAZone) return false;
    const Mat4 model = transform().localToWorldMatrix();
    const Vec3 opening = Vec3(model * Vec4(openingCenter, 1.0f));
    const float radius = glm::length(openingSize) * 0.5f * math::LargestScale(model);
    return view.Overlaps(opening, radius);
}

}  // namespace engine
