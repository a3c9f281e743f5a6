// The exam hall's cheaters on the real school: seating, the cheater cycle, catches and the
// closing, with the class's own highlight time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/core/Template.h"
#include "engine/math/Rotation.h"
#include "engine/render/MeshRenderer.h"
#include "support/ExamHallTest.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using game::CheatStudent;

// The face is the student's second child, so the order of the children matters here. A lacking
// child, renderer or material gives an empty string, which fails a comparison with a face name
// instead of crashing the test.
std::string Face(const engine::GameObject& student) {
    const engine::Transform* face = student.transform().GetChild(1);
    const auto* renderer = face ? face->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
    return renderer && renderer->sharedMaterial() ? renderer->sharedMaterial()->name : "";
}
std::string Face(const CheatStudent& student) { return Face(student.gameObject()); }
std::string State(const CheatStudent& student) { return student.anim->stateName(); }

class CheatStudentManagerTest : public test::ExamHallTest {
protected:
    void SetUp() override { ArriveWithTheClassTuning(); }
};

TEST_F(CheatStudentManagerTest, SeatsOneStudentOnEverySpawnPointIdleWithTheNormalFace) {
    // Fatal on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(manager->students.size(), manager->studentSpawnPoints.size());
    ASSERT_GE(manager->students.size(), 12u);
    for (size_t i = 0; i < manager->students.size(); ++i) {
        SCOPED_TRACE(i);
        const CheatStudent& student = *manager->students[i];
        EXPECT_EQ(student.transform().parent(), manager->studentSpawnPoints[i].Get());
        // A local pose of almost zero offset and rotation means that the student takes over the
        // spawn point's place and facing.
        EXPECT_LT(glm::length(student.transform().localPosition), 1e-4f);
        EXPECT_LT(engine::math::Angle(student.transform().localRotation, engine::math::Identity),
                  0.01f);
        // Any of the manager's idle animations will do; the test does not depend on which one a
        // student was given.
        EXPECT_NE(std::ranges::find(manager->IdleAnim, State(student)), manager->IdleAnim.end());
        EXPECT_EQ(Face(student), "Student Happy Face");
        EXPECT_FALSE(student.IsHighlighted);
    }
}

TEST_F(CheatStudentManagerTest, SeatsATemplateWithoutCheatStudentButDoesNotCountIt) {
    // Its build function adds nothing, so the spawned object has no CheatStudent to find.
    const engine::Template plain{"Plain", [](engine::GameObject&) {}};
    // The list holds the address of a local, so `plain` has to outlive the spawning below.
    manager->studentPrefabs = {&plain};
    // With one spawn point left, the call makes a single object, and the counts below can be
    // exact.
    manager->studentSpawnPoints.resize(1);
    const size_t before = manager->students.size();
    LogCapture log;
    manager->SpawnCheatingStudents();
    EXPECT_TRUE(log.Contains("CheatStudent component missing on prefab: Plain", LogLevel::Error));
    EXPECT_EQ(manager->students.size(), before);
    // One child is the student seated on arrival, the other the plain object: it stays in the seat
    // although the manager's list did not grow.
    EXPECT_EQ(manager->studentSpawnPoints[0]->childCount(), 2);
}

TEST_F(CheatStudentManagerTest, StartingShowsTheBarAndCrossHairAndHidesTheStartPanel) {
    StartExam();
    EXPECT_TRUE(aim->enabled());
    EXPECT_TRUE(ui->progressBarPanel->activeSelf());
    EXPECT_TRUE(ui->crossHairPanel->activeSelf());
    EXPECT_FALSE(ui->levelStartPanel->activeSelf());
}

// With the defaults a cycle is 2 s of cheating and 3 s of calm.
TEST_F(CheatStudentManagerTest, OneCycleIsTwoSecondsOfCheatingAndThreeOfCalm) {
    StartExam();
    CheatStudent* first = Cheater();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(State(*first), "Cheat");
    EXPECT_EQ(Face(*first), "Student Cheating Face");

    int cheating = 0;
    // Counts the frames until the highlight leaves the first cheater. The limit of 600 ends the
    // loop if that never happens, and the count below then fails. At 60 frames a second, 2 s are
    // 120 frames.
    while (Cheater() == first && cheating < 600) {
        RunFrames(1);
        ++cheating;
    }
    EXPECT_EQ(cheating, 120);
    EXPECT_FALSE(first->IsHighlighted);
    EXPECT_EQ(State(*first), "Sitting Idle");
    EXPECT_EQ(Face(*first), "Student Happy Face");

    int calm = 0;
    // Counted from the frame in which the highlight ended, so the 3 s of calm come to 180 frames
    // without overlapping the 120 before.
    while (!Cheater() && calm < 600) {
        RunFrames(1);
        ++calm;
    }
    EXPECT_EQ(calm, 180);
}

// Held from the frame after the highlight, the catch lands in the highlight's last frame,
// before the cycle's ResetColor, which then leaves the caught student alone.
TEST_F(CheatStudentManagerTest, ACaughtCheaterKeepsTheCaughtLookThroughResetColor) {
    StartExam();
    CheatStudent* cheater = Cheater();
    ASSERT_NE(cheater, nullptr);
    AimAt(*cheater);
    // Frame 119 is one short of the 2 s highlight and the catch is still open; the next frame
    // completes it. Splitting the wait pins the catch to a single frame.
    RunFrames(119);
    EXPECT_FALSE(cheater->isCaught);
    RunFrames(1);
    ASSERT_TRUE(cheater->isCaught);
    EXPECT_TRUE(cheater->IsHighlighted);
    EXPECT_EQ(State(*cheater), "Standup");

    RunSeconds(0.2f);
    EXPECT_EQ(Face(*cheater), "Student Caught Face");
    // Calling the reset directly tests the caught student's exemption without relying on when the
    // cycle makes its own call.
    cheater->ResetColor();
    EXPECT_EQ(Face(*cheater), "Student Caught Face");
    EXPECT_EQ(State(*cheater), "Standup");
    EXPECT_EQ(manager->students.size(), 11u);
}

TEST_F(CheatStudentManagerTest, RemoveStudentTwiceWalksOutOnceAndDoesNothingTheSecondTime) {
    CheatStudent& student = *manager->students[3];
    // The reference turns false once the object is destroyed, so it can be asked about after the
    // walk out, when `student` itself may no longer be used.
    const engine::Ref<engine::GameObject> body = student.gameObject();
    // Taken before the removal, because the walk is measured from the seat.
    const engine::Vec3 seat = student.transform().position();
    LogCapture log;
    manager->RemoveStudent(student);
    // Repeated before a frame has run, while the student is still standing up. A second removal
    // from the list would leave 10 students instead of 11.
    manager->RemoveStudent(student);
    EXPECT_EQ(manager->students.size(), 11u);
    EXPECT_EQ(State(student), "Standup");

    // The waits add up: walking by 2.15 s, turned by 2.55 s, at the end of the path by 3.45 s and
    // gone by 3.55 s. Changing one wait shifts the checks after it.
    RunSeconds(2.15f);
    EXPECT_EQ(State(student), "SadWalk");
    EXPECT_EQ(Face(student), "Student Caught Face");
    // 0.4 s turning to face +x, then 1 s to 5 along x.
    RunSeconds(0.4f);
    EXPECT_LT(engine::math::Angle(student.transform().rotation(), engine::math::Euler(0, 90, 0)),
              0.5f);
    RunSeconds(0.9f);
    // Fatal, since the next line reads the student's position and the object must still exist for
    // that.
    ASSERT_TRUE(body);
    EXPECT_NEAR(student.transform().position().x, seat.x + 5.0f, 0.05f);
    RunSeconds(0.1f);
    EXPECT_FALSE(body);
    // The repeated removal has to be silent as well as harmless, so an error line anywhere in the
    // walk out fails the test.
    EXPECT_TRUE(std::ranges::none_of(
        log.lines(), [](const LogCapture::Line& line) { return line.level == LogLevel::Error; }));
}

TEST_F(CheatStudentManagerTest, RemoveAllEmptiesTheHallAndEndsTheCycle) {
    StartExam();
    std::vector<engine::Ref<engine::GameObject>> bodies;
    // Collected before the removal, which empties the list and would leave nothing to look the
    // objects up by.
    for (const auto& student : manager->students) bodies.push_back(student->gameObject());
    LogCapture log;
    manager->RemoveAllCheatingStudents();
    EXPECT_TRUE(log.Contains("All students removed", LogLevel::Info));
    EXPECT_TRUE(manager->students.empty());
    RunFrames(1);
    EXPECT_TRUE(std::ranges::none_of(bodies, [](const auto& body) { return bool(body); }));
    // Longer than a whole cycle of 2 s and 3 s, so a cycle still running would have had time to
    // highlight somebody.
    RunSeconds(6.0f);
    EXPECT_FALSE(manager->CurrentStudent());
    // An emptied hall is not a finished exam: aiming stays on and no result appears.
    EXPECT_TRUE(aim->enabled());
    EXPECT_FALSE(ui->levelEndPanel->activeSelf());
}

TEST_F(CheatStudentManagerTest, AfterTheFourthCatchNobodyCheatsAndTheResultFollowsTheGlide) {
    StartExam();
    // A reference rather than a pointer, because the fourth student is destroyed before the test
    // ends and is then checked for being gone.
    engine::Ref<CheatStudent> last;
    for (int catchNumber = 1; catchNumber <= 4; ++catchNumber) {
        SCOPED_TRACE(catchNumber);
        CheatStudent* caught = CatchNextCheater();
        ASSERT_NE(caught, nullptr);
        ASSERT_TRUE(caught->isCaught);
        last = caught;
    }
    // The count runs down with the catches, so four of them bring it to zero.
    EXPECT_EQ(manager->totalCheater, 0);
    // The 4th was caught in its highlight's last frame: the routine looks at the count 3 s on.
    RunSeconds(3.0f - 1.0f / 60.0f);
    // One frame before the 3 s are up the exam is still running; the single frame after it closes
    // aiming, which fixes the moment to the frame.
    EXPECT_TRUE(aim->enabled());
    RunFrames(1);
    EXPECT_FALSE(aim->enabled());
    EXPECT_TRUE(ui->crossHairPanel->activeSelf());

    RunSeconds(0.1f);
    EXPECT_FALSE(ui->crossHairPanel->activeSelf());
    EXPECT_FALSE(ui->progressBarPanel->activeSelf());
    EXPECT_EQ(ui->ratingTxt->text, "Perfect");
    EXPECT_EQ(ui->feedBackTxt->text, "4 Students were caught Cheating");
    EXPECT_EQ(ui->dayProgress[2]->color, game::GameUiManager::dayMarkDone);

    // Together with the 0.1 s above, the result panel appears 1.3 s after aiming ends. Again the
    // wait stops one frame early to catch a panel that shows too soon.
    RunSeconds(1.2f - 1.0f / 60.0f);
    EXPECT_FALSE(ui->levelEndPanel->activeSelf());
    RunFrames(1);
    EXPECT_TRUE(ui->levelEndPanel->activeSelf());
    const engine::Transform& view = camera->transform();
    // The glide has to end on the last point of the manager's path, in local terms, before the
    // result is read.
    EXPECT_LT(glm::distance(view.localPosition, manager->paths.back()), 1e-3f);
    EXPECT_LT(engine::math::Angle(view.localRotation, engine::math::Euler(15, 180, 0)), 0.01f);

    // The 4th has walked out by now; nobody took its place.
    EXPECT_FALSE(last);
    EXPECT_TRUE(std::ranges::none_of(manager->students,
                                     [](const auto& student) { return student->IsHighlighted; }));
}

// Alone in a scene, each class names the partners it could not find in its first frame.
struct Partners {
    // `what` becomes part of the test's name, so it must be unique and free of spaces. `add` is a
    // plain function pointer and takes only lambdas without captures.
    const char* what;
    void (*add)(engine::GameObject&);
    std::vector<std::string> lines;
};

// The locator is shared by the whole process. Clearing it beforehand makes the partners truly
// absent, and clearing it afterwards leaves nothing behind for later tests.
class ExamPartnersTest : public test::SceneTest, public ::testing::WithParamInterface<Partners> {
protected:
    ExamPartnersTest() { game::ServiceLocator::Clear(); }
    ~ExamPartnersTest() override { game::ServiceLocator::Clear(); }
};

TEST_P(ExamPartnersTest, LogsEveryMissingPartner) {
    engine::GameObject& object = scene.CreateObject("Alone");
    // The object gets a camera with the main camera's tag before the class under test is added, so
    // the expected lines concern services alone.
    object.AddComponent<engine::Camera>();
    object.tag = "MainCamera";
    GetParam().add(object);
    LogCapture log;
    RunFrames(1);
    std::vector<std::string> lines;
    for (const auto& line : log.lines()) lines.push_back(line.text);
    // Whole lists are compared, so an extra line, a lacking one or a changed order fails too.
    EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    ByClass, ExamPartnersTest,
    ::testing::Values(
        Partners{"Manager",
                 [](engine::GameObject& o) { o.AddComponent<game::CheatStudentManager>(); },
                 {"Cant get the GameUiManager, please register it first",
                  "Cant get the GameManager, please register it first"}},
        Partners{"Student", [](engine::GameObject& o) { o.AddComponent<CheatStudent>(); },
                 {"Cant get the CheatStudentManager, please register it first"}},
        Partners{"Aim",
                 [](engine::GameObject& o) { o.AddComponent<game::CameraAimAndStudentRaycast>(); },
                 {"Cant get the CheatStudentManager, please register it first",
                  "Cant get the GameUiManager, please register it first",
                  "Cant get the AudioManager, please register it first"}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
