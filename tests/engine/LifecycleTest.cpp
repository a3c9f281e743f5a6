/*
 * Checks when components are woken, started, updated and destroyed, and what happens to objects
 * that are inactive, cloned or reloaded. Recorders write each hook they get into one event list,
 * with the frame number after Start and Update, so comparing the list checks order and timing
 * together. Waking follows as soon as an active object is ready, Start waits for a frame, and
 * destruction waits for the end of one. Several tests clear the list midway to look only at what
 * follows.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/LogCapture.h"
#include "engine/core/Ref.h"
#include "support/Recorder.h"
#include "support/SceneTest.h"

namespace {

using engine::GameObject;
using engine::Scene;
using Events = std::vector<std::string>;
using test::Recorder;

class LifecycleTest : public test::SceneTest {
protected:
    Events events;
};

TEST_F(LifecycleTest, SceneLoadWakesEverythingBeforeAnyFirstFrame) {
    scene.Load([&](Scene& s) {
        GameObject& a = s.CreateObject("a");
        a.AddComponent<Recorder>(events, "a");
        GameObject& b = s.CreateObject("b", &a.transform());
        b.AddComponent<Recorder>(events, "b");
        GameObject& off = s.CreateObject("off");
        off.SetActive(false);
        off.AddComponent<Recorder>(events, "off");
        // Nothing wakes while the builder runs.
        EXPECT_TRUE(events.empty());
    });
    RunFrames(2);
    // Each object gets Awake and OnEnable before the next one wakes, parent before child, and both
    // Starts come before the first Update. The inactive object leaves no entry.
    EXPECT_EQ(events, (Events{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start@1",
                              "b.Start@1", "a.Update@1", "b.Update@1", "a.Update@2",
                              "b.Update@2"}));
}

TEST_F(LifecycleTest, CloningRunsCreationStepsBeforeReturningAndStartsNextFrame) {
    const engine::Template student{"Student", [&](GameObject& root) {
                                       root.AddComponent<Recorder>(events, "root");
                                       scene.CreateObject("face", &root.transform())
                                           .AddComponent<Recorder>(events, "face");
                                   }};
    scene.Load(nullptr);
    RunFrames(1);
    // Frame 1 is over by now, so the clone wakes inside this call but has its Start in frame 2.
    GameObject& clone = scene.Instantiate(student, {1, 2, 3}, engine::math::Identity);
    EXPECT_EQ(events, (Events{"root.Awake", "root.OnEnable", "face.Awake", "face.OnEnable"}));
    EXPECT_EQ(clone.name, "Student");
    EXPECT_EQ(clone.transform().position(), engine::Vec3(1, 2, 3));
    ASSERT_NE(clone.transform().Find("face"), nullptr);
    events.clear();
    RunFrames(1);
    EXPECT_EQ(events, (Events{"root.Start@2", "face.Start@2", "root.Update@2", "face.Update@2"}));
}

// Adds a Recorder to a new object during its first Update.
class Spawner : public engine::Component {
public:
    // Has to be set before the first Update, which dereferences it; the scene's builder does so.
    Events* events = nullptr;
    void Update() override {
        // Without this guard every frame would add another object.
        if (spawned) return;
        spawned = true;
        scene().CreateObject("late").AddComponent<Recorder>(*events, "late");
    }
    bool spawned = false;
};

TEST_F(LifecycleTest, ComponentCreatedDuringAFrameStartsNextFrame) {
    scene.Load([&](Scene& s) { s.CreateObject("spawner").AddComponent<Spawner>().events = &events; });
    // The spawner acts in frame 1. The new object wakes at once within that frame, but its Start
    // and first Update come in frame 2.
    RunFrames(3);
    EXPECT_EQ(events, (Events{"late.Awake", "late.OnEnable", "late.Start@2", "late.Update@2",
                              "late.Update@3"}));
}

TEST_F(LifecycleTest, StartRunsOnceAndWaitsForActivationAndEnabling) {
    GameObject* object = nullptr;
    Recorder* recorder = nullptr;
    scene.Load([&](Scene& s) {
        object = &s.CreateObject("sleeper");
        object->SetActive(false);
        recorder = &object->AddComponent<Recorder>(events, "r");
    });
    RunFrames(1);
    EXPECT_TRUE(events.empty());
    object->SetActive(true);
    // Activation wakes the component on the spot, without a frame in between.
    EXPECT_EQ(events, (Events{"r.Awake", "r.OnEnable"}));
    recorder->SetEnabled(false);
    // Frame 2 passes with the component disabled, so it gets neither Start nor Update.
    RunFrames(1);
    recorder->SetEnabled(true);
    object->SetActive(false);
    object->SetActive(true);
    RunFrames(2);
    // Switching on again repeats OnEnable but not Awake. Start comes once, in frame 3, the first
    // frame that finds the component both enabled and on an active object.
    EXPECT_EQ(events, (Events{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable", "r.OnDisable",
                              "r.OnEnable", "r.Start@3", "r.Update@3", "r.Update@4"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameChildrenFirst) {
    GameObject* parent = nullptr;
    scene.Load([&](Scene& s) {
        parent = &s.CreateObject("parent");
        parent->AddComponent<Recorder>(events, "parent");
        s.CreateObject("child", &parent->transform()).AddComponent<Recorder>(events, "child");
    });
    RunFrames(1);
    events.clear();
    // The Ref does not keep the object alive: it turns false once the object is destroyed, where
    // the plain pointer would dangle.
    const engine::Ref<GameObject> ref(parent);
    scene.Destroy(*parent);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    // Ends the destruction directly instead of running a frame, which would add Update entries to
    // the list.
    scene.FlushDestroyed();
    EXPECT_EQ(events, (Events{"child.OnDisable", "child.OnDestroy", "parent.OnDisable",
                              "parent.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene.objectCount(), 0);
    EXPECT_TRUE(scene.roots().empty());
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    GameObject* object = nullptr;
    scene.Load([&](Scene& s) {
        object = &s.CreateObject("o");
        object->AddComponent<Recorder>(events, "r");
    });
    RunFrames(1);
    scene.Destroy(*object->GetComponent<Recorder>());
    RunFrames(1);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(events.back(), "r.OnDestroy");
    EXPECT_EQ(scene.objectCount(), 1);
}

// Stands for a service: listed under its key while it lives, like the game's registry.
class Service : public engine::Component {
public:
    // Static because the services are created without arguments; it must point to a list before
    // any of them wakes.
    static inline Events* registry = nullptr;
    std::string key;
    // The key is assigned only after AddComponent has returned. That works because Awake waits
    // until the scene's builder is done.
    void Awake() override { registry->push_back(key); }
    // Removes every entry equal to the key, no matter which service added it, so the order of
    // destroying and waking shows in the list.
    void OnDestroy() override { std::erase(*registry, key); }
};

TEST_F(LifecycleTest, ReloadDestroysTheOldSceneBeforeBuildingTheNewOne) {
    Events& registry = events;
    Service::registry = &registry;
    scene.Load([](Scene& s) { s.CreateObject("manager").AddComponent<Service>().key = "manager"; });
    RunFrames(1);
    registry.clear();  // as the game clears its registry before a reload
    scene.RequestLoad([](Scene& s) {
        s.CreateObject("manager").AddComponent<Service>().key = "manager";
        s.CreateObject("joystick").AddComponent<Service>().key = "joystick";
    });
    RunFrames(1);
    // Had the old manager gone after the new one woke, it would have taken "manager" with it.
    EXPECT_EQ(registry, (Events{"manager", "joystick"}));
    // Three objects would mean that the old manager was still there.
    EXPECT_EQ(scene.objectCount(), 2);
}

class ThrowsInAwake : public engine::Component {
public:
    void Awake() override { throw std::runtime_error("Service of type X is already registered."); }
    void Update() override { ++updates; }
    int updates = 0;
};

TEST_F(LifecycleTest, AnExceptionInAHookIsLoggedAndTheComponentLivesOn) {
    engine::LogCapture log;
    ThrowsInAwake* component = nullptr;
    scene.Load([&](Scene& s) { component = &s.CreateObject("o").AddComponent<ThrowsInAwake>(); });
    RunFrames(2);
    EXPECT_TRUE(log.Contains("Service of type X is already registered.", engine::LogLevel::Error));
    // One count for each of the two frames: the throw in Awake did not stop the updates.
    EXPECT_EQ(component->updates, 2);
}

TEST_F(LifecycleTest, ChildrenOfAnInactiveParentAreInactiveInTheHierarchy) {
    scene.Load(nullptr);
    GameObject& parent = scene.CreateObject("p");
    GameObject& child = scene.CreateObject("c", &parent.transform());
    parent.SetActive(false);
    // The child's own switch stays on; only the parent holds it inactive. Find passes over it
    // until it leaves that parent.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(scene.Find("c"), nullptr);
    child.transform().SetParent(nullptr);
    EXPECT_TRUE(child.activeInHierarchy());
    EXPECT_EQ(scene.Find("c"), &child);
}

}  // namespace
