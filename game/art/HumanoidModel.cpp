/*
 * Bundles the meshes and materials shared by figures of one kind, deriving all of them from one
 * set of proportions and one look.
 */
#include "game/art/HumanoidModel.h"

#include <array>

#include "game/art/HumanoidBody.h"

namespace game {

std::string_view HumanoidModel::SlotName(HumanoidSlot slot) {
    // Must follow the order of HumanoidSlot, whose value is the index.
    static constexpr std::array<std::string_view, HumanoidLook::slotCount> names{
        "Skin", "Shirt", "Bottom", "Neckwear", "Hair", "Shoes"};
    return names[static_cast<size_t>(slot)];
}

HumanoidModel HumanoidModel::Make(std::string name, const HumanoidProportions& proportions,
                                  const HumanoidLook& look) {
    HumanoidModel model;
    model.name = std::move(name);
    model.proportions = proportions;
    model.look = look;
    const MeshAssembly body = HumanoidBody::Make(proportions, look);
    model.body = body.Build(model.name + " Body");
    // Taken from the same assembly as the mesh, so bone indices and vertices stay matched.
    model.vertexBones = body.vertexBones();
    model.face = HumanoidBody::Face(proportions).ToMesh(model.name + " Face");
    for (int slot = 0; slot < HumanoidLook::slotCount; ++slot) {
        const auto kind = static_cast<HumanoidSlot>(slot);
        // Pushed in slot order to line up with the body's sub-meshes.
        model.materials.push_back(std::make_shared<engine::Material>(
            model.name + " " + std::string(SlotName(kind)), look.color(kind)));
    }
    return model;
}

}  // namespace game
