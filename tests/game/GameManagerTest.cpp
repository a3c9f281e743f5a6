/*
 * Runs the day planner against a small school wired in code and checks what each step switches on,
 * logs and stores. Build empties the service registry and loads the scene, and the first frame
 * after it makes the planner choose its activities and start one. From there the tests call the
 * planner's operations directly, often after overwriting its public fields to reach one case.
 * Settings, Random and ServiceLocator are global state shared by the steps: a second Build over
 * the same Settings plays the part of a restarted game, which is how the kept day plan is tested.
 */
#include "game/flow/GameManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/ui/BindingTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/appearance/CharacterSelection.h"
#include "game/avatar/PlayerMovement.h"
#include "game/classroom/QuestionManager.h"
#include "game/classroom/StudentManager.h"
#include "game/exam/CheatStudentManager.h"
#include "game/flow/EntryPoints.h"
#include "game/flow/ServiceLocator.h"
#include "game/flow/StoredKeys.h"
#include "game/hallway/HallManager.h"
#include "game/presentation/GameUiManager.h"
#include "game/worksheet/QueueQuestionManager.h"
#include "game/worksheet/QueueStudentManager.h"
#include "game/worksheet/SimpleShapeRecognizerUI.h"
#include "support/SceneTest.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Ref;
using engine::Settings;
using engine::Transform;
using game::GameManager;
using game::StoredKeys;
using Activity = GameManager::ActivityType;
using Lines = std::vector<std::string>;

// The indices of the objects that are switched on.
std::vector<int> Lit(const std::vector<Ref<GameObject>>& objects) {
    std::vector<int> lit;
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        // activeSelf is the object's own switch, so a tutorial page counts as lit even while the
        // TutorialPanel above it is off.
        if (objects[i]->activeSelf()) lit.push_back(i);
    }
    return lit;
}

// Drops the log level and keeps the order, for comparing whole logs. A test that cares about the
// level asks the capture itself with Contains.
Lines Texts(const engine::LogCapture& log) {
    Lines texts;
    for (const auto& line : log.lines()) texts.push_back(line.text);
    return texts;
}

// The day list's lines, "===> Classroom <===" and so on.
Lines DayLines(const engine::LogCapture& log) {
    Lines day;
    for (const std::string& text : Texts(log)) {
        if (text.starts_with("===> ")) day.push_back(text);
    }
    return day;
}

// The flow objects of the school, wired in code: the head-up display's panels, the seven
// services the planner calls, five entry points tagged in index order, three rooms and four
// modules. The planner starts its day in the first frame.
class GameManagerTest : public test::SceneTest {
protected:
    // A fixed seed makes the shuffles repeatable; tests that need other draws seed again before
    // they build.
    void SetUp() override { engine::Random::Seed(1); }
    void TearDown() override {
        SceneTest::TearDown();
        game::ServiceLocator::Clear();
    }

    // Builds the school after emptying the registry, as a scene reload does; nothing has had
    // its first frame yet.
    void Build(bool withServices = true) {
        game::ServiceLocator::Clear();
        scene.Load([this, withServices](engine::Scene& s) {
            // The order matters: WireSchool fills the lists of the planner and of the question
            // manager, so both must exist before it runs. Without services it is skipped, and the
            // planner's lists stay empty.
            if (withServices) BuildServices(s);
            manager = &s.CreateObject("GameManager").AddComponent<GameManager>();
            if (withServices) WireSchool(s);
        });
    }

    void StartDay(std::optional<int> storedDays = std::nullopt) {
        // Written before Build because the planner reads the count in its first frame. With no
        // value the key stays out of the store, which is not the same as storing 0.
        if (storedDays) Settings::SetInt(StoredKeys::TotalDaysKey, *storedDays);
        Build();
        RunFrames(1);
    }

    // The tutorial pages and entry points that are switched on.
    std::vector<int> PagesShown() const { return Lit(ui->tutorialPanels); }
    std::vector<int> EntryPointsLit() const {
        std::vector<Ref<GameObject>> doors;
        for (const auto& entryPoint : manager->entryPoints) {
            // The planner holds the EntryPoints components; Lit needs the objects they sit on.
            doors.push_back(entryPoint->gameObject());
        }
        return Lit(doors);
    }

    // Forgets what earlier room setups left in the room-bound managers.
    void ForgetRoomSetup() {
        // StartDay has already set up the room of the first activity, so without this a check that
        // nothing was set up would see those leftovers.
        students->studentSpawnPoints.clear();
        questions->currentParticleTransform.Reset();
        queue->SetQueueData({}, {}, {}, {});
    }

    void ExpectRoomSetup(int room) {
        // One room index picks from three lists: the seats, the effect anchor and the worksheet
        // places. All must come from the same room, or students, effects and queue would end up in
        // different ones.
        EXPECT_EQ(students->studentSpawnPoints, manager->classRooms[room].classroomTranform);
        EXPECT_EQ(questions->currentParticleTransform, questions->particlesTranform[room]);
        const GameManager::QueueStudentTranfrom& places = manager->workSheets[room];
        EXPECT_EQ(queue->queueSpawnPoints, places.queueStudentTranform);
        EXPECT_EQ(queue->chairSpawnPoints, places.queueChairTranform);
        EXPECT_EQ(queue->initialTargetPoint, places.initalPoint);
        EXPECT_EQ(queue->finalTargetPoint, places.finalPoint);
    }

    void ExpectNoRoomSetup() {
        EXPECT_TRUE(students->studentSpawnPoints.empty());
        EXPECT_FALSE(questions->currentParticleTransform);
        EXPECT_TRUE(queue->queueSpawnPoints.empty());
        EXPECT_FALSE(queue->initialTargetPoint);
    }

    // The way back out of the room takes a second, then asks for the next activity.
    void ExpectWayBackToNextActivity() {
        const int index = manager->currentActivityIndex;
        // 59 frames leave the index alone and the 60th moves it, so a change in the length of the
        // walk shows up to the frame.
        RunFrames(59);
        EXPECT_EQ(manager->currentActivityIndex, index);
        RunFrames(1);
        EXPECT_EQ(manager->currentActivityIndex, index + 1);
    }

    // Set by Build and replaced by the next one, so a pointer copied out of here is stale after a
    // rebuild. After Build(false) in a fresh test only manager is set and the others are still
    // null.
    GameManager* manager = nullptr;
    game::GameUiManager* ui = nullptr;
    game::StudentManager* students = nullptr;
    game::QuestionManager* questions = nullptr;
    game::QueueStudentManager* queue = nullptr;
    game::QueueQuestionManager* sheets = nullptr;

private:
    static GameObject& Child(engine::Scene& s, const std::string& name, GameObject& parent,
                             bool active = true) {
        GameObject& object = s.CreateObject(name, &parent.transform());
        object.SetActive(active);
        return object;
    }

    static Ref<engine::Text> Label(engine::Scene& s, const std::string& name, GameObject& parent) {
        GameObject& object = Child(s, name, parent);
        object.AddComponent<engine::RectTransform>();
        return object.AddComponent<engine::Text>();
    }

    void BuildServices(engine::Scene& s) {
        GameObject& hud = s.CreateObject("Hud");
        ui = &hud.AddComponent<game::GameUiManager>();
        // The panels and bars start switched off, so one that is found on was opened by the
        // planner.
        ui->dayEndPanel = Child(s, "DayEndPanel", hud, false);
        ui->threeSectionBar = Child(s, "ThreeSectionBar", hud, false);
        ui->fourSectionBar = Child(s, "FourSectionBar", hud, false);
        ui->levelStartPanel = Child(s, "LevelStartPanel", hud, false);
        ui->progressBarPanel = Child(s, "ProgressBarPanel", hud, false);
        ui->joyStickPanel = Child(s, "JoyStickPanel", hud, false);
        ui->startBlackBoardErase = Child(s, "StartBlackBoardErase", hud, false);
        ui->questionPanel = Child(s, "QuestionPanel", hud, false);
        GameObject& tutorial = Child(s, "TutorialPanel", hud, false);
        ui->tutorialPanel = tutorial;
        // The pages start switched on, so seeing exactly one of them lit shows that the planner
        // turned the others off.
        for (int page = 0; page < 7; ++page) {
            ui->tutorialPanels.push_back(Child(s, "Page" + std::to_string(page), tutorial));
        }
        ui->currentActivityText = Label(s, "CurrentActivityText", hud);
        for (int mark = 0; mark < 3; ++mark) {
            GameObject& object = Child(s, "DayMark" + std::to_string(mark), hud);
            object.AddComponent<engine::RectTransform>();
            ui->dayProgress.push_back(object.AddComponent<engine::Image>());
        }
        ui->promptText = Label(s, "PromptText", hud);

        // The teacher with a face, which the way back out of a room dresses first.
        auto& teacher = s.CreateObject("Teacher").AddComponent<game::PlayerMovement>();
        // The face needs a renderer with a material slot to dress, and CharacterSelection below
        // supplies the expressions for it.
        GameObject& face = Child(s, "Face", teacher.gameObject());
        face.AddComponent<engine::SkinnedMeshRenderer>();
        teacher.faceMaterial = face;
        auto& selection = s.CreateObject("CharacterSelection").AddComponent<game::CharacterSelection>();
        selection.teacherExpression = {std::make_shared<engine::Material>("Happy"),
                                       std::make_shared<engine::Material>("Sad")};
        students = &s.CreateObject("StudentManager").AddComponent<game::StudentManager>();
        questions = &s.CreateObject("QuestionManager").AddComponent<game::QuestionManager>();
        // The only question, so a started lesson logs exactly this text in the rows below.
        questions->questions = {{"What is 1 + 1?", {"2", "3"}, "2"}};
        queue = &s.CreateObject("QueueStudentManager").AddComponent<game::QueueStudentManager>();
        sheets = &s.CreateObject("QueueQuestionManager").AddComponent<game::QueueQuestionManager>();
        s.CreateObject("Marking").AddComponent<game::SimpleShapeRecognizerUI>();
        s.CreateObject("HallManager").AddComponent<game::HallManager>();
        s.CreateObject("CheatStudentManager").AddComponent<game::CheatStudentManager>();
    }

    void WireSchool(engine::Scene& s) {
        // The position in this list is the entry point index and counts for more than the tag:
        // index 2, tagged Science, is announced as Classroom 3, and index 4, tagged Class3, as the
        // Examination Hall.
        for (const char* tag : {"Class1", "Class2", "Science", "Cafe", "Class3"}) {
            GameObject& door = s.CreateObject(std::string("EntryPoint") + tag);
            door.tag = tag;
            manager->entryPoints.push_back(door.AddComponent<game::EntryPoints>());
        }
        // The order fixes the module numbers in the rows below: 0 classroom, 1 worksheets, 2
        // hallway, 3 exam hall.
        for (const char* module : {"ClassroomModule", "WorksheetModule", "HallwayModule",
                                   "ExamHallModule"}) {
            manager->moduleManager.push_back(s.CreateObject(module));
        }
        // Three rooms match entry points 0 to 2. The cafeteria (3) and the exam hall (4) have no
        // room data, so a lookup with their index would run past these lists.
        for (int room = 0; room < 3; ++room) {
            const std::string name = "Room" + std::to_string(room);
            GameObject& root = s.CreateObject(name);
            // Each place is a transform of its own, such as Room1Desk, so taking a place from the
            // wrong room fails the comparison.
            auto place = [&](const std::string& what) -> Ref<Transform> {
                return Child(s, name + what, root).transform();
            };
            manager->classRooms.push_back({{place("Seat0"), place("Seat1")}});
            manager->workSheets.push_back(
                {{place("Queue0"), place("Queue1")}, {place("Chair0")}, place("Desk"),
                 place("Exit")});
            questions->particlesTranform.push_back(place("EffectAnchor"));
        }
    }
};

// The fixed days.
struct FixedDay {
    std::string name;
    // No value means an empty store.
    std::optional<int> storedDays;
    std::vector<Activity> activities;
    Lines lines;
};

class FixedDayTest : public GameManagerTest, public ::testing::WithParamInterface<FixedDay> {};

TEST_P(FixedDayTest, PlaysItsListAndLogsItInOrder) {
    // Must exist before StartDay, because the day list is logged during the first frame.
    engine::LogCapture log;
    StartDay(GetParam().storedDays);
    EXPECT_EQ(manager->todayActivities, GetParam().activities);
    EXPECT_EQ(DayLines(log), GetParam().lines);
    EXPECT_EQ(manager->currentActivity, GetParam().activities.front());
    // The index is one past the activity in play: it names the slot that starts next, so it is 1
    // while slot 0 runs.
    EXPECT_EQ(manager->currentActivityIndex, 1);
}

// A missing day count plays the same list as a stored 0.
INSTANTIATE_TEST_SUITE_P(
    Days, FixedDayTest,
    ::testing::Values(
        FixedDay{"EmptyStore", std::nullopt,
                 {Activity::Classroom, Activity::WorksheetA, Activity::Cheating},
                 {"===> Classroom <===", "===> WorksheetA <===", "===> Cheating <==="}},
        FixedDay{"DayZero", 0,
                 {Activity::Classroom, Activity::WorksheetA, Activity::Cheating},
                 {"===> Classroom <===", "===> WorksheetA <===", "===> Cheating <==="}},
        FixedDay{"DayOne", 1,
                 {Activity::WorksheetB, Activity::Hallway, Activity::WorksheetC},
                 {"===> WorksheetB <===", "===> Hallway <===", "===> WorksheetC <==="}}),
    [](const auto& info) { return info.param.name; });

// Any other stored count gives the random day.
class RandomDayTest : public GameManagerTest, public ::testing::WithParamInterface<int> {};

TEST_P(RandomDayTest, LogsEachKindOnceAndAnyKindCanComeInAnyPlayedSlot) {
    const std::set<std::string> everyKind{"===> Classroom <===",  "===> WorksheetA <===",
                                          "===> WorksheetB <===", "===> WorksheetC <===",
                                          "===> Hallway <===",    "===> Cheating <==="};
    // Six activities are drawn and listed, but only the first three are played, so only those
    // slots are watched.
    std::vector<std::set<Activity>> seenInSlot(3);
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        // Each seed a new store: a kept plan would be resumed instead of drawn.
        Settings::Close();
        // Overrides the seed from SetUp before Build, since the draw happens in the first frame
        // after it.
        engine::Random::Seed(seed);
        engine::LogCapture log;
        StartDay(GetParam());
        const Lines lines = DayLines(log);
        ASSERT_EQ(lines.size(), 6u) << "seed " << seed;
        // Six lines that form a set of six different kinds can hold no repeat.
        EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()), everyKind) << "seed " << seed;
        ASSERT_EQ(manager->todayActivities.size(), 6u);
        EXPECT_EQ(manager->currentActivity, manager->todayActivities.front());
        for (int slot = 0; slot < 3; ++slot) {
            seenInSlot[slot].insert(manager->todayActivities[slot]);
        }
    }
    // With six kinds and 60 draws an even shuffle leaves a given kind out of a given slot with a
    // chance of about (5/6)^60, or 2 in 100000. As the seeds are fixed, the result does not vary
    // between runs.
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(seenInSlot[slot].size(), 6u) << "slot " << slot;
}

// Counts below zero are not treated as day 0; they get the random day as well.
INSTANTIATE_TEST_SUITE_P(StoredCounts, RandomDayTest, ::testing::Values(7, -1, 2));

TEST_F(GameManagerTest, AcademicActivitiesTakeTheShuffledRoomsInOrder) {
    StartDay();
    // The first frame has already given out rooms. Dealing them again and setting the index and
    // the count back to 0 replays the same day from a known order.
    manager->PrepareRooms();
    // Copied because giving out a room removes it from the planner's list.
    const std::vector<int> shuffled = manager->availableRoomIndexes;
    manager->currentActivityIndex = 0;
    manager->academicRoomCount = 0;

    // Day 0: Classroom gets the head of the list, WorksheetA the second, Cheating none.
    manager->StartNextActivity();
    // With a shuffle of 2, 0, 1 the lesson goes to room 2, shown as Classroom 3, the worksheet
    // goes to room 0, shown as Classroom 1, and room 1 is left over.
    EXPECT_EQ(manager->entryPointIndex, shuffled[0]);
    EXPECT_EQ(EntryPointsLit(), std::vector<int>{shuffled[0]});
    EXPECT_EQ(Lit(manager->moduleManager), std::vector<int>{0});
    // Rooms are counted from 0 in code and from 1 on screen.
    EXPECT_EQ(ui->currentActivityText->text, "Go to Classroom " + std::to_string(shuffled[0] + 1));
    ExpectRoomSetup(shuffled[0]);

    manager->StartNextActivity();
    EXPECT_EQ(manager->entryPointIndex, shuffled[1]);
    EXPECT_EQ(ui->currentActivityText->text, "Go to Classroom " + std::to_string(shuffled[1] + 1));
    ExpectRoomSetup(shuffled[1]);

    manager->StartNextActivity();
    // The exam hall is a fixed place: it adds nothing to the room map and takes nothing from the
    // list.
    EXPECT_EQ(manager->entryPointIndex, 4);
    EXPECT_EQ(EntryPointsLit(), std::vector<int>{4});
    EXPECT_EQ(manager->activityRoomMap,
              (std::map<Activity, int>{{Activity::Classroom, shuffled[0]},
                                       {Activity::WorksheetA, shuffled[1]}}));
    EXPECT_EQ(manager->availableRoomIndexes, std::vector<int>{shuffled[2]});
    EXPECT_EQ(manager->academicRoomCount, 2);
}

TEST_F(GameManagerTest, TheRoomShuffleReachesEveryOrder) {
    StartDay();
    std::set<std::vector<int>> orders;
    // Three rooms have 3! = 6 orders, and 100 shuffles are ample to meet them all. The room map
    // has to be empty after each shuffle too, or an activity would keep a room from the earlier
    // deal.
    for (int draw = 0; draw < 100; ++draw) {
        manager->PrepareRooms();
        orders.insert(manager->availableRoomIndexes);
        EXPECT_TRUE(manager->activityRoomMap.empty());
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(GameManagerTest, AHallwayFirstDayLightsTheCafeteriaAndSetsUpNoRoom) {
    // A random day is played until one starts in the hallway.
    for (uint32_t seed = 1; seed < 200; ++seed) {
        engine::Random::Seed(seed);
        Settings::SetInt(StoredKeys::TotalDaysKey, 2);
        Build();
        // Set before the first frame, so the check below can show that the hallway leaves the flag
        // as it found it.
        manager->isClassRoom = true;
        RunFrames(1);
        if (manager->todayActivities.front() == Activity::Hallway) break;
    }
    ASSERT_EQ(manager->currentActivity, Activity::Hallway);

    EXPECT_TRUE(ui->threeSectionBar->activeSelf());
    EXPECT_FALSE(ui->fourSectionBar->activeSelf());
    EXPECT_EQ(Lit(manager->moduleManager), std::vector<int>{2});
    EXPECT_EQ(EntryPointsLit(), std::vector<int>{3});
    EXPECT_EQ(PagesShown(), std::vector<int>{4});
    EXPECT_EQ(manager->entryPointIndex, 3);
    EXPECT_EQ(ui->currentActivityText->text, "Go to Cafeteria");
    EXPECT_TRUE(manager->isClassRoom);
    // The hallway has its own entry point and does not use up one of the three academic rooms.
    EXPECT_EQ(manager->academicRoomCount, 0);
    ExpectNoRoomSetup();
}

// What starting each kind of activity switches on.
struct ActivityStart {
    Activity activity;
    // True expects the three-section bar and false the four-section one; exactly one of them is
    // lit.
    bool threeSections;
    int module;
    int page;
    std::optional<int> entryPoint;  // none: the next academic room
    std::optional<bool> isClassRoom;  // none: left as it was
    // The whole log of the start, so an unexpected line fails the row as well.
    Lines calls;
    int category = -1;  // the worksheet category chosen; -1: none
};

class ActivityStartTest : public GameManagerTest,
                          public ::testing::WithParamInterface<ActivityStart> {};

TEST_P(ActivityStartTest, ShowsItsBarModuleEntryPointAndPage) {
    const ActivityStart& start = GetParam();
    StartDay();
    // StartDay has already begun a lesson, so its traces are cleared: the room setup, the dealt
    // rooms, the room count and the place in the day. The list is then cut to the single activity
    // under test.
    ForgetRoomSetup();
    manager->PrepareRooms();
    manager->academicRoomCount = 0;
    manager->todayActivities = {start.activity};
    manager->currentActivityIndex = 0;
    // Starts from the opposite of what the row expects, so the planner has to write the flag
    // itself. For a row without a value it starts as true and has to stay true.
    manager->isClassRoom = !start.isClassRoom.value_or(false);
    const bool isClassRoomBefore = manager->isClassRoom;
    // Read before the start, because the start takes this room off the list.
    const int nextRoom = manager->availableRoomIndexes.front();
    // A value no row sets, so a category left alone stays recognisable.
    sheets->questionCategory = -1;
    engine::LogCapture log;

    manager->StartNextActivity();

    // Falls back to the room read above when the row names no entry point, as for the lesson and
    // the three worksheets.
    const int entryPoint = start.entryPoint.value_or(nextRoom);
    EXPECT_EQ(manager->currentActivity, start.activity);
    EXPECT_EQ(manager->currentActivityIndex, 1);
    EXPECT_EQ(ui->threeSectionBar->activeSelf(), start.threeSections);
    EXPECT_EQ(ui->fourSectionBar->activeSelf(), !start.threeSections);
    EXPECT_EQ(Lit(manager->moduleManager), std::vector<int>{start.module});
    EXPECT_EQ(PagesShown(), std::vector<int>{start.page});
    EXPECT_EQ(manager->entryPointIndex, entryPoint);
    EXPECT_EQ(EntryPointsLit(), std::vector<int>{entryPoint});
    EXPECT_EQ(manager->isClassRoom, start.isClassRoom.value_or(isClassRoomBefore));
    const Lines whereToGo{"Go to Classroom 1", "Go to Classroom 2", "Go to Classroom 3",
                          "Go to Cafeteria", "Go to Examination Hall"};
    EXPECT_EQ(ui->currentActivityText->text, whereToGo[entryPoint]);
    EXPECT_EQ(sheets->questionCategory, start.category);
    EXPECT_EQ(Texts(log), start.calls);
    // A fixed entry point means the hallway or the exam hall, where none of the room-bound
    // managers may be touched.
    if (start.entryPoint) {
        ExpectNoRoomSetup();
    } else {
        ExpectRoomSetup(nextRoom);
    }
}

// The three worksheets share module 1 and differ in page and category: A has page 1 and category
// 0, B page 2 and category 1, C page 3 and category 2. The lesson shows page 6, after the exam
// hall's page 5.
INSTANTIATE_TEST_SUITE_P(
    EachKind, ActivityStartTest,
    ::testing::Values(
        ActivityStart{Activity::Classroom, true, 0, 6, std::nullopt, true, {}},
        ActivityStart{Activity::WorksheetA, false, 1, 1, std::nullopt, false, {}, 0},
        ActivityStart{Activity::WorksheetB, false, 1, 2, std::nullopt, false, {}, 1},
        ActivityStart{Activity::WorksheetC, false, 1, 3, std::nullopt, false, {}, 2},
        ActivityStart{Activity::Hallway, true, 2, 4, 3, std::nullopt, {}},
        ActivityStart{Activity::Cheating, false, 3, 5, 4, std::nullopt, {}}),
    [](const auto& info) { return GameManager::ToString(info.param.activity); });

// The prompt and what the start control starts, by entry point.
struct LevelStart {
    int entryPoint;
    bool isClassRoom;
    std::string prompt;
    Lines calls;
};

class LevelStartTest : public GameManagerTest, public ::testing::WithParamInterface<LevelStart> {};

TEST_P(LevelStartTest, WritesThePromptAndStartsTheActivitysManager) {
    StartDay();
    // Written straight into the planner, so a row can ask for an entry point that day 0 would not
    // lead to.
    manager->entryPointIndex = GetParam().entryPoint;
    manager->isClassRoom = GetParam().isClassRoom;
    // A marker text: if it is still there afterwards, the prompt was not written at all.
    ui->promptText->text = "before";
    engine::LogCapture log;
    manager->StartLevelPrompt();
    manager->StartLevel();
    EXPECT_EQ(ui->promptText->text, GetParam().prompt);
    EXPECT_EQ(Texts(log), GetParam().calls);
    // A worksheet level opens marking before calling the first student; the academic
    // activities and the hallway open the progress bar.
    const bool worksheet = GetParam().entryPoint == 1;
    // Marking may be open for the worksheet row only; a lesson that opened it would let the player
    // mark sheets during the questions.
    EXPECT_EQ(sheets->canCheck, worksheet);
    EXPECT_EQ(ui->progressBarPanel->activeSelf(),
              GetParam().entryPoint >= 0 && GetParam().entryPoint < 4);
}

// Rows 0 and 2 are two rooms for the same lesson, so their prompt and log are equal. The worksheet
// row logs that no students are left because the fixture gives the queue none. Index 5 lies past
// the last entry point and -1 before the first: both leave the prompt as it was and start nothing.
// Index 4, the exam hall, has a test of its own.
INSTANTIATE_TEST_SUITE_P(
    ByEntryPoint, LevelStartTest,
    ::testing::Values(
        LevelStart{0, true, "Ask The Students", {"QUESTION: What is 1 + 1?", "ClassRoom"}},
        LevelStart{1, false, "Call The Students",
                   {"No more students.", "Worksheet"}},
        LevelStart{2, true, "Ask The Students", {"QUESTION: What is 1 + 1?", "ClassRoom"}},
        LevelStart{3, true, "Monitor The Hallway", {}},
        LevelStart{5, true, "before", {}},
        LevelStart{-1, false, "before", {}}));

TEST_F(GameManagerTest, StartingTheHallwayHandsTheActivityToTheHallManager) {
    StartDay();
    manager->entryPointIndex = 3;
    // Opened first, so finding it closed afterwards shows that the hall manager took it away.
    ui->levelStartPanel->SetActive(true);
    manager->StartLevel();
    EXPECT_FALSE(ui->levelStartPanel->activeSelf());
    EXPECT_TRUE(ui->progressBarPanel->activeSelf());
    EXPECT_TRUE(ui->joyStickPanel->activeSelf());
    const auto* teacher = scene.Find("Teacher")->GetComponent<game::PlayerMovement>();
    // The teacher can deal with students in the hallway only once this flag is set, so a hallway
    // level without it could not be played.
    EXPECT_TRUE(teacher->canIntractwithHallStudent);
}

// The exam hall hands over to the invigilation, which takes the level-start panel away.
TEST_F(GameManagerTest, StartLevelInTheExamHallStartsTheInvigilation) {
    StartDay();
    manager->entryPointIndex = 4;
    // As in the hallway test, the panel has to be open for its closing to mean something.
    ui->levelStartPanel->SetActive(true);
    manager->StartLevelPrompt();
    manager->StartLevel();
    EXPECT_EQ(ui->promptText->text, "Invigilate The Test");
    EXPECT_FALSE(ui->levelStartPanel->activeSelf());
}

// Closing the tutorial: what opens and which done key is written.
struct TutorialClose {
    std::string name;
    Activity activity;
    // Keys present in the store before the close. Their presence is what counts: the test stores
    // each of them as 0, the done keys included.
    std::vector<std::string_view> storedKeys;
    std::string opens;  // "LevelStartPanel", "StartBlackBoardErase" or "" for nothing
    std::string_view doneKey;  // empty: nothing written
    // Closing the lesson's question tutorial is the one case that logs Hide.
    bool logsHide = false;
    // Tells the planner that the board is already clean in this lesson, so the erase step must not
    // come again.
    bool boardWiped = false;
};

class TutorialCloseTest : public GameManagerTest,
                          public ::testing::WithParamInterface<TutorialClose> {};

TEST_P(TutorialCloseTest, OpensWhatTheFirstCloseLeadsToAndAlwaysClosesTheTutorial) {
    const TutorialClose& close = GetParam();
    StartDay();
    // Set directly, without starting the activity, so that only the close itself is tested.
    manager->currentActivity = close.activity;
    for (std::string_view key : close.storedKeys) Settings::SetInt(key, 0);
    manager->boardWiped = close.boardWiped;
    ui->tutorialPanel->SetActive(true);
    // A copy of the whole store plus the one key the close should add. Comparing complete stores
    // also catches a write to any other key.
    auto expectedStore = Settings::values();
    if (!close.doneKey.empty()) expectedStore[std::string(close.doneKey)] = 1;
    engine::LogCapture log;

    manager->HideTutorialPanel();

    EXPECT_FALSE(ui->tutorialPanel->activeSelf());
    EXPECT_EQ(ui->levelStartPanel->activeSelf(), close.opens == "LevelStartPanel");
    EXPECT_EQ(ui->startBlackBoardErase->activeSelf(), close.opens == "StartBlackBoardErase");
    EXPECT_EQ(Settings::values(), expectedStore);
    EXPECT_EQ(log.Contains("Hide", LogLevel::Info), close.logsHide);
}

// A close leads on only if the activity's tutorial was shown and its done key is absent. The
// lesson has two tutorials and the board comes first: with both shown and neither done the erase
// panel opens, and the questions get their turn once the erase is done or the board is wiped. A
// later close, a tutorial that was never shown, or a key that belongs to another activity closes
// the panel and writes nothing.
INSTANTIATE_TEST_SUITE_P(
    Rows, TutorialCloseTest,
    ::testing::Values(
        TutorialClose{"Cheating", Activity::Cheating, {StoredKeys::CHEATING_TUTORIAL},
                      "LevelStartPanel", StoredKeys::CHEATING_DONE},
        TutorialClose{"Blackboard", Activity::Classroom, {StoredKeys::BLACKBOARDERASE_TUTORIAL},
                      "StartBlackBoardErase", StoredKeys::CLASSROOMERASE_DONE},
        TutorialClose{"WorksheetA", Activity::WorksheetA,
                      {StoredKeys::STATEMENT_WORKSHEET_TUTORIAL}, "LevelStartPanel",
                      StoredKeys::WORKSHEETA_DONE},
        TutorialClose{"WorksheetB", Activity::WorksheetB, {StoredKeys::DRAWING_WORKSHEET_TUTORIAL},
                      "LevelStartPanel", StoredKeys::WORKSHEETB_DONE},
        TutorialClose{"WorksheetC", Activity::WorksheetC, {StoredKeys::SIDEIMG_WORKSHEET_TUTORIAL},
                      "LevelStartPanel", StoredKeys::WORKSHEETC_DONE},
        TutorialClose{"Hallway", Activity::Hallway, {StoredKeys::HALLWAY_TUTORIAL},
                      "LevelStartPanel", StoredKeys::HALLWAY_DONE},
        TutorialClose{"ClassroomQuestions", Activity::Classroom,
                      {StoredKeys::BLACKBOARDERASE_TUTORIAL, StoredKeys::CLASSROOMERASE_DONE,
                       StoredKeys::CLASSROOM_TUTORIAL},
                      "LevelStartPanel", StoredKeys::CLASSROOM_DONE, true},
        TutorialClose{"ClassroomQuestionsWithoutTheBoard", Activity::Classroom,
                      {StoredKeys::CLASSROOM_TUTORIAL}, "LevelStartPanel",
                      StoredKeys::CLASSROOM_DONE, true},
        TutorialClose{"BlackboardBeforeQuestions", Activity::Classroom,
                      {StoredKeys::BLACKBOARDERASE_TUTORIAL, StoredKeys::CLASSROOM_TUTORIAL},
                      "StartBlackBoardErase", StoredKeys::CLASSROOMERASE_DONE},
        // An earlier run stopped with the board's tutorial open: this lesson began at the erase
        // panel, and once the board is clean the tutorial that closes is the question one.
        TutorialClose{"QuestionsAfterTheWipeWithTheBoardsCloseNeverHandled", Activity::Classroom,
                      {StoredKeys::BLACKBOARDERASE_TUTORIAL, StoredKeys::CLASSROOM_TUTORIAL},
                      "LevelStartPanel", StoredKeys::CLASSROOM_DONE, true, true},
        TutorialClose{"LaterClose", Activity::Cheating,
                      {StoredKeys::CHEATING_TUTORIAL, StoredKeys::CHEATING_DONE}, "", ""},
        TutorialClose{"ShownOnceKeyAbsent", Activity::WorksheetB, {}, "", ""},
        TutorialClose{"AnotherActivitysKey", Activity::Hallway, {StoredKeys::CHEATING_TUTORIAL},
                      "", ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(GameManagerTest, TheClassroomsTwoTutorialsLeadOnOneAfterTheOther) {
    StartDay();
    // The store is empty, so day 0 is played and it begins with the lesson.
    ASSERT_EQ(manager->currentActivity, Activity::Classroom);
    engine::LogCapture log;

    // Arrival shows the blackboard tutorial; closing it opens the blackboard panel.
    Settings::SetInt(StoredKeys::BLACKBOARDERASE_TUTORIAL, 0);
    ui->tutorialPanel->SetActive(true);
    manager->HideTutorialPanel();
    EXPECT_TRUE(ui->startBlackBoardErase->activeSelf());
    EXPECT_FALSE(ui->levelStartPanel->activeSelf());
    EXPECT_EQ(Settings::GetInt(StoredKeys::CLASSROOMERASE_DONE), 1);
    // Hide belongs to the question tutorial, so it must not be logged yet.
    EXPECT_FALSE(log.Contains("Hide", LogLevel::Info));

    // The clean board shows the question tutorial; closing it opens the level-start panel.
    ui->startBlackBoardErase->SetActive(false);
    Settings::SetInt(StoredKeys::CLASSROOM_TUTORIAL, 0);
    ui->tutorialPanel->SetActive(true);
    manager->HideTutorialPanel();
    EXPECT_TRUE(ui->levelStartPanel->activeSelf());
    EXPECT_FALSE(ui->startBlackBoardErase->activeSelf());
    EXPECT_EQ(Settings::GetInt(StoredKeys::CLASSROOM_DONE), 1);
    EXPECT_TRUE(log.Contains("Hide", LogLevel::Info));

    // A later close only closes the tutorial panel.
    ui->levelStartPanel->SetActive(false);
    ui->tutorialPanel->SetActive(true);
    // Taken after both done keys are written, so the third close is shown to add nothing.
    const auto store = Settings::values();
    // Drops the Hide line of the second close, so that an empty log below speaks for the third one
    // alone.
    log.Clear();
    manager->HideTutorialPanel();
    EXPECT_FALSE(ui->tutorialPanel->activeSelf());
    EXPECT_FALSE(ui->levelStartPanel->activeSelf());
    EXPECT_FALSE(ui->startBlackBoardErase->activeSelf());
    EXPECT_EQ(Settings::values(), store);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(GameManagerTest, AfterTheThirdActivityOnlyTheDayEndPanelOpens) {
    StartDay();
    manager->StartNextActivity();
    manager->StartNextActivity();
    // All three slots have been started, so the next call has no activity left.
    ASSERT_EQ(manager->currentActivityIndex, 3);
    // Snapshots of what the exam hall left on, to compare with what the call at the end of the day
    // leaves.
    const std::vector<int> modules = Lit(manager->moduleManager);
    const std::vector<int> doors = EntryPointsLit();
    const std::vector<int> pages = PagesShown();
    const bool fourSections = ui->fourSectionBar->activeSelf();
    const std::string whereToGo = ui->currentActivityText->text;
    engine::LogCapture log;

    manager->StartNextActivity();

    EXPECT_TRUE(ui->dayEndPanel->activeSelf());
    EXPECT_EQ(Texts(log), Lines{"Day Complete!"});
    // The index stays at the number of activities and does not run past the list.
    EXPECT_EQ(manager->currentActivityIndex, 3);
    EXPECT_EQ(Lit(manager->moduleManager), modules);
    EXPECT_EQ(EntryPointsLit(), doors);
    EXPECT_EQ(PagesShown(), pages);
    EXPECT_EQ(ui->fourSectionBar->activeSelf(), fourSections);
    EXPECT_EQ(ui->currentActivityText->text, whereToGo);
}

TEST_F(GameManagerTest, AFourthAcademicRoomIsRefusedAndNothingMoves) {
    StartDay();
    // Three is the number of academic rooms, so the next request is one too many. WorksheetB is
    // not part of day 0 and therefore has no room of its own to return to.
    manager->academicRoomCount = 3;
    const std::vector<int> doors = EntryPointsLit();
    const std::vector<int> rooms = manager->availableRoomIndexes;
    const std::string whereToGo = ui->currentActivityText->text;
    engine::LogCapture log;

    manager->AssignAcademicRoomAndStart(Activity::WorksheetB);

    // Exactly one line: the refusal happens before a door, the room list or the text is touched.
    EXPECT_EQ(Texts(log), Lines{"No academic rooms left!"});
    EXPECT_TRUE(log.Contains("No academic rooms left!", LogLevel::Error));
    EXPECT_EQ(EntryPointsLit(), doors);
    EXPECT_EQ(manager->availableRoomIndexes, rooms);
    EXPECT_EQ(ui->currentActivityText->text, whereToGo);
}

TEST_F(GameManagerTest, LevelEndTakesTheTeacherOutOfTheRoomInPlay) {
    StartDay();
    manager->LevelEnd();
    ExpectWayBackToNextActivity();
    // The second activity of day 0, reached through the teacher's way out and not by a direct
    // call.
    EXPECT_EQ(manager->currentActivity, Activity::WorksheetA);
}

// A scene that supplies too short a list: one error line, and the operation stops.
struct ShortList {
    std::string name;
    // Cuts a list down after the day has started, so the start itself still finds everything it
    // needs.
    std::function<void(GameManager&)> shorten;
    std::function<void(GameManager&)> act;
    std::string error;
};

class ShortListTest : public GameManagerTest, public ::testing::WithParamInterface<ShortList> {};

TEST_P(ShortListTest, LogsWhatIsMissingAndStops) {
    StartDay();
    GetParam().shorten(*manager);
    engine::LogCapture log;
    GetParam().act(*manager);
    // Other lines may be logged too; only this error is required, and the call has to come back
    // without reading past the list.
    EXPECT_TRUE(log.Contains(GetParam().error, LogLevel::Error))
        << ::testing::PrintToString(Texts(log));
}

// In the messages the list size is a count and the entry is counted from 0: three entry points are
// entries 0 to 2, so the exam hall's entry 4 is missing. The last row leaves one activity in the
// list while the index is already 1, so the next start asks for entry 1.
INSTANTIATE_TEST_SUITE_P(
    Lists, ShortListTest,
    ::testing::Values(
        ShortList{"EntryPoints", [](GameManager& m) { m.entryPoints.resize(3); },
                  [](GameManager& m) {
                      // The exam hall is the one activity that needs entry point 4.
                      m.todayActivities = {Activity::Cheating};
                      m.currentActivityIndex = 0;
                      m.StartNextActivity();
                  },
                  "GameManager: entryPoints holds 3, so entry 4 is missing"},
        ShortList{"ClassRooms", [](GameManager& m) { m.classRooms.resize(2); },
                  [](GameManager& m) { m.ApplyRoomSetup(2); },
                  "GameManager: classRooms holds 2, so entry 2 is missing"},
        ShortList{"WorkSheets", [](GameManager& m) { m.workSheets.clear(); },
                  [](GameManager& m) { m.ChangeEntryPoint(1); },
                  "GameManager: workSheets holds 0, so entry 1 is missing"},
        ShortList{"EffectAnchors",
                  [](GameManager& m) { m.questionManager->particlesTranform.resize(1); },
                  [](GameManager& m) { m.ApplyRoomSetup(1); },
                  "GameManager: QuestionManager.particlesTranform holds 1, so entry 1 is missing"},
        ShortList{"Modules", [](GameManager& m) { m.moduleManager.resize(3); },
                  [](GameManager& m) { m.ActivateModule(Activity::Cheating); },
                  "GameManager: moduleManager holds 3, so entry 3 is missing"},
        ShortList{"TodayActivities", [](GameManager& m) { m.todayActivities.resize(1); },
                  [](GameManager& m) { m.StartNextActivity(); },
                  "GameManager: todayActivities holds 1, so entry 1 is missing"}),
    [](const auto& info) { return info.param.name; });

TEST_F(GameManagerTest, AGonePanelIsLoggedAndTheRestOfTheStepGoesOn) {
    StartDay();
    scene.Destroy(*ui->threeSectionBar);
    // The panel goes in the frame after Destroy, and only then does the planner's reference read
    // as empty.
    RunFrames(1);
    // The index is 1 after StartDay, so the hallway is what starts; the lesson only fills slot 0.
    // The hallway wants the three-section bar, which is the one that is gone.
    manager->todayActivities = {Activity::Classroom, Activity::Hallway};
    engine::LogCapture log;
    manager->StartNextActivity();
    EXPECT_TRUE(log.Contains("GameManager: threeSectionBar is not set", LogLevel::Warning));
    EXPECT_FALSE(ui->fourSectionBar->activeSelf());
    EXPECT_EQ(EntryPointsLit(), std::vector<int>{3});
    EXPECT_EQ(ui->currentActivityText->text, "Go to Cafeteria");
}

TEST_F(GameManagerTest, MissingServicesAreLoggedAtStartAndEachCallThroughThemIsSkipped) {
    engine::LogCapture log;
    // Nothing is created but the planner, so each lookup of a service fails and its lists are
    // empty as well.
    Build(false);
    RunFrames(1);
    const Lines lines = Texts(log);
    ASSERT_GE(lines.size(), 8u);
    // Only the first eight lines are compared, because the failed lookups come before the day list
    // and whatever else the start logs.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 8),
              (Lines{"Cant get the QuestionManager, please register it first",
                     "Cant get the PlayerMovement, please register it first",
                     "Cant get the GameUiManager, please register it first",
                     "Cant get the HallManager, please register it first",
                     "Cant get the StudentManager, please register it first",
                     "Cant get the QueueStudentManager, please register it first",
                     "Cant get the QueueQuestionManager, please register it first",
                     "Cant get the CheatStudentManager, please register it first"}));
    // The day is still planned without services: the empty store gives the three lines of day 0.
    EXPECT_EQ(DayLines(log).size(), 3u);

    log.Clear();
    // Each of these calls would go through a service that is not there. They must log an error and
    // return, not use a null pointer.
    manager->StartLevel();
    manager->StartLevelPrompt();
    manager->HideTutorialPanel();
    manager->LevelEnd();
    EXPECT_TRUE(log.Contains("GameManager has no QuestionManager to call", LogLevel::Error));
    EXPECT_TRUE(log.Contains("GameManager has no GameUiManager to call", LogLevel::Error));
    EXPECT_TRUE(log.Contains("GameManager has no PlayerMovement to call", LogLevel::Error));
    // The lesson's own line must not appear when its question manager could not be called.
    EXPECT_FALSE(log.Contains("ClassRoom", LogLevel::Info));
}

TEST_F(GameManagerTest, TheBindingsCallTheirOperations) {
    StartDay();
    engine::BindingTable table;
    GameManager::Bindings(table);
    // Resolves the part of the call before the dot; only GameManager is known here.
    table.SetResolver([this](std::string_view name) -> engine::Component* {
        return name == "GameManager" ? manager : nullptr;
    });
    const engine::BindingTable::Site site{"content/hud.json", "Button", {}};
    // Binds one call and runs it at once, as a button press would.
    auto run = [&](const char* call) { table.Bind(nlohmann::json::array({call}), site)(); };
    engine::LogCapture log;

    run("GameManager.StartLevel");
    EXPECT_EQ(Texts(log), (Lines{"QUESTION: What is 1 + 1?", "ClassRoom"}));
    ui->tutorialPanel->SetActive(true);
    run("GameManager.HideTutorialPanel");
    EXPECT_FALSE(ui->tutorialPanel->activeSelf());
    run("GameManager.LevelEnd");
    ExpectWayBackToNextActivity();
}


// ---- the kept plan ----

namespace plan {

// The stored plan as keys; a missing value leaves its key out of the store.
using Keys = std::map<std::string, std::optional<int>>;

// Day 2: the third worksheet in room 2, the hallway, the lesson in room 0.
Keys DayTwo(int finished) {
    // The values are what the planner itself writes: the activity's enum value and its entry point
    // index. The hallway's room is therefore 3, the cafeteria, while lessons and worksheets use 0
    // to 2.
    return {{std::string(StoredKeys::PLAN_DAY_KEY), 2},
            {StoredKeys::PlanActivityKey(0), static_cast<int>(Activity::WorksheetC)},
            {StoredKeys::PlanRoomKey(0), 2},
            {StoredKeys::PlanActivityKey(1), static_cast<int>(Activity::Hallway)},
            {StoredKeys::PlanRoomKey(1), 3},
            {StoredKeys::PlanActivityKey(2), static_cast<int>(Activity::Classroom)},
            {StoredKeys::PlanRoomKey(2), 0},
            {std::string(StoredKeys::PLAN_FINISHED_KEY), finished}};
}

void Store(const Keys& keys) {
    for (const auto& [key, value] : keys) {
        // A key without a value is not written at all, which is how a damaged store with a missing
        // key is made.
        if (value) Settings::SetInt(key, *value);
    }
}

}  // namespace plan

bool Marked(const Ref<engine::Image>& mark) { return mark->color == game::GameUiManager::dayMarkDone; }

TEST_F(GameManagerTest, ADrawnDayIsKeptAndARestartFindsItWithItsFinishedActivitiesDone) {
    engine::Random::Seed(5);
    StartDay(4);
    // The plan keeps only the three activities that are played, so the other three of the draw are
    // not expected back after the restart.
    const std::vector<Activity> played(manager->todayActivities.begin(),
                                       manager->todayActivities.begin() + 3);
    const auto rooms = manager->activityRoomMap;
    manager->LevelEnd();
    ExpectWayBackToNextActivity();
    // Read after the way back, when the planner has moved on to the second activity.
    const int secondRoom = manager->entryPointIndex;
    manager->LevelEnd();
    ExpectWayBackToNextActivity();
    const int thirdRoom = manager->entryPointIndex;
    // The third is under way when the game stops.
    manager->StartLevel();

    // Another seed, so a plan that was drawn again instead of read back would be expected to
    // differ.
    engine::Random::Seed(77);
    engine::LogCapture log;
    Build();
    RunFrames(1);
    EXPECT_EQ(manager->todayActivities, played);
    EXPECT_EQ(manager->activityRoomMap, rooms);
    // A resumed day lists its three kept activities, while a newly drawn one lists six.
    EXPECT_EQ(DayLines(log).size(), 3u);
    EXPECT_TRUE(log.Contains("Day resumed: 2 of 3 activities finished", LogLevel::Info));
    EXPECT_EQ(manager->currentActivity, played[2]);
    // Two finished activities make slot 2 the current one, and the index stands one past it.
    EXPECT_EQ(manager->currentActivityIndex, 3);
    EXPECT_EQ(EntryPointsLit(), std::vector<int>{thirdRoom});
    EXPECT_NE(secondRoom, thirdRoom);
    EXPECT_TRUE(Marked(ui->dayProgress[0]));
    EXPECT_TRUE(Marked(ui->dayProgress[1]));
    // The third activity had been started but not ended, so it does not count as finished.
    EXPECT_FALSE(Marked(ui->dayProgress[2]));

    // The day's end is counted; the next day draws a plan of its own.
    manager->LevelEnd();
    // Checked without running a frame: the finished count is stored as soon as the level ends, not
    // after the way out of the room.
    EXPECT_EQ(Settings::GetInt(StoredKeys::PLAN_FINISHED_KEY), 3);
    // The kept plan carries day 4, so with the count at 5 it belongs to another day and is
    // replaced.
    Settings::SetInt(StoredKeys::TotalDaysKey, 5);
    log.Clear();
    Build();
    RunFrames(1);
    EXPECT_EQ(DayLines(log).size(), 6u);
    EXPECT_FALSE(log.Contains("Day resumed", LogLevel::Info));
    EXPECT_EQ(Settings::GetInt(StoredKeys::PLAN_DAY_KEY), 5);
    EXPECT_EQ(Settings::GetInt(StoredKeys::PLAN_FINISHED_KEY), 0);
    EXPECT_EQ(manager->currentActivityIndex, 1);
}

// A kept plan resumed at each count of finished activities.
struct Resume {
    // How many activities the stored plan says are done, from 0 to all 3.
    int finished;
    Activity current;
    std::vector<int> lit;  // entry points
    bool dayEnd;
};

class ResumeTest : public GameManagerTest, public ::testing::WithParamInterface<Resume> {};

TEST_P(ResumeTest, OpensAtTheFirstUnfinishedActivityWithTheFinishedOnesMarked) {
    const Resume& resume = GetParam();
    // Must equal the day inside the plan, or the plan would be taken for another day's and not
    // resumed.
    Settings::SetInt(StoredKeys::TotalDaysKey, 2);
    plan::Store(plan::DayTwo(resume.finished));
    Build();
    RunFrames(1);
    EXPECT_EQ(manager->todayActivities,
              (std::vector<Activity>{Activity::WorksheetC, Activity::Hallway, Activity::Classroom}));
    EXPECT_EQ(manager->currentActivity, resume.current);
    EXPECT_EQ(EntryPointsLit(), resume.lit);
    EXPECT_EQ(ui->dayEndPanel->activeSelf(), resume.dayEnd);
    for (int mark = 0; mark < 3; ++mark) {
        // Marks fill from the left: with 2 finished, marks 0 and 1 are done and mark 2 is not.
        EXPECT_EQ(Marked(ui->dayProgress[mark]), mark < resume.finished) << "mark " << mark;
    }
    // The lesson's room stays its own, whichever activity comes first.
    EXPECT_EQ(manager->AssignRoom(Activity::Classroom), 0);
    // Resuming reads the count and must not raise it.
    EXPECT_EQ(Settings::GetInt(StoredKeys::PLAN_FINISHED_KEY), resume.finished);
}

// The finished count is also the slot to open: 1 leads to slot 1, the hallway, behind entry point
// 3. With 3 there is no slot left, so no door is lit and the day-end panel opens, while the
// current activity reads as the last one played.
INSTANTIATE_TEST_SUITE_P(
    Finished, ResumeTest,
    ::testing::Values(Resume{0, Activity::WorksheetC, {2}, false},
                      Resume{1, Activity::Hallway, {3}, false},
                      Resume{2, Activity::Classroom, {0}, false},
                      // Stopped at the day-end panel: it opens again, the day not yet counted.
                      Resume{3, Activity::Classroom, {}, true}),
    [](const auto& info) { return "Finished" + std::to_string(info.param.finished); });

TEST_F(GameManagerTest, AStoreFromBeforeKeptPlansStartsTheDayAndKeepsEveryKey) {
    const std::map<std::string, int, std::less<>> old{
        {std::string(StoredKeys::TotalDaysKey), 3},
        {std::string(StoredKeys::COIN_KEY), 250},
        {std::string(StoredKeys::CHARACTER_INDEX_KEY), 1},
        {std::string(StoredKeys::HALLWAY_TUTORIAL), 0},
        {std::string(StoredKeys::HALLWAY_DONE), 1},
        {"Male_Shirt_Bought_2", 1}};
    for (const auto& [key, value] : old) Settings::SetInt(key, value);
    engine::LogCapture log;
    Build();
    RunFrames(1);

    EXPECT_EQ(DayLines(log).size(), 6u);
    // A store without a plan is normal and must not be reported as a damaged one.
    EXPECT_FALSE(log.Contains("damaged", LogLevel::Warning));
    EXPECT_EQ(manager->currentActivityIndex, 1);
    auto kept = Settings::values();
    for (const auto& [key, value] : old) {
        EXPECT_EQ(kept[key], value) << key;
        // Removing the old keys leaves just the ones that the new day added.
        kept.erase(key);
    }
    std::set<std::string> added;
    for (const auto& [key, value] : kept) added.insert(key);
    // Eight keys: the day, an activity and a room for each of the three slots, and the finished
    // count. A key more or less would be a change in the stored format.
    EXPECT_EQ(added, (std::set<std::string>{"DayPlan_Day", "DayPlan_Activity_0", "DayPlan_Room_0",
                                            "DayPlan_Activity_1", "DayPlan_Room_1",
                                            "DayPlan_Activity_2", "DayPlan_Room_2",
                                            "DayPlan_Finished"}));
    EXPECT_EQ(Settings::GetInt(StoredKeys::PLAN_DAY_KEY), 3);
    for (int slot = 0; slot < 3; ++slot) {
        // The stored slots must match what is about to be played, or a restart would bring back a
        // different day.
        EXPECT_EQ(Settings::GetInt(StoredKeys::PlanActivityKey(slot)),
                  static_cast<int>(manager->todayActivities[slot]));
    }
}

// A kept plan that cannot be played: logged, and the day drawn and kept afresh.
struct DamagedPlan {
    std::string name;
    int day;
    // Laid over the sound plan of DayTwo; an entry without a value takes its key away.
    plan::Keys change;
    std::string reason;
};

class DamagedPlanTest : public GameManagerTest, public ::testing::WithParamInterface<DamagedPlan> {};

TEST_P(DamagedPlanTest, IsLoggedAndTheDayDrawnAfresh) {
    const DamagedPlan& damaged = GetParam();
    Settings::SetInt(StoredKeys::TotalDaysKey, damaged.day);
    // Starts from one finished activity, so the checks below can show that this progress is
    // dropped with the plan.
    plan::Keys keys = plan::DayTwo(1);
    // Keeps the plan's day equal to the stored count. Otherwise it would count as another day's
    // plan and its contents would not be what makes the planner refuse it.
    keys[std::string(StoredKeys::PLAN_DAY_KEY)] = damaged.day;
    for (const auto& [key, value] : damaged.change) keys[key] = value;
    plan::Store(keys);
    engine::LogCapture log;
    Build();
    RunFrames(1);

    // The message counts days from 1, so a stored count of 2 is reported as day 3.
    EXPECT_TRUE(log.Contains("GameManager: the kept plan of day " + std::to_string(damaged.day + 1) +
                                 " is damaged (" + damaged.reason + "); the day is drawn afresh",
                             LogLevel::Warning))
        << ::testing::PrintToString(Texts(log));
    EXPECT_EQ(manager->currentActivityIndex, 1);
    EXPECT_FALSE(Marked(ui->dayProgress[0]));
    EXPECT_EQ(Settings::GetInt(StoredKeys::PLAN_FINISHED_KEY), 0);
    EXPECT_EQ(Settings::GetInt(StoredKeys::PlanActivityKey(0)),
              static_cast<int>(manager->todayActivities[0]));
    // What was kept afresh is read back as it is.
    log.Clear();
    // A second restart shows that the fresh plan was really stored and passes the same checks.
    Build();
    RunFrames(1);
    EXPECT_FALSE(log.Contains("damaged", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("Day resumed: 0 of 3 activities finished", LogLevel::Info));
}

// The hallway belongs behind entry point 3, so room 1 is wrong for it even though that room
// exists. Room 2 in slot 2 is refused because slot 0 already has it, and a second WorksheetC
// because slot 0 is one. A finished count of 4 exceeds the three slots. The last row changes
// nothing in the plan: it is sound for a random day, but day 0 has a fixed list that begins with
// the lesson, not with WorksheetC.
INSTANTIATE_TEST_SUITE_P(
    Plans, DamagedPlanTest,
    ::testing::Values(
        DamagedPlan{"UnknownActivity", 2, {{StoredKeys::PlanActivityKey(1), 9}},
                    "activity 1 is unknown kind 9"},
        DamagedPlan{"NegativeActivity", 2, {{StoredKeys::PlanActivityKey(0), -1}},
                    "activity 0 is unknown kind -1"},
        DamagedPlan{"HallwayInAClassroom", 2, {{StoredKeys::PlanRoomKey(1), 1}},
                    "activity 1 has room 1"},
        DamagedPlan{"UnknownRoom", 2, {{StoredKeys::PlanRoomKey(2), 7}}, "activity 2 has room 7"},
        DamagedPlan{"TwoActivitiesInOneRoom", 2, {{StoredKeys::PlanRoomKey(2), 2}},
                    "activity 2 has room 2"},
        DamagedPlan{"AnActivityTwice", 2,
                    {{StoredKeys::PlanActivityKey(2), static_cast<int>(Activity::WorksheetC)}},
                    "activity 2 comes twice"},
        DamagedPlan{"AMissingRoom", 2, {{StoredKeys::PlanRoomKey(1), std::nullopt}},
                    "activity 1 is missing"},
        DamagedPlan{"AMissingCount", 2, {{std::string(StoredKeys::PLAN_FINISHED_KEY), std::nullopt}},
                    "the finished count is missing"},
        DamagedPlan{"TooManyFinished", 2, {{std::string(StoredKeys::PLAN_FINISHED_KEY), 4}},
                    "finished count 4"},
        DamagedPlan{"NotTheFirstDaysList", 0, {}, "activity 0 is not the day's fixed one"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
