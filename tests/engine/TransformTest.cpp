/*
 * Checks how a Transform composes its world pose from its parents and how the object tree behaves
 * when it is rearranged. SetUp builds the same pair for each test: a parent moved, turned and
 * scaled, and a child one unit along its local z. The tests then write through one side, local or
 * world, and read back through the other. The expected numbers all follow from that starting pose,
 * so a change to SetUp means working them out again.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/math/Rotation.h"
#include "support/ExpectNear.h"
#include "support/SceneTest.h"

namespace {

using test::ExpectNear;

using engine::Vec3;
using engine::math::Euler;

class TransformTest : public test::SceneTest {
protected:
    void SetUp() override {
        scene.Load(nullptr);
        parent = &scene.CreateObject("parent").transform();
        parent->localPosition = {10, 0, 0};
        parent->localRotation = Euler(0, 90, 0);
        parent->localScale = Vec3(2.0f);
        child = &scene.CreateObject("child", parent).transform();
        child->localPosition = {0, 0, 1};
    }
    engine::Transform* parent = nullptr;
    engine::Transform* child = nullptr;
};

TEST_F(TransformTest, WorldPoseComposesTheParents) {
    // A quarter turn right maps local +z to world +x; scale 2 doubles the offset.
    ExpectNear(child->position(), {12, 0, 0});
    ExpectNear(child->forward(), {1, 0, 0});
    ExpectNear(child->right(), {0, 0, -1});
    ExpectNear(child->up(), {0, 1, 0});
    ExpectNear(parent->InverseTransformPoint(child->position()), child->localPosition);

    // The way back divides by the parent's scale: 4 up in the world is 2 up in local units.
    child->SetPosition({10, 4, 0});
    ExpectNear(child->localPosition, {0, 2, 0});
}

TEST_F(TransformTest, ReparentingKeepsOrResetsTheWorldPose) {
    auto& other = scene.CreateObject("other").transform();
    other.localPosition = {0, 5, 0};

    child->SetParent(&other, true);
    ExpectNear(child->position(), {12, 0, 0});
    ExpectNear(child->forward(), {1, 0, 0});
    ExpectNear(child->lossyScale(), {2, 2, 2});

    // With false the local numbers stay and the world pose changes: under other, world (12, 0, 0)
    // was local (12, -5, 0), and that is what is carried over.
    child->SetParent(parent, false);
    ExpectNear(child->localPosition, {12, -5, 0});
    EXPECT_EQ(other.childCount(), 0);
    EXPECT_EQ(parent->GetChild(0), child);
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndAreFoundByPath) {
    auto& second = scene.CreateObject("second", parent).transform();
    auto& leaf = scene.CreateObject("leaf", &second).transform();
    EXPECT_EQ(parent->GetChild(1), &second);
    EXPECT_EQ(parent->GetChild(2), nullptr);
    EXPECT_EQ(parent->Find("second/leaf"), &leaf);
    EXPECT_EQ(parent->Find("second/missing"), nullptr);
    // Moving second to the front pushes child from index 0 to 1.
    second.SetSiblingIndex(0);
    EXPECT_EQ(parent->GetChild(0), &second);
    EXPECT_EQ(child->GetSiblingIndex(), 1);
}

TEST_F(TransformTest, ParentingUnderADescendantIsRefused) {
    engine::LogCapture log;
    // Accepting this would close a loop in the tree, so both links stay as they were and one line
    // is logged.
    parent->SetParent(child);
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(TransformTest, LookAtTurnsForwardOntoTheTarget) {
    auto& eye = scene.CreateObject("eye").transform();
    eye.LookAt({3, 0, 3});
    ExpectNear(eye.forward(), glm::normalize(Vec3(1, 0, 1)));
    EXPECT_NEAR(eye.eulerAngles().y, 45.0f, 1e-3f);
}

}  // namespace
