#pragma once
// StudentProps: what a classroom student brings and shows: the school bag by the chair and the
// bubble with a raised hand that floats over a student who wants to answer. Both are meshes of
// a few sub-meshes, each drawn with its own material (the content names them in slot order).
#include <memory>

#include "engine/render/Mesh.h"

namespace game {

class StudentProps {
public:
    // Slot 0 the cloth, slot 1 the straps, handle and zip. Stands on its origin, about 0.3 m
    // wide and 0.35 m tall, its front pocket towards +z.
    static std::shared_ptr<engine::Mesh> SchoolBag();
    // Slot 0 the rim, slot 1 the bubble, slot 2 the hand, an open palm held up. Centred on its
    // origin in the xy plane, about 0.27 m wide, the hand on its +z face, the tail pointing
    // down to the student.
    static std::shared_ptr<engine::Mesh> HandBubble();
};

}  // namespace game
