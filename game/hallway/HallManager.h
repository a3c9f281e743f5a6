#pragma once
// HallManager: hallway monitoring. For now it only says when the activity is started; the
// students and their habits come later.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/hallway/HallwayStudent.h"

namespace game {

class HallManager : public engine::Component {
public:
    void InitializeHallwayModule();

    void SpawnHallwayStudent();
    // Takes up `student` for monitoring unless one is already being handled.
    void InteractWithStudent(HallwayStudent& student);
    bool HasActiveStudent() const { return static_cast<bool>(activeStudent); }

    engine::Ref<HallwayStudent> activeStudent;
    // Students left to monitor; the way back from the hallway sets it for the next time.
    int studentCheck = 3;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
