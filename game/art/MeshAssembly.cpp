/*
 * Gathers placed shapes into one geometry per material slot, then joins the slots in order into a
 * single mesh whose sub-mesh numbers match the slot numbers.
 */
#include "game/art/MeshAssembly.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace game {

MeshAssembly::MeshAssembly(int slotCount) : slots_(static_cast<size_t>(std::max(slotCount, 1))) {}

void MeshAssembly::Add(const Geometry& shape, const engine::Mat4& placement, int slot, int bone) {
    if (slot < 0 || slot >= slotCount()) {
        engine::Log::Error("A shape for slot " + std::to_string(slot) + " of an assembly of " +
                           std::to_string(slotCount()) + " slots was left out");
        return;
    }
    Slot& target = slots_[static_cast<size_t>(slot)];
    target.geometry.Append(shape.Placed(placement));
    // Only the vertices just appended take this bone, since resize leaves the earlier entries
    // alone; the list stays at one entry per vertex.
    target.bones.resize(target.geometry.vertices.size(), bone);
}

std::shared_ptr<engine::Mesh> MeshAssembly::Build(std::string name) const {
    Geometry merged;
    std::vector<engine::Mesh::SubMesh> subMeshes;
    for (const Slot& slot : slots_) {
        const auto start = static_cast<int>(merged.indices.size());
        merged.Append(slot.geometry);
        // A slot without shapes still gets a sub-mesh, of zero indices, so the slots after it keep
        // their numbers.
        subMeshes.push_back({start, static_cast<int>(merged.indices.size()) - start});
    }
    return merged.ToMesh(std::move(name), std::move(subMeshes));
}

std::vector<int> MeshAssembly::vertexBones() const {
    std::vector<int> bones;
    // Walks the slots in the same order as Build; the two must change together.
    for (const Slot& slot : slots_) bones.insert(bones.end(), slot.bones.begin(), slot.bones.end());
    return bones;
}

}  // namespace game
