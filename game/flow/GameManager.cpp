/*
 * Runs the day as a sequence of three activities. Start finds the other managers, then
 * GenerateTodayActivities resumes or draws a plan and calls StartNextActivity, which sets the
 * current activity, its module, its door and its texts. StartLevelPrompt and StartLevel later
 * branch on entryPointIndex, with isClassRoom telling the two kinds of academic activity apart, so
 * both must be set before they run. LevelEnd stores the progress and sends the player back; the
 * next activity begins with another call of StartNextActivity.
 */
#include "game/flow/GameManager.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/ui/BindingTable.h"
#include "engine/ui/Text.h"
#include "game/avatar/PlayerMovement.h"
#include "game/classroom/QuestionManager.h"
#include "game/classroom/StudentManager.h"
#include "game/exam/CheatStudentManager.h"
#include "game/flow/DayPlan.h"
#include "game/flow/EntryPoints.h"
#include "game/flow/ServiceLookup.h"
#include "game/flow/StoredKeys.h"
#include "game/hallway/HallManager.h"
#include "game/presentation/GameUiManager.h"
#include "game/worksheet/QueueQuestionManager.h"
#include "game/worksheet/QueueStudentManager.h"
#include "game/scene/FieldTable.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Log;
using engine::Ref;
using engine::Settings;
using ActivityType = GameManager::ActivityType;
using Keys = StoredKeys;

constexpr std::string_view Self = "GameManager";
// Must equal DayPlan::Slots: a resumed plan with every slot finished has to reach the day-end
// branch of StartNextActivity.
constexpr int ActivitiesPerDay = 3;
constexpr int AcademicRooms = 3;
constexpr int HallwayEntryPoint = 3;
constexpr int ExamHallEntryPoint = 4;

// What differs between activities when one starts: moduleSlot indexes moduleManager, tutorialPage
// goes to ActiveTutorialPanel, and threeSections picks the three-section bar over the four-section
// one. The worksheets share module 1 but have their own pages.
struct ActivityFacts {
    std::string_view name;
    int moduleSlot;
    int tutorialPage;
    bool threeSections;
};

// Indexed by ActivityType.
constexpr std::array<ActivityFacts, 6> Activities{{
    {"Classroom", 0, 6, true},
    {"WorksheetA", 1, 1, false},
    {"WorksheetB", 1, 2, false},
    {"WorksheetC", 1, 3, false},
    {"Hallway", 2, 4, true},
    {"Cheating", 3, 5, false},
}};

// Nullptr for a value outside the enumeration.
const ActivityFacts* Facts(ActivityType activity) {
    // The cast turns a negative value into a very large one, so the single comparison below
    // rejects both -1 and 6.
    const auto index = static_cast<size_t>(activity);
    return index < Activities.size() ? &Activities[index] : nullptr;
}

// The where-to-go line of each entry point.
constexpr std::array<std::string_view, 5> WhereToGo{
    "Go to Classroom 1",      "Go to Classroom 2", "Go to Classroom 3",
    "Go to Cafeteria",        "Go to Examination Hall",
};

// One row of what closing the tutorial opens; the first row that holds wins. The board's row
// belongs to the tutorial shown before the wipe: once the board is clean, the tutorial that
// closes is the question tutorial, whatever a store left by an earlier run says.
struct TutorialClose {
    // A row holds when this activity is current, shownKey is stored and doneKey is not. The panel
    // is a member pointer, so the constant table can name it before any GameUiManager exists.
    ActivityType activity;
    std::string_view shownKey;
    std::string_view doneKey;
    Ref<GameObject> GameUiManager::*panel;
    std::string_view panelName;
    bool logsHide;
    bool onlyBeforeTheWipe = false;
};

// Order matters only for the two Classroom rows. With both tutorials shown and neither done, an
// unwiped board picks startBlackBoardErase; once boardWiped is set that row is skipped and the
// last one opens levelStartPanel.
constexpr std::array<TutorialClose, 7> TutorialCloses{{
    {ActivityType::Cheating, Keys::CHEATING_TUTORIAL, Keys::CHEATING_DONE,
     &GameUiManager::levelStartPanel, "levelStartPanel", false},
    {ActivityType::Classroom, Keys::BLACKBOARDERASE_TUTORIAL, Keys::CLASSROOMERASE_DONE,
     &GameUiManager::startBlackBoardErase, "startBlackBoardErase", false, true},
    {ActivityType::WorksheetA, Keys::STATEMENT_WORKSHEET_TUTORIAL, Keys::WORKSHEETA_DONE,
     &GameUiManager::levelStartPanel, "levelStartPanel", false},
    {ActivityType::WorksheetB, Keys::DRAWING_WORKSHEET_TUTORIAL, Keys::WORKSHEETB_DONE,
     &GameUiManager::levelStartPanel, "levelStartPanel", false},
    {ActivityType::WorksheetC, Keys::SIDEIMG_WORKSHEET_TUTORIAL, Keys::WORKSHEETC_DONE,
     &GameUiManager::levelStartPanel, "levelStartPanel", false},
    {ActivityType::Hallway, Keys::HALLWAY_TUTORIAL, Keys::HALLWAY_DONE,
     &GameUiManager::levelStartPanel, "levelStartPanel", false},
    {ActivityType::Classroom, Keys::CLASSROOM_TUTORIAL, Keys::CLASSROOM_DONE,
     &GameUiManager::levelStartPanel, "levelStartPanel", true},
}};

void NotSet(std::string_view name) {
    Log::Warning(std::string(Self) + ": " + std::string(name) + " is not set");
}

// Scene-set objects and texts: one the scene left unset, or that is gone, is logged instead.
void Switch(const Ref<GameObject>& object, bool on, std::string_view name) {
    if (object) {
        object->SetActive(on);
    } else {
        NotSet(name);
    }
}

void Write(const Ref<engine::Text>& text, std::string_view line, std::string_view name) {
    if (text) {
        text->text = line;
    } else {
        NotSet(name);
    }
}

// A stable sort by keys drawn once per entry, uniform in [0, 1]: equal keys keep their order.
void RandomOrder(std::vector<ActivityType>& list) {
    std::vector<std::pair<float, ActivityType>> keyed;
    keyed.reserve(list.size());
    for (ActivityType entry : list) keyed.emplace_back(engine::Random::value(), entry);
    // Only the key is compared, so the activities' own values have no say. Keys 0.7, 0.2 and 0.5
    // for A, B and C give the order B, C, A.
    std::ranges::stable_sort(keyed, {}, &std::pair<float, ActivityType>::first);
    std::ranges::transform(keyed, list.begin(), &std::pair<float, ActivityType>::second);
}

}  // namespace

std::string GameManager::ToString(ActivityType activity) {
    const ActivityFacts* facts = Facts(activity);
    return facts ? std::string(facts->name) : std::to_string(static_cast<int>(activity));
}

// A fixed list needs at least DayPlan::Slots entries, because DrawPlan indexes that many without a
// check. It must not repeat an activity either, or DayPlan::Fault would reject the kept plan at
// the next launch.
std::vector<ActivityType> GameManager::FixedDay(int day) {
    using enum ActivityType;
    if (day == 0) return {Classroom, WorksheetA, Cheating};
    if (day == 1) return {WorksheetB, Hallway, WorksheetC};
    return {};
}

// The plan must be in place before StartNextActivity, which reads todayActivities and
// currentActivityIndex. The marks and the raised day-end panel concern only a resumed day, since a
// fresh one has nothing finished.
void GameManager::GenerateTodayActivities() {
    const int day = Settings::GetInt(StoredKeys::TotalDaysKey, 0);
    const std::vector<ActivityType> fixed = FixedDay(day);
    const std::optional<DayPlan> kept = DayPlan::Load(day, fixed);
    if (kept) {
        ResumePlan(*kept);
    } else {
        DrawPlan(day, fixed);
    }
    StartNextActivity();
    if (!kept || !HasUi()) return;
    for (int mark = 0; mark < kept->finished; ++mark) gameUiManager->MarkDayProgress(mark);
    // StartNextActivity has already switched the day-end panel on in this case; here it only
    // changes its place among its siblings.
    if (kept->finished == DayPlan::Slots) RaiseDayEndOverMenu();
}

// The caller must have checked HasUi, as gameUiManager is used here without a test.
void GameManager::RaiseDayEndOverMenu() {
    // A launch opens the menu, which otherwise covers the day-end panel it never meets.
    const Ref<GameObject>& dayEnd = gameUiManager->dayEndPanel;
    const Ref<GameObject>& menu = gameUiManager->mainMenuPanel;
    // Sibling indexes can be compared only under one parent, so panels with different parents are
    // left as they are.
    if (!dayEnd || !menu || dayEnd->transform().parent() != menu->transform().parent()) return;
    const int menuIndex = menu->transform().GetSiblingIndex();
    if (dayEnd->transform().GetSiblingIndex() < menuIndex) {
        dayEnd->transform().SetSiblingIndex(menuIndex);
    }
}

// Sets up a new day: the list first, then the rooms, then the stored plan. An empty fixed list
// means that the order is drawn.
void GameManager::DrawPlan(int day, const std::vector<ActivityType>& fixed) {
    todayActivities = fixed;
    if (fixed.empty()) {
        todayActivities = {ActivityType::Classroom, ActivityType::Hallway, ActivityType::Cheating};
        std::vector<ActivityType> worksheets{ActivityType::WorksheetA, ActivityType::WorksheetB,
                                             ActivityType::WorksheetC};
        RandomOrder(worksheets);
        todayActivities.insert(todayActivities.end(), worksheets.begin(), worksheets.end());
        // All six activities are shuffled, but only the first three are played. Even if those are
        // all academic, the three rooms are enough.
        RandomOrder(todayActivities);
    }
    LogTodayActivities();
    currentActivityIndex = 0;
    // Must run before the loop below, because AssignRoom takes rooms from the list shuffled here
    // and records them in the map cleared here.
    PrepareRooms();
    // The rooms are given out now, in play order, so that the kept plan holds them.
    DayPlan plan{.day = day};
    for (int slot = 0; slot < DayPlan::Slots; ++slot) {
        const ActivityType activity = todayActivities[slot];
        const std::optional<int> fixedRoom = DayPlan::FixedRoom(activity);
        // With rooms shuffled to 2, 0, 1, day 0 becomes Classroom in 2, WorksheetA in 0 and
        // Cheating in 4. AssignRoom also remembers the choice, so starting the activity later
        // finds the same room.
        plan.entries[slot] = {activity, fixedRoom ? *fixedRoom : AssignRoom(activity)};
    }
    plan.Keep();
}

// Rebuilds the state that DrawPlan and the finished activities would have left. For Classroom in
// 2, WorksheetA in 0 and Cheating in 4 with one finished, the map holds both academic rooms, room
// 1 stays available, academicRoomCount is 1 and WorksheetA starts next. The plan has passed
// DayPlan::Load, so its rooms are distinct and in range.
void GameManager::ResumePlan(const DayPlan& plan) {
    todayActivities.clear();
    availableRoomIndexes = {0, 1, 2};
    activityRoomMap.clear();
    academicRoomCount = 0;
    for (int slot = 0; slot < DayPlan::Slots; ++slot) {
        const DayPlan::Entry& entry = plan.entries[slot];
        todayActivities.push_back(entry.activity);
        if (DayPlan::FixedRoom(entry.activity)) continue;
        activityRoomMap[entry.activity] = entry.room;
        std::erase(availableRoomIndexes, entry.room);
        // Only finished activities count here; the one that starts again is added by
        // AssignAcademicRoomAndStart. Counting it twice could use up the limit of three too early.
        if (slot < plan.finished) academicRoomCount += 1;
    }
    LogTodayActivities();
    Log::Info("Day resumed: " + std::to_string(plan.finished) + " of " +
              std::to_string(DayPlan::Slots) + " activities finished");
    // The activity under way when the game stopped starts again from its beginning.
    currentActivityIndex = plan.finished;
    if (plan.finished < DayPlan::Slots) return;
    // Stopped at the day's end: no door leads anywhere until the day is counted.
    const DayPlan::Entry& last = plan.entries.back();
    // StartNextActivity returns early on a finished day and sets neither of these, so they are
    // taken from the last activity, as if it had just been played.
    currentActivity = last.activity;
    entryPointIndex = last.room;
    SwitchOffEntryPoints();
}

void GameManager::LogTodayActivities() const {
    for (ActivityType activity : todayActivities) Log::Info("===> " + ToString(activity) + " <===");
}

// Refills and shuffles the academic rooms and forgets earlier assignments, so it must not run
// between DrawPlan's assignments and the activities that use them.
void GameManager::PrepareRooms() {
    availableRoomIndexes = {0, 1, 2};
    for (int i = 0; i < AcademicRooms; ++i) {
        // A place is swapped with itself or a later one, which makes each order equally likely if
        // the draw is uniform. The upper bound must be excluded: j = 3 would lie past the end of
        // the list.
        const int j = engine::Random::Range(i, AcademicRooms);
        std::swap(availableRoomIndexes[i], availableRoomIndexes[j]);
    }
    activityRoomMap.clear();
}

// Gives an activity its room, the same one however often it is asked; a room is used up only on
// the first request. Returns -1 when a new activity finds no room left.
int GameManager::AssignRoom(ActivityType activity) {
    if (const auto found = activityRoomMap.find(activity); found != activityRoomMap.end()) {
        return found->second;
    }
    if (availableRoomIndexes.empty()) {
        Log::Error("No academic rooms left!");
        return -1;
    }
    const int room = availableRoomIndexes.front();
    availableRoomIndexes.erase(availableRoomIndexes.begin());
    activityRoomMap[activity] = room;
    return room;
}

// Starts an academic activity in the room the plan gave it; AssignRoom normally finds that room in
// the map. On failure entryPointIndex and the doors keep their earlier values.
void GameManager::AssignAcademicRoomAndStart(ActivityType activity) {
    if (academicRoomCount >= AcademicRooms) {
        Log::Error("No academic rooms left!");
        return;
    }
    const int room = AssignRoom(activity);
    if (room < 0) return;
    entryPointIndex = room;
    academicRoomCount += 1;
    ChangeEntryPoint(room);
}

// Both checks come before anything is switched off, so a missing entry point leaves the present
// one lit.
void GameManager::ChangeEntryPoint(int index) {
    if (!Reaches(static_cast<int>(entryPoints.size()), index, "entryPoints")) return;
    if (!entryPoints[index]) {
        Log::Error(std::string(Self) + ": entry point " + std::to_string(index) + " is gone");
        return;
    }
    // All doors go dark first, which keeps a single one lit.
    SwitchOffEntryPoints();
    entryPoints[index]->ActivateEntryPoint();
    // The hallway and the exam hall, 3 and 4, have no records in classRooms or workSheets.
    if (index < AcademicRooms) ApplyRoomSetup(index);
}

// Points the classroom and the worksheet managers alike at the room, whichever kind of activity is
// starting. Both lists must therefore reach the index, while a missing manager skips only its own
// part.
void GameManager::ApplyRoomSetup(int roomIndex) {
    if (!Reaches(static_cast<int>(classRooms.size()), roomIndex, "classRooms") ||
        !Reaches(static_cast<int>(workSheets.size()), roomIndex, "workSheets")) {
        return;
    }
    if (Present(studentManager, Self)) {
        studentManager->studentSpawnPoints = classRooms[roomIndex].classroomTranform;
    }
    if (Present(questionManager, Self)) {
        const auto& anchors = questionManager->particlesTranform;
        if (Reaches(static_cast<int>(anchors.size()), roomIndex,
                    "QuestionManager.particlesTranform")) {
            questionManager->currentParticleTransform = anchors[roomIndex];
        }
    }
    if (Present(queueStudentManager, Self)) {
        const QueueStudentTranfrom& queue = workSheets[roomIndex];
        queueStudentManager->SetQueueData(queue.queueStudentTranform, queue.queueChairTranform,
                                          queue.initalPoint, queue.finalPoint);
    }
}

// Moves the day one step on. The index is raised before the activity is played, so it counts
// activities started: it is 1 during the first, which is the number LevelEnd stores when that one
// ends. At 3 the day-end panel opens and the index stays, so a further call only opens the panel
// again.
void GameManager::StartNextActivity() {
    if (currentActivityIndex >= ActivitiesPerDay) {
        if (HasUi()) Switch(gameUiManager->dayEndPanel, true, "dayEndPanel");
        Log::Info("Day Complete!");
        return;
    }
    if (!Reaches(static_cast<int>(todayActivities.size()), currentActivityIndex,
                 "todayActivities")) {
        return;
    }
    const ActivityType activity = todayActivities[currentActivityIndex];
    currentActivity = activity;
    currentActivityIndex += 1;
    // HideTutorialPanel reads this flag, so a wipe from an earlier activity must not carry over.
    boardWiped = false;

    const ActivityFacts* facts = Facts(activity);
    // A value outside the enumeration has no facts and falls back to the four-section bar.
    const bool threeSections = facts && facts->threeSections;
    if (HasUi()) {
        Switch(gameUiManager->threeSectionBar, threeSections, "threeSectionBar");
        Switch(gameUiManager->fourSectionBar, !threeSections, "fourSectionBar");
    }
    ActivateModule(activity);

    if (facts) {
        switch (activity) {
            case ActivityType::Classroom:
                // Hallway and Cheating leave this flag alone; it is read only when entryPointIndex
                // is an academic room.
                isClassRoom = true;
                AssignAcademicRoomAndStart(activity);
                break;
            case ActivityType::WorksheetA:
            case ActivityType::WorksheetB:
            case ActivityType::WorksheetC:
                isClassRoom = false;
                if (Present(queueQuestionManager, Self)) {
                    // Categories 0, 1 and 2 follow WorksheetA, B and C.
                    queueQuestionManager->SelectQuestionCategory(
                        static_cast<int>(activity) - static_cast<int>(ActivityType::WorksheetA));
                }
                AssignAcademicRoomAndStart(activity);
                break;
            case ActivityType::Hallway:
                // Set here directly, because only AssignAcademicRoomAndStart sets the index for
                // the academic rooms.
                entryPointIndex = HallwayEntryPoint;
                ChangeEntryPoint(HallwayEntryPoint);
                break;
            case ActivityType::Cheating:
                entryPointIndex = ExamHallEntryPoint;
                ChangeEntryPoint(ExamHallEntryPoint);
                break;
        }
        if (HasUi()) gameUiManager->ActiveTutorialPanel(facts->tutorialPage);
    }
    // Comes last because the switch above decides entryPointIndex.
    ShowActiveModulePrompt(entryPointIndex);
}

// The slot is checked first, so a list that is too short leaves the present module on. An activity
// without facts switches every module off.
void GameManager::ActivateModule(ActivityType activity) {
    const ActivityFacts* facts = Facts(activity);
    if (facts && !Reaches(static_cast<int>(moduleManager.size()), facts->moduleSlot,
                          "moduleManager")) {
        return;
    }
    // Everything goes off before one goes on, so two worksheets in a row switch their shared
    // module off and on again.
    for (const Ref<GameObject>& module : moduleManager) Switch(module, false, "a module");
    if (facts) Switch(moduleManager[facts->moduleSlot], true, "a module");
}

// An index outside 0 to 4 leaves the text as it was.
void GameManager::ShowActiveModulePrompt(int i) {
    if (i < 0 || i >= static_cast<int>(WhereToGo.size()) || !HasUi()) return;
    Write(gameUiManager->currentActivityText, WhereToGo[i], "currentActivityText");
}

// Chooses the prompt by entryPointIndex with the same ranges as StartLevel, so the line shown
// matches what the button starts.
void GameManager::StartLevelPrompt() {
    if (entryPointIndex >= 0 && entryPointIndex < AcademicRooms) {
        AddPrompts();
    } else if (entryPointIndex == HallwayEntryPoint && HasUi()) {
        Write(gameUiManager->promptText, "Monitor The Hallway", "promptText");
    } else if (entryPointIndex == ExamHallEntryPoint && HasUi()) {
        Write(gameUiManager->promptText, "Invigilate The Test", "promptText");
    }
}

// The room index cannot tell a lesson from a worksheet, as both use rooms 0 to 2; isClassRoom
// decides.
void GameManager::AddPrompts() {
    if (!HasUi()) return;
    Write(gameUiManager->promptText, isClassRoom ? "Ask The Students" : "Call The Students",
          "promptText");
}

// Hands control to the manager of the activity in play. If that manager is missing, nothing
// starts.
void GameManager::StartLevel() {
    if (entryPointIndex >= 0 && entryPointIndex < AcademicRooms) {
        SelectQuestionFunctionality();
    } else if (entryPointIndex == HallwayEntryPoint && Present(hallManager, Self)) {
        hallManager->InitializeHallwayModule();
    } else if (entryPointIndex == ExamHallEntryPoint && Present(cheatStudentManager, Self)) {
        cheatStudentManager->InitializedCheatingState();
    }
}

void GameManager::SelectQuestionFunctionality() {
    if (isClassRoom) {
        if (!Present(questionManager, Self)) return;
        questionManager->InitializeClassRoomQuestions();
        Log::Info("ClassRoom");
        return;
    }
    // Both are checked before either is used, so the questions do not start without the queue of
    // students.
    if (!Present(queueQuestionManager, Self) || !Present(queueStudentManager, Self)) return;
    queueQuestionManager->StartStatementQA();
    queueStudentManager->MoveCurrentToInitial();
    Log::Info("Worksheet");
}

// Opens what follows the closing tutorial, then closes the tutorial panel. The panel closes even
// when no row holds, for instance when the done key was stored in an earlier run.
void GameManager::HideTutorialPanel() {
    if (!HasUi()) return;
    const auto row = std::ranges::find_if(TutorialCloses, [this](const TutorialClose& close) {
        return close.activity == currentActivity && Settings::HasKey(close.shownKey) &&
               !Settings::HasKey(close.doneKey) && !(close.onlyBeforeTheWipe && boardWiped);
    });
    if (row != TutorialCloses.end()) {
        if (row->logsHide) Log::Info("Hide");
        Switch(gameUiManager->*(row->panel), true, row->panelName);
        // Stored even if the panel was not set, so this row opens its panel at most once while the
        // key is kept.
        Settings::SetInt(row->doneKey, 1);
    }
    Switch(gameUiManager->tutorialPanel, false, "tutorialPanel");
}

void GameManager::LevelEnd() {
    // Counted in the same frame as the result's coins, so a restart neither replays the
    // activity nor pays it again.
    if (currentActivityIndex > 0) DayPlan::KeepFinished(currentActivityIndex);
    // entryPointIndex still names the room being left, because it changes only when the next
    // activity starts.
    if (Present(playerMovement, Self)) playerMovement->TeleportPlayerBack(entryPointIndex);
}

void GameManager::Awake() { ServiceLocator::Register(this); }

// The lookups come first because GenerateTodayActivities starts an activity at once and uses these
// managers. One that is not found is skipped where it is needed, through Present or HasUi.
void GameManager::Start() {
    LookUp(questionManager);
    LookUp(playerMovement);
    LookUp(gameUiManager);
    LookUp(hallManager);
    LookUp(studentManager);
    LookUp(queueStudentManager);
    LookUp(queueQuestionManager);
    LookUp(cheatStudentManager);
    GenerateTodayActivities();
}

void GameManager::OnDestroy() { ServiceLocator::Unregister<GameManager>(); }

void GameManager::Bindings(engine::BindingTable& table) {
    table.Add("GameManager.StartLevel", &GameManager::StartLevel);
    table.Add("GameManager.HideTutorialPanel", &GameManager::HideTutorialPanel);
    table.Add("GameManager.LevelEnd", &GameManager::LevelEnd);
}

// Callers return on false, so a short list costs one step rather than a read past its end. Size 3
// with index 3 logs that entry 3 is missing.
bool GameManager::Reaches(int size, int index, const char* list) {
    if (index >= 0 && index < size) return true;
    Log::Error(std::string(Self) + ": " + list + " holds " + std::to_string(size) + ", so entry " +
               std::to_string(index) + " is missing");
    return false;
}

bool GameManager::HasUi() const { return Present(gameUiManager, Self); }

void GameManager::SwitchOffEntryPoints() {
    for (const Ref<EntryPoints>& entryPoint : entryPoints) {
        // An entry point that was left unset or is gone is skipped without a log line.
        if (entryPoint) entryPoint->gameObject().SetActive(false);
    }
}

void GameManager::ClassRoomTransform::Fields(FieldTable<ClassRoomTransform>& table) {
    table.Add("classroomTranform", &ClassRoomTransform::classroomTranform);
}

void GameManager::QueueStudentTranfrom::Fields(FieldTable<QueueStudentTranfrom>& table) {
    table.Add("queueStudentTranform", &QueueStudentTranfrom::queueStudentTranform);
    table.Add("queueChairTranform", &QueueStudentTranfrom::queueChairTranform);
    table.Add("initalPoint", &QueueStudentTranfrom::initalPoint);
    table.Add("finalPoint", &QueueStudentTranfrom::finalPoint);
}

// Only the lists the scene supplies are named; the manager pointers are absent because Start looks
// them up.
void GameManager::Fields(FieldTable<GameManager>& table) {
    table.Add("entryPoints", &GameManager::entryPoints);
    table.Add("classRooms", &GameManager::classRooms);
    table.Add("workSheets", &GameManager::workSheets);
    table.Add("moduleManager", &GameManager::moduleManager);
}

}  // namespace game
