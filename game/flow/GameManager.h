#pragma once
// GameManager: the day planner. In its first frame it reads how many days are finished and
// either resumes the plan the store keeps for that day (DayPlan) or builds the day's three
// activities, shuffles the three academic rooms and keeps that plan. Then it starts the first
// activity not yet finished: its module, its progress bar, its tutorial page, the one lit
// entry point and the where-to-go line; the finished ones' day marks are coloured. An activity
// counts as finished when its result is left (LevelEnd). The room transitions ask it for the
// prompt (StartLevelPrompt) and, on the way back, for the next activity (StartNextActivity);
// after the third the day-end panel opens.
// The level-start, tutorial and level-end panels' controls call StartLevel, HideTutorialPanel
// and LevelEnd.
//
// Rooms and entry points share one index: 0 to 2 the academic rooms, which the classroom and
// the worksheets take in shuffled order, 3 the hallway, 4 the exam hall. The scene supplies
// five entry points, three records in each of classRooms and workSheets and four modules;
// an operation that would index past a shorter list logs an error and returns.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/scene/ContentHooks.h"

namespace game {

class CheatStudentManager;
struct DayPlan;
class EntryPoints;
class GameUiManager;
class HallManager;
class PlayerMovement;
class QuestionManager;
class QueueQuestionManager;
class QueueStudentManager;
class StudentManager;

class GameManager : public engine::Component {
public:
    enum class ActivityType : int {
        Classroom = 0,
        WorksheetA = 1,
        WorksheetB = 2,
        WorksheetC = 3,
        Hallway = 4,
        Cheating = 5,
    };

    // The seats of one academic room.
    struct ClassRoomTransform {
        std::vector<engine::Ref<engine::Transform>> classroomTranform;

        static void Fields(FieldTable<ClassRoomTransform>& table);
    };
    // The worksheet queue's places in one academic room.
    struct QueueStudentTranfrom {
        std::vector<engine::Ref<engine::Transform>> queueStudentTranform;
        std::vector<engine::Ref<engine::Transform>> queueChairTranform;
        // Where a called student hands the sheet over, and where a finished one walks to.
        engine::Ref<engine::Transform> initalPoint;
        engine::Ref<engine::Transform> finalPoint;

        static void Fields(FieldTable<QueueStudentTranfrom>& table);
    };

    // The day in play order; only the first three are played.
    std::vector<ActivityType> todayActivities;
    // Activities started so far (0 to 3); the one in play is todayActivities[index - 1].
    int currentActivityIndex = 0;
    ActivityType currentActivity = ActivityType::Classroom;
    // Academic rooms not yet given out today, in shuffled order.
    std::vector<int> availableRoomIndexes;
    std::map<ActivityType, int> activityRoomMap;
    int academicRoomCount = 0;
    int entryPointIndex = 0;
    // Set only when an academic activity starts.
    bool isClassRoom = false;
    // The classroom's board has been wiped in the activity in play (set by the board).
    bool boardWiped = false;

    // Set by the scene, indexed by room.
    std::vector<engine::Ref<EntryPoints>> entryPoints;
    std::vector<ClassRoomTransform> classRooms;
    std::vector<QueueStudentTranfrom> workSheets;
    // The classroom, worksheet, hallway and exam-hall modules, in that order.
    std::vector<engine::Ref<engine::GameObject>> moduleManager;

    QuestionManager* questionManager = nullptr;
    PlayerMovement* playerMovement = nullptr;
    GameUiManager* gameUiManager = nullptr;
    HallManager* hallManager = nullptr;
    StudentManager* studentManager = nullptr;
    QueueStudentManager* queueStudentManager = nullptr;
    QueueQuestionManager* queueQuestionManager = nullptr;
    CheatStudentManager* cheatStudentManager = nullptr;

    // The enumerator's name ("Hallway"), or the number for a value outside the enumeration.
    static std::string ToString(ActivityType activity);

    // The fixed list of day 0 or day 1; empty for a drawn day.
    static std::vector<ActivityType> FixedDay(int day);
    // The day: the kept plan, or its list from the stored day count and then the rooms; then
    // the first activity not yet finished.
    void GenerateTodayActivities();
    void PrepareRooms();
    int AssignRoom(ActivityType activity);
    void AssignAcademicRoomAndStart(ActivityType activity);
    void ChangeEntryPoint(int index);
    void ApplyRoomSetup(int roomIndex);
    void StartNextActivity();
    void ActivateModule(ActivityType activity);

    // The head-up display's where-to-go line and the level-start prompt.
    void ShowActiveModulePrompt(int i);
    void StartLevelPrompt();
    void AddPrompts();

    // Bound to controls: the level-start, tutorial and level-end panels.
    void StartLevel();
    void SelectQuestionFunctionality();
    void HideTutorialPanel();
    void LevelEnd();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Bindings(engine::BindingTable& table);
    static void Fields(FieldTable<GameManager>& table);

private:
    // True when `index` is inside a list of `size` entries; otherwise logs which is missing.
    static bool Reaches(int size, int index, const char* list);
    bool HasUi() const;
    void DrawPlan(int day, const std::vector<ActivityType>& fixed);
    void ResumePlan(const DayPlan& plan);
    void LogTodayActivities() const;
    void SwitchOffEntryPoints();
    void RaiseDayEndOverMenu();
};

}  // namespace game
