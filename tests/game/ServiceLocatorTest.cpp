#include "game/flow/ServiceLocator.h"

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "support/SceneTest.h"

namespace game::stand_in {
// Stand-ins in a namespace of their own: the messages must name the bare class.
class LessonManager : public engine::Component {};
class SpecialLessonManager : public LessonManager {};
}  // namespace game::stand_in

namespace {

using game::stand_in::LessonManager;
using game::ServiceLocator;
using game::stand_in::SpecialLessonManager;

// Registers itself in its creation step and takes itself out when destroyed, like a service.
class SelfRegistering : public LessonManager {
public:
    void Awake() override { ServiceLocator::Register<LessonManager>(this); }
    void OnDestroy() override { ServiceLocator::Unregister<LessonManager>(); }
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

    LessonManager& MakeManager() { return scene.CreateObject("LessonManager").AddComponent<LessonManager>(); }
};

TEST_F(ServiceLocatorTest, RegistryEdgeCases) {
    LessonManager& first = MakeManager();
    LessonManager& second = MakeManager();
    SpecialLessonManager& special = scene.CreateObject("special").AddComponent<SpecialLessonManager>();
    LessonManager* found = &second;

    // Nothing registered yet: false and an empty reference.
    EXPECT_FALSE(ServiceLocator::TryGet(found));
    EXPECT_EQ(found, nullptr);

    // The second registration under the same class fails and the first stays.
    ServiceLocator::Register(&first);
    try {
        ServiceLocator::Register(&second);
        ADD_FAILURE() << "a duplicate registration must throw";
    } catch (const game::DuplicateServiceError& e) {
        EXPECT_STREQ(e.what(), "Service of type LessonManager is already registered.");
    }
    EXPECT_TRUE(ServiceLocator::TryGet(found));
    EXPECT_EQ(found, &first);

    // Removing an absent class changes nothing.
    ServiceLocator::Unregister<SpecialLessonManager>();
    EXPECT_TRUE(ServiceLocator::TryGet(found));

    // An object is found only under the class it was registered as, never a base class.
    ServiceLocator::Unregister<LessonManager>();
    ServiceLocator::Register(&special);
    EXPECT_FALSE(ServiceLocator::TryGet(found));
    SpecialLessonManager* foundSpecial = nullptr;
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
    EXPECT_TRUE(log.Contains("Service of type LessonManager is already registered.",
                             engine::LogLevel::Error));
    LessonManager* found = nullptr;
    ASSERT_TRUE(ServiceLocator::TryGet(found));
    EXPECT_EQ(found, &first);
}

TEST_F(ServiceLocatorTest, AServiceDestroyedWithoutUnregisteringReadsAsAbsentAndCanBeReplaced) {
    LessonManager& manager = MakeManager();
    ServiceLocator::Register(&manager);
    scene.Destroy(manager.gameObject());
    RunFrames(1);
    LessonManager* found = nullptr;
    EXPECT_FALSE(ServiceLocator::TryGet(found));
    EXPECT_EQ(found, nullptr);
    // Its successor registers without a duplicate error.
    LessonManager& successor = MakeManager();
    ServiceLocator::Register(&successor);
    EXPECT_TRUE(ServiceLocator::TryGet(found));
    EXPECT_EQ(found, &successor);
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
    LessonManager* found = nullptr;
    ASSERT_TRUE(ServiceLocator::TryGet(found));
    EXPECT_EQ(found, fresh);
}

}  // namespace
