/*
 * Fills a worksheet with randomly drawn questions and answers, and records in isCorrect whether
 * the answer shown is right. The fill methods take their material from the banks in
 * QueueQuestionManager and write into that object's display slots, so this component keeps no
 * sheet data itself. The statement and drawing fills only set the flag to true and depend on
 * ResetQuestionBool having cleared it, while the picture fill writes it both ways.
 */
#include "game/worksheet/QueueStudent.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/flow/ServiceLookup.h"
#include "game/worksheet/QueueQuestionManager.h"

namespace game {
namespace {

using engine::Log;

constexpr std::string_view Self = "QueueStudent";
constexpr std::string_view UnderlineColor = "#00FF00";

// std::tolower is undefined for most negative values, which a plain char may hold, hence the cast
// to unsigned char first.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

// `count` entries of `bank` drawn without repetition, in drawing order; a bank too small for
// the sheet is warned about and drawn whole.
template <typename Question>
std::vector<Question> Draw(const std::vector<Question>& bank, int count) {
    // Works on a copy, because picked entries are moved out and erased while the bank must stay
    // whole for the next student. With five questions and a count of 3, the picks come from 5,
    // then 4, then 3 entries, so no entry is drawn twice.
    std::vector<Question> remaining = bank;
    if (static_cast<int>(remaining.size()) < count) {
        Log::Warning("Not enough questions to assign.");
        count = static_cast<int>(remaining.size());
    }
    std::vector<Question> drawn;
    for (int i = 0; i < count; ++i) {
        const int pick = engine::Random::Range(0, static_cast<int>(remaining.size()));
        drawn.push_back(std::move(remaining[pick]));
        remaining.erase(remaining.begin() + pick);
    }
    return drawn;
}

// One of the answers, uniformly; a question without answers reads as an empty answer.
std::string PickAnswer(const std::vector<std::string>& answers) {
    if (answers.empty()) return {};
    return answers[engine::Random::Range(0, static_cast<int>(answers.size()))];
}

// True when position `i` of the sheet has a slot among `slotCount`; otherwise warns.
bool HasSlot(size_t i, size_t slotCount) {
    if (i < slotCount) return true;
    Log::Warning("No UI slot available for Question " + std::to_string(i + 1));
    return false;
}

}  // namespace

void QueueStudent::AssignRandomQuestions(int count) {
    if (!Present(queueQuestionManager, Self)) return;
    auto& slots = queueQuestionManager->statementUiText;
    const auto drawn = Draw(queueQuestionManager->statementQuestion, count);
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (!HasSlot(i, slots.size())) continue;
        StatementUIText& slot = slots[i];
        if (slot.questionText) slot.questionText->text = drawn[i].questionText;
        const std::string answer = PickAnswer(drawn[i].answers);
        // Compared exactly, letter case included, unlike the picture words. The flag is only
        // raised here, so a wrong answer relies on ResetQuestionBool for its false.
        if (answer == drawn[i].correctAnswer) slot.isCorrect = true;
        if (slot.answerText) slot.answerText->text = answer;
    }
}

void QueueStudent::AssignRandomDrawingQuestion() {
    if (!Present(queueQuestionManager, Self)) return;
    QueueQuestionManager& sheet = *queueQuestionManager;
    if (sheet.drawingQuestions.empty()) {
        Log::Warning("No drawing questions available.");
        return;
    }
    sheet.drawingAssign =
        engine::Random::Range(0, static_cast<int>(sheet.drawingQuestions.size()));
    // A reference, since isCorrect must be set in the bank itself: AnswerIsRight reads it back
    // there through drawingAssign.
    DrawingQuestions& question = sheet.drawingQuestions[sheet.drawingAssign];
    if (sheet.drawingStatementTxt) sheet.drawingStatementTxt->text = question.questionText;
    if (question.answerText.empty()) {
        Log::Warning("No answer sprites assigned to this question.");
        return;
    }
    const int pick = engine::Random::Range(0, static_cast<int>(question.answerText.size()));
    if (pick == 0) question.isCorrect = true;
    if (sheet.drawingImg) sheet.drawingImg->sprite = question.answerText[pick];
}

void QueueStudent::AssignRandomImgQuestion(int count) {
    if (!Present(queueQuestionManager, Self)) return;
    auto& slots = queueQuestionManager->sideImgUi;
    const auto drawn = Draw(queueQuestionManager->sideImgQuestions, count);
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (!HasSlot(i, slots.size())) continue;
        SideImgUi& slot = slots[i];
        if (slot.questionImg) slot.questionImg->sprite = drawn[i].sideImg;
        const std::string word = PickAnswer(drawn[i].answers);
        if (slot.Answer) slot.Answer->text = BuildUnderlinedWord(word, drawn[i].correctAnswer);
        // Assigned in both directions, so a flag left from the previous student cannot survive in
        // a filled slot.
        slot.isCorrect = EqualsIgnoringCase(word, drawn[i].correctAnswer);
    }
}

std::string QueueStudent::BuildUnderlinedWord(const std::string& pickedWord,
                                              const std::string& correctWord) {
    if (pickedWord.empty()) return pickedWord;
    const int length = static_cast<int>(pickedWord.size());
    // For "recieve" against "receive" the index is 3, so the i is underlined. For "appl" against
    // "apple" it is 4, one past the end, and the clamp below brings it back to 3.
    const int difference = GetFirstDifferentIndex(pickedWord, correctWord);
    int k = difference;
    if (EqualsIgnoringCase(pickedWord, correctWord) || difference == -1) {
        k = engine::Random::Range(0, length);
    }
    // A word that is a shorter beginning of the correct one is wrong at its end: there is no
    // letter past it, so its last letter is underlined.
    k = std::min(k, length - 1);
    // When k is the last letter, substr(k + 1) starts exactly at the end of the word, which yields
    // an empty string and does not throw.
    return pickedWord.substr(0, k) + "<u><color=" + std::string(UnderlineColor) + ">" +
           pickedWord[k] + "</color></u>" + pickedWord.substr(k + 1);
}

int QueueStudent::GetFirstDifferentIndex(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        if (Lower(a[i]) != Lower(b[i])) return static_cast<int>(i);
    }
    // The shared part matches here, so equal lengths mean the same word. With "cat" against "cats"
    // the result is 3, the index of the extra letter.
    return a.size() == b.size() ? -1 : static_cast<int>(n);
}

void QueueStudent::Awake() { ServiceLocator::Register(this); }

void QueueStudent::Start() { LookUp(queueQuestionManager); }

void QueueStudent::OnDestroy() { ServiceLocator::Unregister<QueueStudent>(); }

}  // namespace game
