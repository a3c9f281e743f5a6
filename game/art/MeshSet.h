#pragma once
// MeshSet: meshes made once and shared, so every object drawn with one is batched with the
// others (one draw per mesh and texture). The primitives are unit sized (1 m across, a
// cylinder 1 m tall, a capsule 2 m tall, as Shapes makes them); scale them with the object.
#include <memory>

#include "engine/render/Mesh.h"

namespace game {

struct MeshSet {
    using SharedMesh = std::shared_ptr<engine::Mesh>;

    SharedMesh box;
    SharedMesh roundedBox;  // corners rounded by a tenth
    SharedMesh cylinder;
    SharedMesh sphere;
    SharedMesh capsule;
    SharedMesh quad;  // facing -z
    SharedMesh chair;
    SharedMesh desk;
    SharedMesh teacherDesk;
    SharedMesh schoolBag;   // StudentProps.h
    SharedMesh handBubble;
    // The rooms' floors, coloured in their vertices (FloorMeshes): boards, the cafeteria's tiles
    // and the exam hall's lino.
    SharedMesh floorPlanks;
    SharedMesh floorTiles;
    SharedMesh floorLino;

    static MeshSet Make();
};

}  // namespace game
