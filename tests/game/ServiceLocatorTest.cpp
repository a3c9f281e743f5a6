#include "game/flow/ServiceLocator.h"

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "support/SceneTest.h"

namespace {

// Stand-ins named like real services, so the messages read as the game's. They live in this
// file only: the test program also holds the real GameManager.
class GameManager : public engine::Component {};
class SpecialGameManager : public GameManager {};

using game::ServiceLocator;

// Registers itself in its creation step and takes itself out when destroyed, like a service.
class SelfRegistering : public GameManager {
public:
    void Awake() override { ServiceLocator::Register<GameManager>(this); }
    void OnDestroy() override { ServiceLocator::Unregister<GameManager>(); }
};

class ServiceLocatorTest : public test::SceneTest {
protected:
    void SetUp() override {
        ServiceLocator::Clear();
        scene.Load(nullptr);
    }
    void TearDown() override {
        SceneTest::TearDown();
        ServiceLocator::Clear();
    }

    GameManager& MakeManager() { return scene.CreateObject("GameManager").AddComponent<GameManager>(); }
};

TEST_F(ServiceLocatorTest, RegistryEdgeCases) {
    GameManager& first = MakeManager();
    GameManager& second = MakeManager();
    SpecialGameManager& special = scene.CreateObject("special").AddComponent<SpecialGameManager>();
    GameManager* found = &second;

    // Nothing registered yet: false and an empty reference.
    EXPECT_FALSE(ServiceLocator::TryGet(found));
    EXPECT_EQ(found, nullptr);

    // The second registration under the same class fails and the first stays.
    ServiceLocator::Register(&first);
    try {
        ServiceLocator::Register(&second);
        ADD_FAILURE() << "a duplicate registration must throw";
    } catch (const game::DuplicateServiceError& e) {
        EXPECT_STREQ(e.what(), "Service of type GameManager is already registered.");
    }
    EXPECT_TRUE(ServiceLocator::TryGet(found));
    EXPECT_EQ(found, &first);

    // Removing an absent class changes nothing.
    ServiceLocator::Unregister<SpecialGameManager>();
    EXPECT_TRUE(ServiceLocator::TryGet(found));

    // An object is found only under the class it was registered as, never a base class.
    ServiceLocator::Unregister<GameManager>();
    ServiceLocator::Register(&special);
    EXPECT_FALSE(ServiceLocator::TryGet(found));
    SpecialGameManager* foundSpecial = nullptr;
    EXPECT_TRUE(ServiceLocator::TryGet(foundSpecial));
    EXPECT_EQ(foundSpecial, &special);

    // After Clear, every look-up fails until the next registration.
    ServiceLocator::Clear();
    EXPECT_FALSE(ServiceLocator::TryGet(foundSpecial));
    EXPECT_FALSE(ServiceLocator::TryGet(found));
    ServiceLocator::Register(&first);
    EXPECT_TRUE(ServiceLocator::TryGet(found));
}

TEST_F(ServiceLocatorTest, ADuplicateEndsTheCreationStepWithAnErrorAndTheFirstStays) {
    engine::LogCapture log;
    SelfRegistering& first = scene.CreateObject("a").AddComponent<SelfRegistering>();
    scene.CreateObject("b").AddComponent<SelfRegistering>();
    EXPECT_TRUE(log.Contains("Service of type GameManager is already registered.",
                             engine::LogLevel::Error));
    GameManager* found = nullptr;
    ASSERT_TRUE(ServiceLocator::TryGet(found));
    EXPECT_EQ(found, &first);
}

TEST_F(ServiceLocatorTest, AServiceDestroyedWithoutUnregisteringReadsAsAbsent) {
    GameManager& manager = MakeManager();
    ServiceLocator::Register(&manager);
    scene.Destroy(manager.gameObject());
    RunFrames(1);
    GameManager* found = nullptr;
    EXPECT_FALSE(ServiceLocator::TryGet(found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(ServiceLocatorTest, AReloadAfterClearLeavesExactlyTheNewScenesServices) {
    scene.Load([](engine::Scene& s) { s.CreateObject("old").AddComponent<SelfRegistering>(); });
    RunFrames(1);
    ServiceLocator::Clear();
    SelfRegistering* fresh = nullptr;
    scene.RequestLoad([&](engine::Scene& s) {
        fresh = &s.CreateObject("new").AddComponent<SelfRegistering>();
    });
    RunFrames(1);
    GameManager* found = nullptr;
    ASSERT_TRUE(ServiceLocator::TryGet(found));
    EXPECT_EQ(found, fresh);
}

}  // namespace
