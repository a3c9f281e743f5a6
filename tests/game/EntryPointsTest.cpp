#include "game/flow/EntryPoints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "game/avatar/PlayerMovement.h"
#include "game/flow/ServiceLocator.h"
#include "support/PhysicsTest.h"

namespace {

using engine::LogLevel;
using game::EntryPoints;
using Lines = std::vector<std::string>;

Lines Texts(const engine::LogCapture& log) {
    Lines texts;
    for (const auto& line : log.lines()) texts.push_back(line.text);
    return texts;
}

// A door-sized trigger at x = 3 and the teacher's controller, tagged "Player", well away from it.
class EntryPointsTest : public test::PhysicsTest {
protected:
    EntryPointsTest() { game::ServiceLocator::Clear(); }
    ~EntryPointsTest() override { game::ServiceLocator::Clear(); }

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

    // Lets every first frame run, then walks the controller into the door and stays there.
    void WalkIn(engine::CharacterController& controller) {
        RunFrames(1);
        controller.transform().SetPosition({3.0f, 0.0f, 0.0f});
        RunFrames(5);
    }

    void AddPlayerMovement() {
        scene.CreateObject("Teacher").AddComponent<game::PlayerMovement>();
    }
};

struct Room {
    std::string tag;
    Lines calls;  // none: the door stays on
};

class EntryPointTagTest : public EntryPointsTest, public ::testing::WithParamInterface<Room> {};

TEST_P(EntryPointTagTest, TheTeacherWalkingInSwitchesItOffAndIsCarriedToItsRoomOnce) {
    AddPlayerMovement();
    EntryPoints& door = Door(GetParam().tag);
    auto& teacher = Walker();
    engine::LogCapture log;
    WalkIn(teacher);
    EXPECT_EQ(Texts(log), GetParam().calls);
    EXPECT_EQ(door.gameObject().activeSelf(), GetParam().calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Tags, EntryPointTagTest,
                         ::testing::Values(Room{"Class1", {"TeleportPlayer(0)"}},
                                           Room{"Class2", {"TeleportPlayer(1)"}},
                                           Room{"Science", {"TeleportPlayer(2)"}},
                                           Room{"Cafe", {"TeleportPlayer(3)"}},
                                           Room{"Class3", {"TeleportPlayer(4)"}},
                                           Room{"Library", {}}, Room{"Untagged", {}}),
                         [](const auto& info) { return info.param.tag; });

TEST_F(EntryPointsTest, ASwitchedOffEntryPointDoesNothing) {
    AddPlayerMovement();
    EntryPoints& door = Door("Cafe");
    door.gameObject().SetActive(false);
    engine::LogCapture log;
    WalkIn(Walker());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(door.gameObject().activeSelf());
}

TEST_F(EntryPointsTest, AControllerNotTaggedPlayerDoesNothing) {
    AddPlayerMovement();
    EntryPoints& door = Door("Cafe");
    engine::LogCapture log;
    WalkIn(Walker("Student"));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(door.gameObject().activeSelf());
}

TEST_F(EntryPointsTest, ActivatingRestartsTheGlowFromEmpty) {
    EntryPoints& door = Door("Cafe");
    auto& aura = scene.CreateObject("Aura", &door.transform()).AddComponent<engine::ParticleSystem>();
    aura.rateOverTime = 60.0f;
    door.auraParticle = aura;
    RunFrames(10);
    ASSERT_GT(aura.particleCount(), 0);

    // Still glowing from before, or stopped with its particles dying out: empty and emitting.
    door.ActivateEntryPoint();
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
    EXPECT_EQ(Texts(log), (Lines{"Cant get the PlayerMovement, please register it first",
                                 "EntryPoints has no PlayerMovement to call"}));
    EXPECT_FALSE(door.gameObject().activeSelf());
}

}  // namespace
