#pragma once
// CheatStudentManager: the exam hall's cheaters. For now it only says when the invigilation is
// started; the cheaters come later.
#include "engine/core/Component.h"

namespace game {

class CheatStudentManager : public engine::Component {
public:
    // Cheaters left to catch; the way back from the exam hall sets it for the next time.
    int totalCheater = 4;

    void InitializedCheatingState();

    void SpawnCheatingStudents();
    void RemoveAllCheatingStudents();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
