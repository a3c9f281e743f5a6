/*
 * Fills a set with unit primitives, turned from geometry into named meshes here, and with floors,
 * furniture and props that their own classes hand over as finished meshes.
 */
#include "game/art/MeshSet.h"

#include "game/art/FloorMeshes.h"
#include "game/art/Furniture.h"
#include "game/art/Shapes.h"
#include "game/art/StudentProps.h"

namespace game {

MeshSet MeshSet::Make() {
    MeshSet set;
    set.box = Shapes::Box(engine::Vec3{1.0f}).ToMesh("Box");
    set.floorPlanks = FloorMeshes::Planks();
    set.floorTiles = FloorMeshes::Tiles();
    set.floorLino = FloorMeshes::Lino();
    set.roundedBox = Shapes::RoundedBox(engine::Vec3{1.0f}, 0.1f, 2).ToMesh("Rounded Box");
    set.cylinder = Shapes::Cylinder(0.5f, 1.0f, 12).ToMesh("Cylinder");
    set.sphere = Shapes::Sphere(0.5f, 12, 8).ToMesh("Sphere");
    // At 2 m tall and 0.5 m in radius, the capsule keeps 1 m of straight side between its round
    // ends.
    set.capsule = Shapes::Capsule(0.5f, 2.0f, 12, 3).ToMesh("Capsule");
    set.quad = Shapes::Quad(1.0f, 1.0f).ToMesh("Quad");
    set.chair = Furniture::Chair();
    set.desk = Furniture::Desk();
    set.teacherDesk = Furniture::TeacherDesk();
    set.schoolBag = StudentProps::SchoolBag();
    set.handBubble = StudentProps::HandBubble();
    return set;
}

}  // namespace game
