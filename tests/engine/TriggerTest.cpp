/*
 * Checks when a trigger collider reports a character controller that enters it. TriggerLog
 * components on the trigger write the other object's name and the frame number into the fixture's
 * entries, and the tests compare that list whole, so a missing, repeated or late report fails.
 * Characters are moved by Walker steps or set directly with SetPosition, and nothing is reported
 * until RunFrames advances the scene. The frame numbers are counted from the start of the test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "engine/physics/SphereCollider.h"
#include "support/PhysicsTest.h"

namespace {

using engine::Collider;
using engine::Vec3;
using Entries = std::vector<std::string>;

// Writes "<other>@<frame>" for each trigger entry, then runs `then`.
class TriggerLog : public engine::Component {
public:
    // Holds a reference to the caller's list, which must outlive the component; several logs may
    // share one list, as two on the same door do below.
    TriggerLog(Entries& entries, std::function<void()> then = {})
        : entries_(entries), then_(std::move(then)) {}

    void OnTriggerEnter(Collider& other) override {
        const std::string frame = std::to_string(engine::Time::frameCount);
        entries_.push_back(other.gameObject().name + "@" + frame);
        // Runs after the entry is written, so a handler that throws or switches the trigger off
        // has still left its own line.
        if (then_) then_();
    }

private:
    Entries& entries_;
    std::function<void()> then_;
};

// Moves its character by `step` every frame.
class Walker : public engine::Component {
public:
    Vec3 step{0.0f};
    void Update() override { gameObject().GetComponent<engine::CharacterController>()->Move(step); }
};

class TriggerTest : public test::PhysicsTest {
protected:
    // A door-sized trigger spanning x from 2 to 4.
    engine::BoxCollider& Door() {
        auto& door = Box("Door", {3.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
        door.isTrigger = true;
        return door;
    }

    Entries entries;
};

TEST_F(TriggerTest, ReportsEachEntryOnceInTheFrameOfTheMove) {
    auto& door = Door();
    door.gameObject().AddComponent<TriggerLog>(entries);
    auto& teacher = Character({0.1f, 0.0f, 0.0f});
    auto& walker = teacher.gameObject().AddComponent<Walker>();
    walker.step = {0.25f, 0.0f, 0.0f};
    // Its radius of 0.5 reaches the door at frame 6 (x = 1.6); it is through by frame 18.
    RunFrames(24);
    EXPECT_EQ(entries, (Entries{"Teacher@6"}));
    // After 24 steps the character stands at x = 6.1. Walking back, its edge passes the door's far
    // side at 4 once x is below 4.5, which is the seventh step (x = 4.35), frame 31.
    walker.step = -walker.step;
    RunFrames(24);
    EXPECT_EQ(entries, (Entries{"Teacher@6", "Teacher@31"}));
}

enum class SwitchOff { TriggerCollider, TriggerObject, Controller };

class SwitchedOffTriggerTest : public TriggerTest,
                               public ::testing::WithParamInterface<SwitchOff> {
protected:
    // Covers both sides of the pair: the trigger can be off by its collider or its whole object,
    // the character by its controller. The parameter picks one, and the same call with true undoes
    // it.
    void Set(engine::Collider& door, engine::CharacterController& teacher, bool on) {
        switch (GetParam()) {
            case SwitchOff::TriggerCollider: door.SetEnabled(on); break;
            case SwitchOff::TriggerObject: door.gameObject().SetActive(on); break;
            case SwitchOff::Controller: teacher.SetEnabled(on); break;
        }
    }
};

TEST_P(SwitchedOffTriggerTest, ReportsNothingUntilSwitchedBackOn) {
    auto& door = Door();
    door.gameObject().AddComponent<TriggerLog>(entries);
    auto& teacher = Character({0.0f, 0.0f, 0.0f});
    // Must come before the move, or the character would be inside a working trigger when the first
    // frame runs.
    Set(door, teacher, false);
    teacher.transform().SetPosition({3.0f, 0.0f, 0.0f});
    RunFrames(3);
    EXPECT_TRUE(entries.empty());
    // Switched on with the character inside, that is an entry.
    Set(door, teacher, true);
    RunFrames(3);
    // Frames 1 to 3 ran switched off, so frame 4 is the first that can report, and the two frames
    // after it add nothing.
    EXPECT_EQ(entries, (Entries{"Teacher@4"}));
}

INSTANTIATE_TEST_SUITE_P(Each, SwitchedOffTriggerTest,
                         ::testing::Values(SwitchOff::TriggerCollider, SwitchOff::TriggerObject,
                                           SwitchOff::Controller));

TEST_F(TriggerTest, OverlapIsTestedOnTheShapesNotTheirBounds) {
    engine::GameObject& ball = scene.CreateObject("Ball");
    ball.transform().localPosition = {0.0f, 1.0f, 0.0f};
    auto& sphere = ball.AddComponent<engine::SphereCollider>();
    sphere.radius = 1.0f;
    sphere.isTrigger = true;
    ball.AddComponent<TriggerLog>(entries);
    // A unit box turned 45 degrees: its corners reach 0.71 out along x and z, its faces only 0.5
    // along the diagonal.
    auto& diamond = Box("Diamond", {10.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    diamond.transform().localRotation = engine::math::Euler(0.0f, 45.0f, 0.0f);
    diamond.isTrigger = true;
    diamond.gameObject().AddComponent<TriggerLog>(entries);

    // Their bounds overlap the character's, the shapes do not.
    auto& teacher = Character({1.2f, 0.0f, 1.2f});
    RunFrames(1);
    teacher.transform().SetPosition({10.0f + 1.0f, 0.0f, 1.0f});
    RunFrames(1);
    EXPECT_TRUE(entries.empty());
    // Now 1.27 from the ball's centre, inside 1.5. Next, 0.6 along both axes is 0.85 from the
    // diamond's centre, inside 0.5 + 0.5, where the earlier 1.0 along both gave 1.41.
    teacher.transform().SetPosition({0.9f, 0.0f, 0.9f});
    RunFrames(1);
    teacher.transform().SetPosition({10.0f + 0.6f, 0.0f, 0.6f});
    RunFrames(1);
    EXPECT_EQ(entries, (Entries{"Teacher@3", "Teacher@4"}));
}

TEST_F(TriggerTest, OnlyCharacterControllersEnter) {
    Door().gameObject().AddComponent<TriggerLog>(entries);
    // The crate lies wholly inside the door, so the empty list is due to what it is and not to
    // where it stands.
    Box("Crate", {3.0f, 1.0f, 0.0f}, Vec3(1.0f));
    RunFrames(2);
    EXPECT_TRUE(entries.empty());
}

TEST_F(TriggerTest, AHandlerThatSwitchesTheTriggerOffEndsTheDelivery) {
    auto& door = Door();
    door.gameObject().AddComponent<TriggerLog>(entries,
                                               [&] { door.gameObject().SetActive(false); });
    door.gameObject().AddComponent<TriggerLog>(entries);
    Character({3.0f, 0.0f, 0.0f});
    RunFrames(3);
    // One line, not two: the second log on the same door is skipped once the first has switched
    // the object off.
    EXPECT_EQ(entries, (Entries{"Teacher@1"}));
}

TEST_F(TriggerTest, AHandlerThatThrowsIsLoggedAndTheNextStillHearsOfIt) {
    auto& door = Door();
    door.gameObject().AddComponent<TriggerLog>(entries,
                                               [] { throw std::runtime_error("Door jammed"); });
    door.gameObject().AddComponent<TriggerLog>(entries);
    Character({3.0f, 0.0f, 0.0f});
    engine::LogCapture log;
    RunFrames(1);
    // The first line is from the handler that threw, written before the throw; the second shows
    // that delivery went on in the same frame.
    EXPECT_EQ(entries, (Entries{"Teacher@1", "Teacher@1"}));
    EXPECT_TRUE(log.Contains("Door jammed", engine::LogLevel::Error));
}

}  // namespace
