#pragma once
// Student: one seated classroom student. For now only what the teacher's tap reads and calls;
// raising hands, answering and the marker come with the classroom.
#include "engine/core/Component.h"

namespace game {

class Student : public engine::Component {
public:
    bool isHandRaised = false;

    void Answer();
    void HideArrow();
};

}  // namespace game
