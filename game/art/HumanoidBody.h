#pragma once
// HumanoidBody: the body and face meshes of a figure in its modelled pose (standing, arms
// down), built from rounded low-poly parts, each part tagged with the bone that carries it.
// The body has one sub-mesh per HumanoidSlot, in slot order.
#include "game/art/Geometry.h"
#include "game/art/HumanoidLook.h"
#include "game/art/HumanoidProportions.h"
#include "game/art/MeshAssembly.h"

namespace game {

class HumanoidBody {
public:
    static MeshAssembly Make(const HumanoidProportions& proportions, const HumanoidLook& look);
    // A square facing +z just in front of the head, for the face picture; it belongs to the
    // head bone.
    static Geometry Face(const HumanoidProportions& proportions);
};

}  // namespace game
