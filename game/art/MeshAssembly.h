#pragma once
// MeshAssembly: merges placed shapes into one Mesh with one sub-mesh per material slot, the
// way furniture and figures are drawn with a few materials in a few draw calls.
//
//   MeshAssembly chair(2);                       // slot 0 wood, slot 1 metal
//   chair.Add(Shapes::Box({0.4f, 0.04f, 0.4f}), Geometry::Pose({0, 0.45f, 0}), 0);
//   auto mesh = chair.Build("Chair");
//
// Each shape can be tagged with a bone; vertexBones() lists the tags in the built mesh's
// vertex order, which is what a SkinnedMeshRenderer takes.
#include <memory>
#include <string>
#include <vector>

#include "game/art/Geometry.h"

namespace game {

class MeshAssembly {
public:
    explicit MeshAssembly(int slotCount);

    int slotCount() const { return static_cast<int>(slots_.size()); }

    // A slot outside the assembly is logged and the shape left out.
    void Add(const Geometry& shape, const engine::Mat4& placement, int slot, int bone = 0);
    std::shared_ptr<engine::Mesh> Build(std::string name) const;
    // Per vertex of the built mesh, the bone its shape was tagged with.
    std::vector<int> vertexBones() const;

private:
    struct Slot {
        Geometry geometry;
        std::vector<int> bones;
    };
    std::vector<Slot> slots_;
};

}  // namespace game
