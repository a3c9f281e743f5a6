// Seated students on the real school: seating, hands, markers and clearing the room.
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "support/ClassroomSceneTest.h"

namespace {

class StudentManagerTest : public test::ClassroomSceneTest {
protected:
    // Keeps the first `count` seats of room 0.
    void UseSeats(size_t count) {
        // The room setup fills studentSpawnPoints, so it has to run before the list is copied and
        // cut.
        planner->ApplyRoomSetup(0);
        auto seats = students->studentSpawnPoints;
        seats.resize(count);
        students->SetSpawnPoints(seats);
        students->SpawnStudents();
        RunFrames(1);
    }

    // Hands up after one question.
    std::vector<bool> AskOnce() {
        students->AssignStudents();
        // The flags are read only after eight frames, so a hand that goes up with a delay is still
        // counted.
        RunFrames(8);
        std::vector<bool> hands;
        for (const auto& student : students->students) hands.push_back(student->isHandRaised);
        return hands;
    }
};

TEST_F(StudentManagerTest, SeatsOneStudentPerSeatWithTheFirstFaceAndAHiddenMarker) {
    Arrive(0);
    const auto& seats = students->studentSpawnPoints;
    ASSERT_EQ(seats.size(), 8u);
    ASSERT_EQ(students->students.size(), 8u);
    for (size_t i = 0; i < seats.size(); ++i) {
        const game::Student& student = *students->students[i];
        const engine::Transform* clone = student.transform().parent();
        ASSERT_NE(clone, nullptr);
        // The Student component sits on a child of the spawned clone, so the clone is its parent
        // and the seat its grandparent.
        EXPECT_EQ(clone->parent(), seats[i].Get());
        EXPECT_LT(glm::distance(clone->position(), seats[i]->position()), 1e-4f);
        EXPECT_FALSE(student.isHandRaised);
        ASSERT_TRUE(student.arrow);
        EXPECT_FALSE(student.arrow->activeSelf());
        // The face is found by position, as the second child of the student object, so reordering
        // the model's children breaks this lookup.
        auto* face = student.transform().children()[1]->gameObject()
                         .GetComponent<engine::SkinnedMeshRenderer>();
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->sharedMaterial(), students->faceExpression[0]);
    }
}

TEST_F(StudentManagerTest, FourSeatsRaiseExactlyTheFirstThreeHandsEveryQuestion) {
    UseSeats(4);
    for (int question = 0; question < 10; ++question) {
        // The count is at least 3 and below the class size, which leaves 3 as the only value for
        // four seats. Ten questions would show a count that varied.
        EXPECT_EQ(AskOnce(), (std::vector<bool>{true, true, true, false}));
        EXPECT_EQ(students->studentRaiseHand, 3);
    }
    EXPECT_TRUE(students->students[0]->arrow->activeSelf());
    EXPECT_FALSE(students->students[3]->arrow->activeSelf());
}

TEST_F(StudentManagerTest, RaisedHandsAreTheFirstSeatsAndNeverTheWholeClass) {
    UseSeats(8);
    for (int question = 0; question < 20; ++question) {
        const auto hands = AskOnce();
        const int up = students->studentRaiseHand;
        // With eight seats the count may be anything from 3 to 7, so the test checks the range and
        // not one number.
        ASSERT_GE(up, 3);
        ASSERT_LT(up, 8);
        // Raised hands have no gaps: with up at 5, seats 0 to 4 are raised and seats 5 to 7 are
        // down.
        for (int i = 0; i < 8; ++i) EXPECT_EQ(hands[i], i < up);
    }
}

// Three seats or fewer: everyone answers rather than nobody.
TEST_F(StudentManagerTest, ASmallClassRaisesEveryHand) {
    for (size_t seats : {3u, 1u}) {
        students->RemoveAllStudents();
        RunFrames(1);
        UseSeats(seats);
        EXPECT_EQ(AskOnce(), std::vector<bool>(seats, true));
        EXPECT_EQ(students->studentRaiseHand, static_cast<int>(seats));
    }
}

TEST_F(StudentManagerTest, NoHandGoesUpOnceTheBarIsFull) {
    UseSeats(8);
    AskOnce();
    // Hands are already up from the first question, so the second one must lower them as well as
    // raise no new ones.
    ui->progressBarFill->SetFillAmount(1.0f);
    EXPECT_EQ(AskOnce(), std::vector<bool>(8, false));
    for (const auto& student : students->students) EXPECT_FALSE(student->arrow->activeSelf());
}

TEST_F(StudentManagerTest, AStudentStoodUpReturnsToItsSeatPose) {
    UseSeats(4);
    game::Student& student = *students->students[0];
    const engine::Vec3 seated = student.transform().localPosition;
    student.transform().localPosition += engine::Vec3{0.0f, 0.4f, 0.3f};
    student.HandDownStudents();
    // HandDownStudents does not snap the student back: the pose still differs right after the call
    // and matches the seat exactly seven frames later.
    EXPECT_NE(student.transform().localPosition, seated);
    RunFrames(7);
    EXPECT_EQ(student.transform().localPosition, seated);
}

// The marker bobs from wherever it stopped.
TEST_F(StudentManagerTest, TheMarkerBobsAndStopsWhereItIs) {
    UseSeats(4);
    game::Student& student = *students->students[0];
    engine::Transform& marker = student.arrow->transform();
    const float rest = marker.localPosition.y;
    student.ShowArrow();
    RunFrames(30);
    const float high = marker.localPosition.y;
    // Half a second into the bob the marker is near its top, which is 0.15 above the height it
    // started from.
    EXPECT_GT(high, rest + 0.12f);
    EXPECT_LE(high, rest + 0.15f + 1e-5f);
    student.HideArrow();
    RunFrames(10);
    EXPECT_FALSE(student.arrow->activeSelf());
    // The height is compared exactly after ten more frames: hiding ends the motion and does not
    // put the marker back at rest.
    EXPECT_EQ(marker.localPosition.y, high);
}

TEST_F(StudentManagerTest, RemovingTheClassLeavesTheSeatsEmpty) {
    Arrive(0);
    // A copy, so the seats can still be checked whatever the removal does to the manager's own
    // list.
    const auto seats = students->studentSpawnPoints;
    engine::LogCapture log;
    students->RemoveAllStudents();
    RunFrames(1);
    EXPECT_TRUE(students->students.empty());
    EXPECT_EQ(students->studentRaiseHand, 0);
    for (const auto& seat : seats) EXPECT_TRUE(seat->children().empty());
    EXPECT_TRUE(log.Contains("All students removed", engine::LogLevel::Info));
}

}  // namespace
