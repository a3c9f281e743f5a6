#pragma once
// HumanoidModel: everything figures of one kind share: the body mesh in its modelled pose with
// each vertex's bone, the face mesh, and a material per slot. Make one per kind of figure at
// start-up and build any number of figures from it (HumanoidFigure).
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/art/HumanoidLook.h"
#include "game/art/HumanoidProportions.h"

namespace game {

struct HumanoidModel {
    std::string name;
    HumanoidProportions proportions;
    HumanoidLook look;
    std::shared_ptr<const engine::Mesh> body;
    std::vector<int> vertexBones;
    std::shared_ptr<const engine::Mesh> face;
    // One per HumanoidSlot, named "<name> Skin", "<name> Shirt", ... so a teacher's own
    // clothes carry the teacher's name.
    std::vector<std::shared_ptr<engine::Material>> materials;

    static HumanoidModel Make(std::string name, const HumanoidProportions& proportions,
                              const HumanoidLook& look);
    // The slot's name in material names: Skin, Shirt, Bottom, Neckwear, Hair, Shoes.
    static std::string_view SlotName(HumanoidSlot slot);
};

}  // namespace game
