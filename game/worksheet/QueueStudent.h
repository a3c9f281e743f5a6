#pragma once
// QueueStudent: fills the worksheet of the student who is walking up to the desk, from the
// banks of QueueQuestionManager: three statements with the student's answers, one drawing, or
// three pictures with the student's words. Each answer is drawn at random from the question's
// answers, so it may be right or wrong; the slot's isCorrect flag records which.
//
// A side-image word has one letter underlined in green: the first wrong letter of a misspelt
// word, a random letter of a correct one, so the underline alone gives nothing away.
//
// Services it looks up in its first frame: QueueQuestionManager.
#include <string>

#include "engine/core/Component.h"

namespace game {

class QueueQuestionManager;

class QueueStudent : public engine::Component {
public:
    QueueQuestionManager* queueQuestionManager = nullptr;

    void AssignRandomQuestions(int count);
    void AssignRandomDrawingQuestion();
    void AssignRandomImgQuestion(int count);

    // The word as rich text with its letter underlined; an empty word comes back as it is.
    static std::string BuildUnderlinedWord(const std::string& pickedWord,
                                           const std::string& correctWord);
    // Where the words first differ, letter case aside: -1 when they do not, the shorter
    // length when one is the beginning of the other.
    static int GetFirstDifferentIndex(const std::string& a, const std::string& b);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
