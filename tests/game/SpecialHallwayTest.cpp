// The special hallway student on the real school: the classmate walking off, the choice panel,
// the aimed punish with its hold, lecture and spray, and the end of the hallway when he is last.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/ui/Button.h"
#include "support/HallwaySchoolTest.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

constexpr int FramesPerSecond = 60;

class SpecialHallwayTest : public test::HallwaySchoolTest {
protected:
    void SetUp() override {
        HallwaySchoolTest::SetUp();
        EnterAndStart();
        student = Special().gameObject();
        TakeUp(Special());
    }

    // Aims at the student and starts the punish, as its control does. The test holds the
    // camera itself, so the look the punish switches on is switched off again.
    void StartPunish() {
        AimAt(*student);
        special().Punish();
        lookOnForAim = look().enabled();
        look().SetEnabled(false);
    }
    bool ProjectileFlying() const { return scene.Find("Projectile") != nullptr; }
    float Ring() const { return special().holdFillImage->fillAmount(); }
    // The index of the first log line that reads `text`, or -1.
    static int LineOf(const LogCapture& log, const std::string& text) {
        const auto& lines = log.lines();
        const auto found =
            std::ranges::find_if(lines, [&](const auto& line) { return line.text == text; });
        return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
    }

    engine::Ref<engine::GameObject> student;
    bool lookOnForAim = false;
};

TEST_F(SpecialHallwayTest, TakingHimUpSendsTheClassmateOffTurnsHimAndOpensTheChoices) {
    const engine::Ref<engine::GameObject> classmate = Special().studentBehind;
    EXPECT_EQ(StateOf(*classmate), "Standup");
    EXPECT_EQ(special().activeStudent.Get(), &Special());
    EXPECT_TRUE(ui().specialHallwayPanel->activeSelf());
    EXPECT_FALSE(ui().joyStickPanel->activeSelf());
    EXPECT_FALSE(look().enabled());

    const float startZ = classmate->transform().position().z;
    RunSeconds(0.45f);
    EXPECT_EQ(StateOf(*classmate), "Standup");
    RunSeconds(0.45f);
    EXPECT_EQ(StateOf(*classmate), "Walk");
    EXPECT_GT(classmate->transform().position().z, startZ + 3.0f);
    RunSeconds(0.2f);
    EXPECT_FALSE(classmate);

    // He faces the teacher; a second interaction changes nothing.
    engine::Vec3 toTeacher = TeacherSpot - student->transform().position();
    toTeacher.y = 0.0f;
    EXPECT_GT(glm::dot(student->transform().forward(), glm::normalize(toTeacher)), 0.999f);
    ui().specialHallwayPanel->SetActive(false);
    Special().TriggerInteraction();
    EXPECT_FALSE(ui().specialHallwayPanel->activeSelf());
}

TEST_F(SpecialHallwayTest, TheHoldStartsAgainAfterAGlanceAwayAndNeedsAFullTwoSecondsMore) {
    StartPunish();
    EXPECT_TRUE(ui().crossHairPanel->activeSelf());
    EXPECT_FALSE(ui().specialHallwayPanel->activeSelf());
    EXPECT_TRUE(lookOnForAim);
    // The frame of the tap counts; 1.9 s of aim in all.
    RunFrames(113);
    EXPECT_NEAR(Ring(), 0.95f, 0.01f);
    LookAway();
    RunFrames(1);
    EXPECT_FLOAT_EQ(Ring(), 0.0f);

    AimAt(*student);
    RunFrames(2 * FramesPerSecond);
    EXPECT_NEAR(Ring(), 1.0f, 0.001f);
    EXPECT_FALSE(ProjectileFlying());
    // The first frame that begins with two seconds held fires.
    RunFrames(1);
    EXPECT_TRUE(ProjectileFlying());
    EXPECT_FALSE(ui().crossHairPanel->activeSelf());
    EXPECT_TRUE(Sounding(audio().pointOutSound));
}

TEST_F(SpecialHallwayTest, TheHoldAddsFrameTimesSoSlowFramesDoNotLengthenIt) {
    loop.RunFrame(0.1f);
    StartPunish();
    for (int i = 0; i < 19; ++i) loop.RunFrame(0.1f);
    EXPECT_FALSE(ProjectileFlying());
    loop.RunFrame(0.1f);
    EXPECT_TRUE(ProjectileFlying());
}

TEST_F(SpecialHallwayTest, ThePunishStunsHimThenSendsHimOffSadAndStepsTheBar) {
    StartPunish();
    EXPECT_TRUE(Sounding(audio().correctMarkSound));
    RunFrames(2 * FramesPerSecond + 1);
    const engine::GameObject* projectile = scene.Find("Projectile");
    ASSERT_NE(projectile, nullptr);
    // From the teacher's fire position towards his head.
    const engine::Vec3 from = player().firePos->position();
    const engine::Vec3 to = student->transform().position() + engine::Vec3(0, 1.5f, 0);
    const engine::Vec3 at = projectile->transform().position();
    EXPECT_LT(glm::distance(at, from), 0.5f);
    EXPECT_GT(glm::dot(glm::normalize(at - from), glm::normalize(to - from)), 0.999f);

    LogCapture log;
    RunSeconds(0.55f);
    EXPECT_FALSE(ProjectileFlying());
    EXPECT_EQ(StateOf(*student), "Stuned");
    EXPECT_EQ(FaceOf(*student), hall().faceExpression[2].get());
    EXPECT_TRUE(Sounding(audio().stunedGunSfx));
    EXPECT_TRUE(log.Contains(student->name, LogLevel::Info));
    EXPECT_FLOAT_EQ(Fill(), 0.0f);

    RunSeconds(3.5f);
    EXPECT_EQ(StateOf(*student), "SadWalk");
    EXPECT_EQ(FaceOf(*student), hall().faceExpression[1].get());
    EXPECT_FLOAT_EQ(Fill(), game::HallManager::ProgressStep);
    EXPECT_TRUE(log.Contains("========Punish Finished======", LogLevel::Info));
    EXPECT_EQ(hall().incorrectMonitor, 0);

    RunSeconds(1.6f);
    EXPECT_FALSE(student);
    EXPECT_EQ(hall().studentCheck, 2);
    EXPECT_FALSE(player().interactionLocked);
    EXPECT_TRUE(ui().joyStickPanel->activeSelf());
    // The punish does not step the bar a second time on the way out.
    EXPECT_FLOAT_EQ(Fill(), game::HallManager::ProgressStep);
}

// Lecture and spray send him off at once.
struct QuickChoice {
    std::string name;
    void (game::SpecialHallManager::*choose)();
    bool sounds;
    int wrong;
    std::string state;
};

class QuickChoiceTest : public SpecialHallwayTest,
                        public ::testing::WithParamInterface<QuickChoice> {};

TEST_P(QuickChoiceTest, StepsTheBarAndSendsHimOff) {
    const QuickChoice& c = GetParam();
    (special().*c.choose)();
    EXPECT_EQ(Sounding(audio().correctMarkSound), c.sounds);
    EXPECT_EQ(hall().incorrectMonitor, c.wrong);
    EXPECT_FLOAT_EQ(Fill(), game::HallManager::ProgressStep);
    EXPECT_EQ(StateOf(*student), c.state);
    EXPECT_FALSE(special().activeStudent);
    EXPECT_FALSE(ui().specialHallwayPanel->activeSelf());
    EXPECT_TRUE(ui().joyStickPanel->activeSelf());
    EXPECT_TRUE(look().enabled());
    RunSeconds(1.6f);
    EXPECT_FALSE(student);
    EXPECT_EQ(hall().studentCheck, 2);
    EXPECT_FALSE(player().interactionLocked);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, QuickChoiceTest,
    ::testing::Values(
        // The lecture sounds right yet counts as a wrong decision.
        QuickChoice{"Lecture", &game::SpecialHallManager::Lecture, true, 1, "Walk"},
        QuickChoice{"Spray", &game::SpecialHallManager::Spray, false, 0, "StandIdle"}),
    [](const auto& info) { return info.param.name; });

// The special panel's controls, as content wires them: each closes the panel.
class SpecialControlTest : public SpecialHallwayTest,
                           public ::testing::WithParamInterface<std::string> {};

TEST_P(SpecialControlTest, ChoosesAndClosesThePanel) {
    const engine::Transform* control = ui().specialHallwayPanel->transform().Find(GetParam());
    ASSERT_NE(control, nullptr);
    control->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(ui().specialHallwayPanel->activeSelf());
    EXPECT_TRUE(GetParam() == "PunishButton" ? Special().isBeingPunished
                                             : !special().activeStudent);
}

INSTANTIATE_TEST_SUITE_P(Buttons, SpecialControlTest,
                         ::testing::Values("PunishButton", "LectureButton", "SprayButton"));

TEST_F(SpecialHallwayTest, ChoicesWithoutAnActiveStudentDoNothing) {
    special().Lecture();
    special().activeStudent.Reset();
    special().Punish();
    special().Lecture();
    special().Spray();
    EXPECT_EQ(hall().incorrectMonitor, 1);
    EXPECT_FLOAT_EQ(Fill(), game::HallManager::ProgressStep);
    EXPECT_FALSE(ui().crossHairPanel->activeSelf());
}

// He is the last of the three; the bar is two steps full.
class LastStudentTest : public SpecialHallwayTest {
protected:
    void SetUp() override {
        SpecialHallwayTest::SetUp();
        hall().studentCheck = 1;
        ui().progressBarFill->SetFillAmount(2.0f * game::HallManager::ProgressStep);
    }
};

TEST_F(LastStudentTest, PunishingHimRingsTheBellsAndTheCompletionAsTheStunEnds) {
    StartPunish();
    RunFrames(2 * FramesPerSecond + 1);
    RunSeconds(0.5f + 3.45f);
    EXPECT_FALSE(BellWavesPlaying());
    RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_TRUE(BellWavesPlaying());
    EXPECT_TRUE(Sounding(audio().levelCompleteSound));
}

TEST_F(LastStudentTest, LecturingHimPlaysTheCompletionHalfASecondLaterWithoutBells) {
    special().Lecture();
    EXPECT_FALSE(BellWavesPlaying());
    RunSeconds(0.45f);
    EXPECT_FALSE(Sounding(audio().levelCompleteSound));
    RunSeconds(0.1f);
    EXPECT_TRUE(Sounding(audio().levelCompleteSound));
    EXPECT_FALSE(BellWavesPlaying());
}

TEST_F(LastStudentTest, SprayingHimPlaysNeither) {
    special().Spray();
    RunSeconds(0.6f);
    EXPECT_FALSE(BellWavesPlaying());
    EXPECT_FALSE(Sounding(audio().levelCompleteSound));
}

TEST_F(LastStudentTest, HisExitFreezesTheCameraBeforeTheClosingShotAndOpensTheDoors) {
    hall().incorrectMonitor = 1;
    special().Spray();
    LogCapture log;
    RunSeconds(1.6f);
    const int freeze = LineOf(log, "Freeze Camera");
    ASSERT_GE(freeze, 0);
    EXPECT_LT(freeze, LineOf(log, "Level Complete Start Camera Animation"));
    EXPECT_FALSE(look().enabled());
    // The spray gave the stick back; the end takes it away for the closing shot.
    EXPECT_FALSE(ui().joyStickPanel->activeSelf());
    EXPECT_FALSE(ui().progressBarPanel->activeSelf());
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    EXPECT_EQ(ui().ratingTxt->text, "Nice");
    EXPECT_EQ(ui().feedBackTxt->text, "2 Students were Disciplined Correctly");
    RunSeconds(1.0f);
    EXPECT_NEAR(hall().leftDoor->localEulerAngles().y, 270.0f, 0.1f);
    EXPECT_NEAR(hall().rightDoor->localEulerAngles().y, 90.0f, 0.1f);
}

}  // namespace
