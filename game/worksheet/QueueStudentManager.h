#pragma once
// QueueStudentManager: the queue of students handing in worksheets. For now it keeps the
// places of the room in use and says when the first student is called; the queue itself
// comes later. It stays registered until the registry is cleared.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class QueueStudentManager : public engine::Component {
public:
    using Places = std::vector<engine::Ref<engine::Transform>>;

    Places queueSpawnPoints;
    Places chairSpawnPoints;
    engine::Ref<engine::Transform> initialTargetPoint;
    engine::Ref<engine::Transform> finalTargetPoint;

    // Stores the waiting places, the chair places, the desk and the exit of the room in use.
    void SetQueueData(const Places& students, const Places& chairs,
                      engine::Ref<engine::Transform> initial, engine::Ref<engine::Transform> final);
    void MoveCurrentToInitial();
    void MoveCurrentToFinal();

    // Registers itself and, unlike the other services, never unregisters: it stays until the
    // registry is cleared (a destroyed one reads as absent).
    void SpawnQueueStudents();
    void RemoveAllQueueStudents();

    void Awake() override;
};

}  // namespace game
