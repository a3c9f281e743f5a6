#pragma once
// StudentManager: the classroom's students. For now it holds the seats of the room in use,
// which the day planner sets; spawning the students comes later.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class StudentManager : public engine::Component {
public:
    // The seats of the room in use, in seat order.
    std::vector<engine::Ref<engine::Transform>> studentSpawnPoints;

    void SpawnStudents();
    void RemoveAllStudents();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
