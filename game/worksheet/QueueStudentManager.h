#pragma once
// QueueStudentManager: the line of students handing in worksheets.
//
// When the teacher arrives in a worksheet room, one student is spawned at each waiting place
// of that room. One at a time a student is called (the first by the level's start, each later
// one by the student-calling panel's control): the sheet is filled for the category
// (QueueStudent), the student walks to the hand-over point (1 s), hands the sheet over and,
// a second later, the worksheet opens. Once the sheet is marked and graded
// (QueueQuestionManager) the student is sent away: the progress bar advances a quarter, the
// queue position's done mark shows, and after 2 s the student turns and walks to the exit,
// sad if a cross was drawn, and is hidden. After the last one the result follows: in
// Classroom 2 with its camera move, in the others with the classroom's end view.
//
// Services it looks up in its first frame: GameUiManager, GameManager, QueueStudent,
// SimpleShapeRecognizerUI, QueueQuestionManager, QuestionManager, AudioManager. It registers
// itself and, unlike the other services, never unregisters: it stays until the registry is
// cleared (a destroyed one reads as absent).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/scene/ContentHooks.h"

namespace game {

class AudioManager;
class GameManager;
class GameUiManager;
class QuestionManager;
class QueueQuestionManager;
class QueueStudent;
class SimpleShapeRecognizerUI;

class QueueStudentManager : public engine::Component {
public:
    using Places = std::vector<engine::Ref<engine::Transform>>;

    // Scene data.
    std::vector<const engine::Template*> studentPrefabs;
    const engine::Template* chairPrefab = nullptr;
    std::vector<std::string> IdleAnim;
    // Entry 0 the sad face, entry 1 the content one.
    std::vector<std::shared_ptr<engine::Material>> faceExpression;

    // The room in use.
    Places queueSpawnPoints;
    Places chairSpawnPoints;
    engine::Ref<engine::Transform> initialTargetPoint;
    engine::Ref<engine::Transform> finalTargetPoint;

    // Spawned, in call order.
    std::vector<engine::Ref<engine::GameObject>> queueStudents;
    std::vector<engine::Ref<engine::GameObject>> queueChairs;
    // The student being served.
    int currentIndex = 0;

    GameUiManager* gameUiManager = nullptr;
    QueueStudent* queueStudent = nullptr;
    QueueQuestionManager* queueQuestionManager = nullptr;
    QuestionManager* questionManager = nullptr;
    SimpleShapeRecognizerUI* drawControl = nullptr;
    GameManager* gameManager = nullptr;
    AudioManager* audioManager = nullptr;

    // Stores the waiting places, the chair places, the desk and the exit of the room in use.
    void SetQueueData(const Places& students, const Places& chairs,
                      engine::Ref<engine::Transform> initial, engine::Ref<engine::Transform> final);
    void SpawnQueueStudents();
    void MoveCurrentToInitial();
    void MoveCurrentToFinal();
    void RemoveAllQueueStudents();
    void SpawnChairs();
    void RemoveAllChair();

    void Awake() override;
    void Start() override;

    // QueueStudentManager.MoveCurrentToInitial, for the student-calling panel's control.
    static void Bindings(engine::BindingTable& table);
    static void Fields(FieldTable<QueueStudentManager>& table);

private:
    // The student at currentIndex, or nullptr when there is none or it is gone.
    engine::GameObject* CurrentStudent() const;
    void FillWorksheet();
    void OnReachedDesk(engine::Ref<engine::GameObject> student);
    engine::Routine ShowWorksheet();
    engine::Routine Leave(engine::Ref<engine::GameObject> student, std::string animation);
    void OnLeft(engine::Ref<engine::GameObject> student);
    void FinishQueue();
    void SetFace(engine::GameObject& student, int face) const;
    // A clone of `prefab` at the place's pose, as its child.
    engine::GameObject& Clone(const engine::Template& prefab, engine::Transform& place);
};

}  // namespace game
