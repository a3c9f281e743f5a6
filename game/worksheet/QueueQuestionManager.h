#pragma once
// QueueQuestionManager: the worksheet question banks. For now it only says when a category is
// chosen and when the marking starts; the banks and the marking come later.
#include "engine/core/Component.h"

namespace game {

class QueueQuestionManager : public engine::Component {
public:
    // 0 statement, 1 drawing, 2 side-image worksheets.
    void SelectQuestionCategory(int catergory);
    void StartStatementQA();
    // The closing view of a lesson in academic room 2; ends by showing the result panel.
    void RotateClass2Cam();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
