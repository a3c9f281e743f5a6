#pragma once
// StudentManager: the seated class of the classroom lesson. SpawnStudents seats one student
// from the templates on every seat of the room in use; for each question AssignStudents puts
// every hand down and, a moment later, raises the hands of the first seats (at least three,
// fewer than the whole class; with three seats or fewer, everyone). RemoveAllStudents clears
// the room when the teacher leaves.
//
// A student template carries a Student on its root or below it (see Student.h). Services it
// looks up in its first frame: GameUiManager.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/scene/ContentHooks.h"

namespace game {

class GameUiManager;
class Student;

class StudentManager : public engine::Component {
public:
    std::vector<const engine::Template*> studentPrefab;
    // The seats of the room in use, in seat order; the day planner sets them.
    std::vector<engine::Ref<engine::Transform>> studentSpawnPoints;
    std::vector<engine::Ref<Student>> students;
    // Seated idle states; each new student starts with one of them.
    std::vector<std::string> IdleAnim;
    // Entry 0 goes on every new student's face.
    std::vector<std::shared_ptr<engine::Material>> faceExpression;
    // Hands still up for the current question.
    int studentRaiseHand = 0;
    GameUiManager* gameUiManager = nullptr;

    void SpawnStudents();
    void AssignStudents();
    engine::Routine HandRaiseStudentsCoRoutinue();
    void ResetAllStudents();
    void RemoveAllStudents();
    void SetSpawnPoints(std::vector<engine::Ref<engine::Transform>> newPoints);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Fields(FieldTable<StudentManager>& table);

private:
    void Seat(engine::Transform& seat);
    // How many hands go up for a class of `classSize`.
    static int RaisedHandCount(int classSize);

    // The clones placed on the seats, which may hold more than their Student.
    std::vector<engine::Ref<engine::GameObject>> seated_;
};

}  // namespace game
