#pragma once
// QuestionManager: the classroom question lesson. For now it holds the effect anchors the day
// planner chooses from and says when the lesson is started; the lesson itself comes later.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

template <typename T>
class FieldTable;

class QuestionManager : public engine::Component {
public:
    // One effect anchor per academic room, in room order; set by the scene.
    std::vector<engine::Ref<engine::Transform>> particlesTranform;
    // The anchor of the room in use; set by the day planner.
    engine::Ref<engine::Transform> currentParticleTransform;
    // Answers rightly accepted this lesson; the way back from a room clears it.
    int getCorrectAnswer = 0;

    void InitializeClassRoomQuestions();
    // The classroom's end view; the worksheet queue ends with it in Classrooms 1 and 3.
    void RotateClass1Cam();

    void Awake() override;
    void OnDestroy() override;

    static void Fields(FieldTable<QuestionManager>& table);
};

}  // namespace game
