#pragma once
// QueueQuestionManager: the worksheet question banks. For now it only says when a category is
// chosen and when the marking starts; the banks and the marking come later.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The sheets' records as far as the marking reads them: whether the answer shown is right.
struct StatementUIText {
    bool isCorrect = false;
};
struct DrawingQuestions {
    bool isCorrect = false;
};
struct SideImgUi {
    bool isCorrect = false;
};

class QueueQuestionManager : public engine::Component {
public:
    int32_t questionCategory = 0;
    std::vector<StatementUIText> statementUiText;
    std::vector<DrawingQuestions> drawingQuestions;
    int32_t drawingAssign = 0;
    std::vector<SideImgUi> sideImgUi;
    // Sheets of this activity marked with at least one wrong mark.
    int32_t totalCorrectCheck = 0;
    // The grade stamp's sprites, A, B, C and F, and the stamp itself (an image).
    std::vector<std::string> gradeSprites;
    engine::Ref<engine::GameObject> gradesImageComponent;

    // Marking is allowed; the marking surface ignores input while false.
    bool canCheck = false;

    // 0 statement, 1 drawing, 2 side-image worksheets.
    void SelectQuestionCategory(int catergory);
    void StartStatementQA();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
