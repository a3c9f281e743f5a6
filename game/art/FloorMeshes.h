#pragma once
// FloorMeshes: the rooms' floors as meshes whose colours are their own: wooden boards for the
// classrooms, square tiles for the cafeteria, a sheet of lino for the exam hall. Each piece is
// a quad with its tone in its vertex colours, darker towards the floor's edges where it meets
// the walls (ambient occlusion baked in); the pieces meet edge to edge, without seams: no
// texture and no second layer, so a floor costs a pixel no more than plain paint.
//
// Unit sized like MeshSet's box top (x and z from -0.5 to 0.5, at y = 0.5), laid out for the
// floor size in metres it is made for; scale the object to that size. Draw with a white
// material ("painted").
#include <memory>

#include "engine/render/Mesh.h"

namespace game {

class FloorMeshes {
public:
    // For a room's 12 by 14 floor.
    static std::shared_ptr<engine::Mesh> Planks(engine::Vec2 metres = {12.0f, 14.0f});
    static std::shared_ptr<engine::Mesh> Tiles(engine::Vec2 metres = {12.0f, 14.0f});
    static std::shared_ptr<engine::Mesh> Lino(engine::Vec2 metres = {12.0f, 14.0f});
};

}  // namespace game
