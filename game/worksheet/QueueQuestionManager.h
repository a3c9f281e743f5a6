#pragma once
// QueueQuestionManager: the worksheet question banks. For now it only says when a category is
// chosen and when the marking starts; the banks and the marking come later.
#include "engine/core/Component.h"

namespace game {

class QueueQuestionManager : public engine::Component {
public:
    // 0 statement, 1 drawing, 2 side-image worksheets.
    // Correctly marked sheets this activity; the way back from a room clears it.
    int totalCorrectCheck = 0;

    void SelectQuestionCategory(int catergory);
    void StartStatementQA();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
