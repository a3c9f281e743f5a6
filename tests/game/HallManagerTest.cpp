// The hallway's ordinary students on the real school: spawning, the habit draw and its badges,
// the three decisions, the spray's wait, the students' exits and the result panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/art/SpriteNames.h"
#include "support/HallwaySchoolTest.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using game::SpriteNames;

class HallManagerTest : public test::HallwaySchoolTest {
protected:
    // The badge is the image on the object above the habit's text. Both dereferences are
    // unchecked, so the line needs a parent that carries an Image.
    engine::Image& BadgeOf(const engine::Ref<engine::Text>& line) {
        return *line->transform().parent()->gameObject().GetComponent<engine::Image>();
    }
};

TEST_F(HallManagerTest, SpawnsTwoOrdinaryStudentsAndTheSpecialOneWithTheirFacesAndStates) {
    EnterAndStart();
    const auto students = Students();
    ASSERT_EQ(students.size(), 2u);
    ASSERT_EQ(SpecialStudents().size(), 1u);
    // The order of the points decides who stands where: 0 and 1 take the ordinary students, 2
    // takes the special one.
    const auto& places = hall().spawnPoints;
    for (size_t i = 0; i < students.size(); ++i) {
        EXPECT_EQ(students[i]->transform().position(), places[i]->position());
        EXPECT_EQ(students[i]->transform().rotation(), engine::math::Identity);
        // Compares addresses, so the student must wear the very entry of the list and not an equal
        // copy.
        EXPECT_EQ(FaceOf(students[i]->gameObject()), hall().faceExpression[0].get());
        EXPECT_EQ(StateOf(students[i]->gameObject()), "StandIdle");
    }
    EXPECT_EQ(Special().transform().position(), places[2]->position());
    EXPECT_EQ(StateOf(Special().gameObject()), "Hit");
    EXPECT_EQ(StateOf(*Special().studentBehind), "HurtAnim");
}

TEST_F(HallManagerTest, OnlyTheFirstThreeSpawnPointsAreUsedAndTwoSpawnNoSpecialStudent) {
    auto& points = hall().spawnPoints;
    // A copy and not a reference, because the list itself is extended and then replaced below
    // while these three are still needed.
    const auto three = points;
    points.push_back(three[0]);
    points.push_back(three[1]);
    hall().SpawnHallwayStudent();
    EXPECT_EQ(Students().size(), 2u);
    EXPECT_EQ(SpecialStudents().size(), 1u);

    // Clears out both kinds of student and runs a frame, so that the counts after the second spawn
    // do not include those of the first.
    for (auto* student : Students()) scene.Destroy(student->gameObject());
    for (auto* student : SpecialStudents()) scene.Destroy(student->gameObject());
    RunFrames(1);
    // With two points there is no third place, so the special student is left out while the
    // ordinary two still appear.
    points = {three[0], three[1]};
    hall().SpawnHallwayStudent();
    EXPECT_EQ(Students().size(), 2u);
    EXPECT_TRUE(SpecialStudents().empty());
}

TEST_F(HallManagerTest, StartingClosesTheDoorsAndHandsTheTeacherTheLook) {
    // The door is turned open and the start panel shown beforehand, so the checks below see a
    // change and not merely the state in which the school was built.
    hall().leftDoor->localRotation = engine::math::Euler(0, -90, 0);
    ui().levelStartPanel->SetActive(true);
    EnterAndStart();
    EXPECT_EQ(hall().leftDoor->localRotation, engine::math::Identity);
    EXPECT_TRUE(player().canIntractwithHallStudent);
    EXPECT_TRUE(ui().progressBarPanel->activeSelf());
    EXPECT_FALSE(ui().levelStartPanel->activeSelf());
    EXPECT_TRUE(ui().joyStickPanel->activeSelf());
    EXPECT_TRUE(look().enabled());
}

TEST_F(HallManagerTest, TakingUpAStudentShowsThreeDistinctHabitsOnTheirBadges) {
    EnterAndStart();
    LogCapture log;
    game::HallwayStudent& student = FirstStudent();
    TakeUp(student);

    EXPECT_EQ(hall().activeStudent.Get(), &student);
    EXPECT_TRUE(student.isActive);
    const auto& habits = student.GetHabits();
    ASSERT_EQ(habits.size(), 3u);
    // A set drops duplicates, so a size of 3 means that no habit was drawn twice.
    EXPECT_EQ(std::set<std::string>(habits.begin(), habits.end()).size(), 3u);
    int good = 0;
    for (const auto& habit : habits) {
        // The draw is random, so the test counts the good habits itself and compares. Two good
        // ones, for example, must leave a bad count of 3 - 2 = 1.
        good += std::ranges::count(hall().goodHabits, habit) > 0;
    }
    EXPECT_EQ(hall().goodHabitCount, good);
    EXPECT_EQ(hall().badHabitCount, 3 - good);

    const engine::Ref<engine::Text> lines[] = {hall().habitText1, hall().habitText2,
                                               hall().habitText3};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i]->text, habits[i]);
        const bool isGood = std::ranges::count(hall().goodHabits, habits[i]) > 0;
        // Each badge has to match the habit on its own line, so the order of the lines and the
        // order of the habits must agree.
        EXPECT_EQ(BadgeOf(lines[i]).sprite,
                  isGood ? SpriteNames::GoodHabit : SpriteNames::BadHabit);
    }
    EXPECT_TRUE(ui().hallwayStudentPanel->activeSelf());
    EXPECT_FALSE(ui().joyStickPanel->activeSelf());
    EXPECT_FALSE(look().enabled());
    EXPECT_TRUE(log.Contains(student.gameObject().name + " Habits:", LogLevel::Info));
    EXPECT_TRUE(log.Contains("Interacting with " + student.gameObject().name, LogLevel::Info));

    // The student turns to face the teacher.
    RunSeconds(0.4f);
    // Heights are left out of the direction to the teacher, so that it lies flat. A dot product
    // above 0.999 means the student faces within about 2.6 degrees of it.
    const engine::Vec3 forward = student.transform().forward();
    const engine::Vec3 toTeacher = glm::normalize(
        engine::Vec3(TeacherSpot.x, 0, TeacherSpot.z) -
        engine::Vec3(student.transform().position().x, 0, student.transform().position().z));
    EXPECT_GT(glm::dot(forward, toTeacher), 0.999f);

    // A second student is not taken up while the first is handled.
    hall().InteractWithStudent(*Students()[1]);
    EXPECT_EQ(hall().activeStudent.Get(), &student);
    EXPECT_FALSE(Students()[1]->isActive);
}

TEST_F(HallManagerTest, AHabitInNeitherListLeavesItsBadgeAsItWas) {
    // A sprite that is neither the good nor the bad badge, so a wrong assignment either way would
    // show.
    BadgeOf(hall().habitText1).sprite = SpriteNames::Circle;
    hall().SetHabitText(hall().habitText1.Get(), "Reads a book on the bench");
    EXPECT_EQ(hall().habitText1->text, "Reads a book on the bench");
    EXPECT_EQ(BadgeOf(hall().habitText1).sprite, SpriteNames::Circle);
    hall().SetHabitText(hall().habitText1.Get(), hall().badHabits[0]);
    EXPECT_EQ(BadgeOf(hall().habitText1).sprite, SpriteNames::BadHabit);
}

TEST_F(HallManagerTest, HabitListsThatCannotGiveThreeDifferentHabitsLeaveThePanelClosed) {
    EnterAndStart();
    // Three entries in all but just one distinct text. Drawing until three different habits turn
    // up would not end here, so the lists have to be refused with an error.
    hall().goodHabits = {"Holds the door open", "Holds the door open"};
    hall().badHabits = {"Holds the door open"};
    LogCapture log;
    TakeUp(FirstStudent());
    EXPECT_TRUE(FirstStudent().GetHabits().empty());
    EXPECT_FALSE(ui().hallwayStudentPanel->activeSelf());
    EXPECT_TRUE(log.Contains(
        "HallManager: goodHabits and badHabits need an entry each and 3 different texts between "
        "them",
        LogLevel::Error));
}

// One decision on a student with the given habits.
struct Decision {
    // Also becomes the suffix of the test's name, so it has to be unique and made of letters,
    // digits or underscores.
    std::string name;
    // Good habits out of three; the rest are bad, so 2 here means one bad habit.
    int good;
    void (game::HallManager::*decide)();
    bool right;
    bool aloud;  // the correct or wrong sound plays
    std::string toast = "";  // what a wrong decision tells on screen
};

class DecisionTest : public HallManagerTest, public ::testing::WithParamInterface<Decision> {};

// Follows one decision from the call to the student's removal. Right or wrong, it moves the bar by
// one step and lowers the count of students by one; the verdict changes the sound, the log and the
// toast.
TEST_P(DecisionTest, IsJudgedByTheHabitsStepsTheBarAndSendsTheStudentOff) {
    const Decision& d = GetParam();
    EnterAndStart();
    game::HallwayStudent& student = FirstStudent();
    // Taken before the decision, because the student is destroyed at the end of the walk and the
    // plain reference above must not be used after that. This one can be asked whether the object
    // is still there.
    const engine::Ref<engine::GameObject> leaving = student.gameObject();
    TakeUp(student);
    // Replaces the random draw, since the verdict depends on whether there is a bad habit.
    HabitsAre(d.good, 3 - d.good);
    LogCapture log;

    (hall().*d.decide)();

    EXPECT_EQ(hall().incorrectMonitor, d.right ? 0 : 1);
    EXPECT_TRUE(log.Contains(d.right ? "Perfect" : "Incorrect ", LogLevel::Info));
    // Spraying plays neither sound, so a sprayed case expects silence from both, whatever the
    // verdict.
    EXPECT_EQ(Sounding(audio().correctMarkSound), d.aloud && d.right);
    EXPECT_EQ(Sounding(audio().badMarkingSound), d.aloud && !d.right);
    EXPECT_FLOAT_EQ(Fill(), game::HallManager::ProgressStep);
    EXPECT_EQ(ui().toastBg->activeSelf(), !d.right);

    // The spray holds the student 1.5 s before the walk; the walk takes 1.5 s.
    const bool sprayed = d.decide == &game::HallManager::SprayStudent;
    // Punishing and letting go finish the action at once, while the spray leaves it open during
    // its wait.
    EXPECT_EQ(student.actionDone, !sprayed);
    // Stops 0.1 s before the exit is due: 1.5 + 1.5 - 0.1 = 2.9 s with the spray, 1.5 - 0.1 = 1.4
    // s without. The 0.2 s below then carry it past the end.
    RunSeconds(sprayed ? 2.9f : 1.4f);
    EXPECT_EQ(ui().toastText->text, d.toast);
    ASSERT_TRUE(leaving);
    EXPECT_EQ(hall().studentCheck, 3);
    RunSeconds(0.2f);
    EXPECT_FALSE(leaving);
    EXPECT_EQ(hall().studentCheck, 2);
    // The student's removal also releases the teacher: the lock, the joystick and the look come
    // back here and not at the moment of the decision.
    EXPECT_FALSE(hall().HasActiveStudent());
    EXPECT_FALSE(player().interactionLocked);
    EXPECT_TRUE(ui().joyStickPanel->activeSelf());
    EXPECT_TRUE(look().enabled());
}

// One bad habit is enough to make punishing or spraying right and letting go wrong. With three
// good habits it is the other way round.
INSTANTIATE_TEST_SUITE_P(
    ByHabits, DecisionTest,
    ::testing::Values(
        Decision{"AllGoodLetGo", 3, &game::HallManager::LetGoStudent, true, true},
        Decision{"AllGoodPunish", 3, &game::HallManager::PunishStudent, false, true,
                 "Wrong: that student had no bad habits"},
        Decision{"AllGoodSpray", 3, &game::HallManager::SprayStudent, false, false,
                 "Wrong: that student had no bad habits"},
        Decision{"OneBadPunish", 2, &game::HallManager::PunishStudent, true, true},
        Decision{"OneBadSpray", 2, &game::HallManager::SprayStudent, true, false},
        Decision{"OneBadLetGo", 2, &game::HallManager::LetGoStudent, false, true,
                 "Wrong: that student had a bad habit"}),
    [](const auto& info) { return info.param.name; });

// The habit panel's controls, as content wires them.
struct Control {
    // Used both to find the control below the panel and to name the test, so it must match the
    // name in the content.
    std::string button;
    bool punished;  // the student walks off sad
};

class HabitControlTest : public HallManagerTest, public ::testing::WithParamInterface<Control> {};

// The habits are left as drawn, because what is checked here holds for a right and for a wrong
// decision alike.
TEST_P(HabitControlTest, DecidesAndClosesThePanel) {
    EnterAndStart();
    game::HallwayStudent& student = FirstStudent();
    TakeUp(student);
    const engine::Transform* control =
        ui().hallwayStudentPanel->transform().Find(GetParam().button);
    ASSERT_NE(control, nullptr);
    // Goes through the button's own click handler, so a control wired to the wrong method in
    // content fails here even when the methods themselves work.
    control->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(ui().hallwayStudentPanel->activeSelf());
    EXPECT_FLOAT_EQ(Fill(), game::HallManager::ProgressStep);
    EXPECT_EQ(FaceOf(student.gameObject()) == hall().faceExpression[1].get(),
              GetParam().punished);
}

INSTANTIATE_TEST_SUITE_P(Buttons, HabitControlTest,
                         ::testing::Values(Control{"PunishButton", true},
                                           Control{"LetGoButton", false},
                                           Control{"SprayButton", false}),
                         [](const auto& info) { return info.param.button; });

TEST_F(HallManagerTest, PunishedStudentsWalkOffSadAndLetGoStudentsWalkOffAsTheyAre) {
    EnterAndStart();
    game::HallwayStudent& first = FirstStudent();
    TakeUp(first);
    hall().PunishStudent();
    EXPECT_EQ(StateOf(first.gameObject()), "SadWalk");
    EXPECT_EQ(FaceOf(first.gameObject()), hall().faceExpression[1].get());
    const float startX = first.transform().position().x;
    RunSeconds(0.75f);
    // Half of the 1.5 s walk has passed, and the student has moved 2.5 units towards lower x.
    EXPECT_NEAR(first.transform().position().x, startX - 2.5f, 0.1f);
    // Brings the total to 1.75 s, past the end of the walk. The first student is gone by then, so
    // FirstStudent gives the next one.
    RunSeconds(1.0f);

    game::HallwayStudent& second = FirstStudent();
    TakeUp(second);
    hall().LetGoStudent();
    EXPECT_EQ(StateOf(second.gameObject()), "Walk");
    EXPECT_EQ(FaceOf(second.gameObject()), hall().faceExpression[0].get());
}

// Each decision has to check for a student before it judges; otherwise the count of wrong
// decisions or the bar would move here.
TEST_F(HallManagerTest, DecisionsWithoutAnActiveStudentDoNothing) {
    EnterAndStart();
    hall().PunishStudent();
    hall().LetGoStudent();
    hall().SprayStudent();
    EXPECT_EQ(hall().incorrectMonitor, 0);
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
}

// The spray waits 1.5 s and the punishment comes after 1 s. Both decisions are wrong for three
// good habits, so the count reaches 2 and the bar two steps, but the number of students drops from
// 3 to 2 just once.
TEST_F(HallManagerTest, SprayThenPunishWithinTheWaitCountsTwiceButTheStudentLeavesOnce) {
    EnterAndStart();
    game::HallwayStudent& student = FirstStudent();
    TakeUp(student);
    HabitsAre(3, 0);
    LogCapture log;
    hall().SprayStudent();
    RunSeconds(1.0f);
    hall().PunishStudent();
    EXPECT_EQ(hall().incorrectMonitor, 2);
    EXPECT_FLOAT_EQ(Fill(), 2.0f * game::HallManager::ProgressStep);
    // Long enough for the spray's wait to end and for the walk to finish, so a second exit would
    // have shown by now.
    RunSeconds(3.0f);
    EXPECT_EQ(hall().studentCheck, 2);
    EXPECT_TRUE(log.Contains("Spray done", LogLevel::Info));
    // Compares the whole line and not a part of it, so other lines that mention the words are not
    // counted.
    const auto punished = [](const auto& line) { return line.text == "Punish student"; };
    EXPECT_EQ(std::ranges::count_if(log.lines(), punished), 1);
}

// The bar is two steps full; the decision given fills it.
struct Filling {
    std::string name;
    void (game::HallManager::*decide)();
    // Whether filling the bar this way sets off the bell waves and the completion sound.
    bool celebrates;
};

class FillingTest : public HallManagerTest, public ::testing::WithParamInterface<Filling> {};

TEST_P(FillingTest, PunishOrLetGoRingsTheBellsAndTheCompletionHalfASecondLater) {
    EnterAndStart();
    // Two steps are in place, so the next one brings the bar to 1 and can start the celebration.
    ui().progressBarFill->SetFillAmount(2.0f * game::HallManager::ProgressStep);
    TakeUp(FirstStudent());
    // With three good habits punishing is wrong and letting go is right, yet both celebrate: what
    // counts is the full bar, not the verdict.
    HabitsAre(3, 0);
    (hall().*GetParam().decide)();
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_EQ(BellWavesPlaying(), GetParam().celebrates);
    // Looks at 0.45 s and again at 0.55 s, on either side of the half second, so a sound that
    // comes too early or too late is caught.
    RunSeconds(0.45f);
    EXPECT_FALSE(Sounding(audio().levelCompleteSound));
    RunSeconds(0.1f);
    EXPECT_EQ(Sounding(audio().levelCompleteSound), GetParam().celebrates);
}

INSTANTIATE_TEST_SUITE_P(
    LastStep, FillingTest,
    ::testing::Values(Filling{"Punish", &game::HallManager::PunishStudent, true},
                      Filling{"LetGo", &game::HallManager::LetGoStudent, true},
                      Filling{"Spray", &game::HallManager::SprayStudent, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(HallManagerTest, TheLastStudentsExitEndsTheHallway) {
    EnterAndStart();
    // Leaves one student to go, so this exit takes the count to 0 without playing through the
    // others.
    hall().studentCheck = 1;
    // A full bar makes the reset to 0 at the end of the hallway visible.
    ui().progressBarFill->SetFillAmount(1.0f);
    TakeUp(FirstStudent());
    hall().LetGoStudent();
    LogCapture log;
    // Just past the 1.5 s walk, so the end of the level must follow directly from the student's
    // exit.
    RunSeconds(1.6f);
    EXPECT_TRUE(log.Contains("Level Complete", LogLevel::Info));
    EXPECT_FALSE(ui().progressBarPanel->activeSelf());
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    EXPECT_FALSE(ui().joyStickPanel->activeSelf());
    EXPECT_FALSE(ui().ratingTxt->text.empty());
    RunSeconds(1.0f);
    // Measures the angle between the two rotations, which should be near zero, instead of
    // comparing quaternions, where opposite signs can stand for the same turn. The doors swing in
    // opposite directions, -90 and 90 degrees.
    EXPECT_NEAR(engine::math::Angle(hall().leftDoor->localRotation, engine::math::Euler(0, -90, 0)),
                0.0f, 0.1f);
    EXPECT_NEAR(engine::math::Angle(hall().rightDoor->localRotation, engine::math::Euler(0, 90, 0)),
                0.0f, 0.1f);
}

// The result by wrong decisions.
struct Result {
    int incorrect;
    std::string rating;
    bool sad;
    std::string feedback;
};

class HallwayResultTest : public HallManagerTest, public ::testing::WithParamInterface<Result> {};

// Sets the number of wrong decisions directly and asks for the result, so no student has to be
// played. The right ones are what is left of three: 1 wrong gives 2.
TEST_P(HallwayResultTest, RatesTheWrongDecisionsAndCountsTheRightOnes) {
    const Result& r = GetParam();
    hall().incorrectMonitor = r.incorrect;
    hall().HallywayResult();
    EXPECT_EQ(ui().ratingTxt->text, r.rating);
    // The teacher's face turns sad from two wrong decisions on, although the rating for two still
    // reads "Great".
    EXPECT_EQ(TeacherFace(), TeacherExpression(r.sad ? 1 : 0));
    EXPECT_EQ(ui().feedBackTxt->text, r.feedback);
    // The day's first activity is in play: its mark turns green.
    EXPECT_EQ(ui().dayProgress[0]->color, game::GameUiManager::dayMarkDone);
}

// Four wrong decisions would give 3 - 4 = -1 right ones, so the count has to stop at 0, and the
// rating has to stay at its lowest step.
INSTANTIATE_TEST_SUITE_P(
    ByWrongDecisions, HallwayResultTest,
    ::testing::Values(Result{0, "Perfect", false, "3 Students were Disciplined Correctly"},
                      Result{1, "Nice", false, "2 Students were Disciplined Correctly"},
                      Result{2, "Great", true, "1 Students were Disciplined Correctly"},
                      Result{3, "Oopss", true, "0 Students were Disciplined Correctly"},
                      // Repeated decisions on one student: no count below 0.
                      Result{4, "Oopss", true, "0 Students were Disciplined Correctly"}),
    [](const auto& info) { return std::to_string(info.param.incorrect); });

}  // namespace
