/*
 * Builds a chair and two desks from simple solids, with sizes and positions written as plain
 * numbers around an origin on the floor. Each method fills a two-slot MeshAssembly piece by piece
 * and ends with Build, which gives the mesh. The height passed in is that of the finished seat or
 * table top, so slabs are centred half their thickness below it and the legs are shortened by the
 * full thickness.
 */
#include "game/art/Furniture.h"

#include "game/art/MeshAssembly.h"
#include "game/art/Shapes.h"

namespace game {
namespace {

using engine::Vec3;

constexpr int Wood = 0;
constexpr int Metal = 1;

// Four legs standing at (±x, ±z), reaching up to `height`.
void Legs(MeshAssembly& piece, float x, float z, float height, float radius) {
    for (const float sx : {-1.0f, 1.0f}) {
        for (const float sz : {-1.0f, 1.0f}) {
            piece.Add(Shapes::Cylinder(radius, height, 6),
                      Geometry::Pose({sx * x, height * 0.5f, sz * z}), Metal);
        }
    }
}

}  // namespace

std::shared_ptr<engine::Mesh> Furniture::Chair(float seatHeight) {
    MeshAssembly chair(2);
    const float seat = 0.04f;
    chair.Add(Shapes::RoundedBox({0.42f, seat, 0.40f}, 0.015f, 1),
              Geometry::Pose({0, seatHeight - seat * 0.5f, 0}), Wood);
    Legs(chair, 0.18f, 0.17f, seatHeight - seat, 0.017f);
    // The back posts start on the seat and end 0.4 above it; the backrest spans 0.18 to 0.38, so
    // the posts carry on 0.02 past its top.
    for (const float x : {-0.18f, 0.18f}) {
        chair.Add(Shapes::Cylinder(0.017f, 0.4f, 6), Geometry::Pose({x, seatHeight + 0.2f, -0.18f}),
                  Metal);
    }
    chair.Add(Shapes::RoundedBox({0.42f, 0.2f, 0.03f}, 0.012f, 1),
              Geometry::Pose({0, seatHeight + 0.28f, -0.19f}), Wood);
    return chair.Build("Chair");
}

std::shared_ptr<engine::Mesh> Furniture::Desk(float height) {
    MeshAssembly desk(2);
    const float top = 0.035f;
    desk.Add(Shapes::RoundedBox({0.7f, top, 0.48f}, 0.012f, 1),
             Geometry::Pose({0, height - top * 0.5f, 0}), Wood);
    desk.Add(Shapes::Box({0.62f, 0.1f, 0.4f}), Geometry::Pose({0, height - top - 0.06f, 0.02f}),
             Wood);
    Legs(desk, 0.31f, 0.2f, height - top, 0.018f);
    return desk.Build("Desk");
}

std::shared_ptr<engine::Mesh> Furniture::TeacherDesk(float height) {
    MeshAssembly desk(2);
    const float top = 0.045f;
    desk.Add(Shapes::RoundedBox({1.3f, top, 0.65f}, 0.015f, 1),
             Geometry::Pose({0, height - top * 0.5f, 0}), Wood);
    // The panel stops 0.1 above the floor: with height 0.76 it runs from 0.1 to 0.715, the
    // underside of the top.
    desk.Add(Shapes::Box({1.22f, height - top - 0.1f, 0.03f}),
             Geometry::Pose({0, (height - top + 0.1f) * 0.5f, 0.27f}), Wood);
    for (const float x : {-0.58f, 0.58f}) {
        desk.Add(Shapes::Box({0.04f, height - top, 0.58f}),
                 Geometry::Pose({x, (height - top) * 0.5f, 0}), Wood);
    }
    desk.Add(Shapes::RoundedBox({0.4f, 0.14f, 0.5f}, 0.01f, 1),
             Geometry::Pose({0.36f, height - top - 0.09f, -0.02f}), Metal);
    return desk.Build("Teacher Desk");
}

}  // namespace game
