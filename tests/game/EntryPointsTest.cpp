/*
 * Tests what happens when a character controller enters an EntryPoints trigger, and what
 * ActivateEntryPoint does to the door's particle glow. The fixture builds the floor, and each test
 * adds a door with a chosen tag, usually a walker and its PlayerMovement too, then lets WalkIn run
 * the frames. Results are read from the door's active flag, the walker's feet position, the
 * particle system or the captured log. The service locator is static state shared by all tests, so
 * the fixture empties it before and after each one.
 */
#include "game/flow/EntryPoints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "game/avatar/PlayerMovement.h"
#include "game/flow/ServiceLocator.h"
#include "support/ExpectNear.h"
#include "support/PhysicsTest.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vec3;
using game::EntryPoints;
using Lines = std::vector<std::string>;

Lines Texts(const engine::LogCapture& log) {
    Lines texts;
    for (const auto& line : log.lines()) texts.push_back(line.text);
    return texts;
}

// A door-sized trigger at x = 3 on a wide floor, and the teacher's controller, tagged "Player",
// well away from it.
class EntryPointsTest : public test::PhysicsTest {
protected:
    EntryPointsTest() {
        // The last test needs an empty locator, so nothing registered by an earlier test may still
        // be found here.
        game::ServiceLocator::Clear();
        Box("Floor", {0.0f, -0.5f, 0.0f}, {60.0f, 1.0f, 60.0f});
    }
    ~EntryPointsTest() override { game::ServiceLocator::Clear(); }

    // The tag is set before EntryPoints is added, so the component never exists on an object with
    // a different tag.
    EntryPoints& Door(const std::string& tag) {
        auto& trigger = Box("EntryPoint", {3.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
        trigger.isTrigger = true;
        trigger.gameObject().tag = tag;
        return trigger.gameObject().AddComponent<EntryPoints>();
    }

    engine::CharacterController& Walker(const std::string& tag = "Player") {
        auto& controller = Character({-3.0f, 0.0f, 0.0f});
        controller.gameObject().tag = tag;
        return controller;
    }

    // Lets every first frame run, then walks the controller into the door and stays there
    // for longer than a room transition takes.
    void WalkIn(engine::CharacterController& controller) {
        RunFrames(1);
        // Sets the position directly instead of moving there, so the controller jumps from x = -3
        // to the trigger's centre and the frames that follow have to notice the overlap.
        controller.transform().SetPosition({3.0f, 0.0f, 0.0f});
        RunFrames(70);
    }

    // The avatar on the walker, with each room's pose on the floor at x = 10 + 2 x room.
    void AddPlayerMovement(engine::CharacterController& walker) {
        auto& movement = walker.gameObject().AddComponent<game::PlayerMovement>();
        movement.controller = walker;
        // Pointers to the component's own fields, so the loop below fills them in place. The order
        // defines the room numbers used by the Tags table: Science is 2, Cafe 3 and Class3 comes
        // last as 4.
        Ref<Transform>* poses[] = {&movement.class1PlayerTransform, &movement.class2PlayerTransform,
                                   &movement.sciPlayerTransform, &movement.cafePlayerTransform,
                                   &movement.class3PlayerTransform};
        for (int room = 0; room < 5; ++room) {
            GameObject& pose = scene.CreateObject("Pose" + std::to_string(room));
            pose.transform().localPosition = PosePosition(room);
            *poses[room] = pose.transform();
        }
    }

    // Room 3 gives (16, 0, 6). Neighbouring poses are 2 apart, far more than the 0.05 tolerance,
    // so arriving at the wrong room fails the test.
    static Vec3 PosePosition(int room) { return {10.0f + 2.0f * room, 0.0f, 6.0f}; }
};

// One case of the tag test; room is an index into the pose order of AddPlayerMovement.
struct Room {
    std::string tag;
    int room;  // -1: the door stays on and the teacher where it is
};

class EntryPointTagTest : public EntryPointsTest, public ::testing::WithParamInterface<Room> {};

TEST_P(EntryPointTagTest, TheTeacherWalkingInSwitchesItOffAndIsCarriedToItsRoomOnce) {
    EntryPoints& door = Door(GetParam().tag);
    auto& teacher = Walker();
    AddPlayerMovement(teacher);
    WalkIn(teacher);
    const bool carried = GetParam().room >= 0;
    EXPECT_EQ(door.gameObject().activeSelf(), !carried);
    test::ExpectNear(Feet(teacher), carried ? PosePosition(GetParam().room) : Vec3(3.0f, 0.0f, 0.0f),
                     0.05f);
}

// The tag doubles as the test name suffix, so tags must be unique and contain only characters
// GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(Tags, EntryPointTagTest,
                         ::testing::Values(Room{"Class1", 0}, Room{"Class2", 1},
                                           Room{"Science", 2}, Room{"Cafe", 3},
                                           Room{"Class3", 4}, Room{"Library", -1},
                                           Room{"Untagged", -1}),
                         [](const auto& info) { return info.param.tag; });

TEST_F(EntryPointsTest, ASwitchedOffEntryPointDoesNothing) {
    EntryPoints& door = Door("Cafe");
    // Switched off before WalkIn runs the first frame, so the door is never active during a frame.
    door.gameObject().SetActive(false);
    auto& teacher = Walker();
    AddPlayerMovement(teacher);
    WalkIn(teacher);
    EXPECT_FALSE(door.gameObject().activeSelf());
    test::ExpectNear(Feet(teacher), {3.0f, 0.0f, 0.0f}, 0.05f);
}

TEST_F(EntryPointsTest, AControllerNotTaggedPlayerDoesNothing) {
    EntryPoints& door = Door("Cafe");
    // Uses the Cafe door and a full PlayerMovement, so the tag is the only difference from the
    // case that is carried.
    auto& student = Walker("Student");
    AddPlayerMovement(student);
    WalkIn(student);
    EXPECT_TRUE(door.gameObject().activeSelf());
    test::ExpectNear(Feet(student), {3.0f, 0.0f, 0.0f}, 0.05f);
}

TEST_F(EntryPointsTest, ActivatingRestartsTheGlowFromEmpty) {
    EntryPoints& door = Door("Cafe");
    auto& aura = scene.CreateObject("Aura", &door.transform()).AddComponent<engine::ParticleSystem>();
    aura.rateOverTime = 60.0f;
    door.auraParticle = aura;
    RunFrames(10);
    // Without live particles here, the zero count after activation would prove nothing.
    ASSERT_GT(aura.particleCount(), 0);

    // Still glowing from before, or stopped with its particles dying out: empty and emitting.
    door.ActivateEntryPoint();
    // No frame runs between the call and this check, so the clearing must happen inside
    // ActivateEntryPoint itself.
    EXPECT_EQ(aura.particleCount(), 0);
    EXPECT_TRUE(aura.isEmitting());
    RunFrames(10);
    aura.Stop();
    door.ActivateEntryPoint();
    EXPECT_EQ(aura.particleCount(), 0);
    EXPECT_TRUE(aura.isEmitting());

    // Switched off, it comes back on and glows.
    door.gameObject().SetActive(false);
    door.ActivateEntryPoint();
    EXPECT_TRUE(door.gameObject().activeSelf());
    EXPECT_TRUE(aura.isEmitting());
    RunFrames(10);
    EXPECT_GT(aura.particleCount(), 0);
}

TEST_F(EntryPointsTest, WithoutPlayerMovementItSaysSoAndStillSwitchesOff) {
    EntryPoints& door = Door("Cafe");
    engine::LogCapture log;
    WalkIn(Walker());
    // Compares the whole list, so an extra, repeated or reordered message during the 71 frames
    // fails too.
    EXPECT_EQ(Texts(log), (Lines{"Cant get the PlayerMovement, please register it first",
                                 "EntryPoints has no PlayerMovement to call"}));
    EXPECT_FALSE(door.gameObject().activeSelf());
}

}  // namespace
