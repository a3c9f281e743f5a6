#pragma once
// Furniture: the school's furniture as meshes of two sub-meshes, slot 0 wood and slot 1 metal.
// Each stands on its origin and faces +z (a chair's sitter looks along +z).
//
// The chair's seat is centred over its origin at `seatHeight`, where the figures' seated
// states rest their hips. A student desk 0.36 in front of the chair's origin (its near edge
// 0.12 in front) takes a seated student's forearms.
#include <memory>

#include "engine/render/Mesh.h"

namespace game {

class Furniture {
public:
    static std::shared_ptr<engine::Mesh> Chair(float seatHeight = 0.45f);
    static std::shared_ptr<engine::Mesh> Desk(float height = 0.64f);
    // The teacher's desk: wider, with a front panel towards the class (+z).
    static std::shared_ptr<engine::Mesh> TeacherDesk(float height = 0.76f);
};

}  // namespace game
