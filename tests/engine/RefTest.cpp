/*
 * Checks that a Ref stops finding its target once the target is destroyed. References to an
 * object, its components and a base class are taken first, then the object is destroyed and one
 * frame is run, because destruction takes effect only at the end of a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "support/SceneTest.h"

namespace {

using engine::GameObject;
using engine::Ref;

class Marker : public engine::Component {};

class RefTest : public test::SceneTest {};

TEST_F(RefTest, ReadsAsEmptyOnceTheTargetIsDestroyedAtTheEndOfTheFrame) {
    scene.Load(nullptr);
    GameObject& object = scene.CreateObject("o");
    const Ref<GameObject> toObject(object);
    const Ref<Marker> toComponent(&object.AddComponent<Marker>());
    const Ref<engine::Component> toBase(toComponent);
    const Ref<engine::Transform> toTransform(object.transform());

    scene.Destroy(object);
    // Destroy has only marked the object so far, so the references still find it.
    EXPECT_TRUE(toObject && toComponent && toBase && toTransform);
    RunFrames(1);
    EXPECT_FALSE(toObject);
    EXPECT_FALSE(toComponent);
    EXPECT_FALSE(toBase);
    EXPECT_FALSE(toTransform);
    EXPECT_EQ(toObject.Get(), nullptr);
}

TEST_F(RefTest, AStaleHandleStaysEmptyWhenItsSlotIsReused) {
    scene.Load(nullptr);
    const Ref<GameObject> stale(scene.CreateObject("first"));
    scene.Destroy(*stale);
    // The frame must run before new objects are made, or no slot would be free for reuse.
    RunFrames(1);
    // New objects take the freed slots; the old handle must not find them.
    for (int i = 0; i < 8; ++i) scene.CreateObject("reuse");
    EXPECT_FALSE(stale);
    EXPECT_FALSE(Ref<GameObject>());
    EXPECT_FALSE(Ref<GameObject>(nullptr));
}

}  // namespace
