/*
 * Checks when a renderer copies a material and when it shares one. Asking for material() or
 * materials() puts a private copy in the slot and returns it, while the shared getters return
 * whatever the slot holds at that moment. Both renderers start with the same Face, so an edit that
 * leaked out of one would show in the other.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/MeshRenderer.h"
#include "support/SceneTest.h"

namespace {

using engine::Color;
using engine::Material;
using engine::MeshRenderer;

class MeshRendererTest : public test::SceneTest {
protected:
    void SetUp() override {
        scene.Load(nullptr);
        first = &scene.CreateObject("Student A").AddComponent<MeshRenderer>(
            nullptr, std::vector{face, shirt});
        second = &scene.CreateObject("Student B").AddComponent<MeshRenderer>(
            nullptr, std::vector{face});
    }

    // Member initialisers run before SetUp, so both materials exist when the renderers are built.
    std::shared_ptr<Material> face = std::make_shared<Material>("Face", Color{1.0f});
    std::shared_ptr<Material> shirt = std::make_shared<Material>("Shirt", Color{0, 0, 1, 1});
    MeshRenderer* first = nullptr;
    MeshRenderer* second = nullptr;
};

TEST_F(MeshRendererTest, AnInstanceLeavesTheSharedMaterialAlone) {
    const std::shared_ptr<Material> own = first->material();
    own->color = Color{1, 0, 0, 1};
    EXPECT_EQ(own->name, "Face (Instance)");
    EXPECT_EQ(face->color, Color{1.0f});
    EXPECT_EQ(second->sharedMaterial(), face);
    // One instance per slot: asking again gives the same copy, now in the slot.
    EXPECT_EQ(first->material(), own);
    // The slot now holds the copy, so even the shared getter no longer returns `face`.
    EXPECT_EQ(first->sharedMaterial(), own);
    // Only slot 0 was asked for, so slot 1 still holds the original Shirt.
    EXPECT_EQ(first->sharedMaterials()[1], shirt);

    // Shared edits reach every renderer still holding the shared material.
    face->color = Color{0, 1, 0, 1};
    EXPECT_EQ(second->sharedMaterial()->color, Color(0, 1, 0, 1));
    EXPECT_EQ(first->material()->color, Color(1, 0, 0, 1));
}

TEST_F(MeshRendererTest, SlotsSwapWithoutCopyingTwice) {
    // This instances both slots; `slots` is a separate list, so changing it affects the renderer
    // only through SetSharedMaterials.
    auto slots = first->materials();
    EXPECT_EQ(slots[1]->name, "Shirt (Instance)");
    auto tie = std::make_shared<Material>("Tie");
    slots[1] = tie;
    first->SetSharedMaterials(slots);
    EXPECT_EQ(first->sharedMaterials()[1], tie);
    // The slot given back its own instance keeps it; the swapped slot is instanced afresh.
    EXPECT_EQ(first->materials()[0]->name, "Face (Instance)");
    // Reads the slot after materials() above has replaced Tie with its copy.
    EXPECT_EQ(first->sharedMaterials()[1]->name, "Tie (Instance)");
    EXPECT_EQ(tie->name, "Tie");

    first->SetSharedMaterial(shirt);
    EXPECT_EQ(first->sharedMaterial(), shirt);
    MeshRenderer& bare = scene.CreateObject("Bare").AddComponent<MeshRenderer>();
    // A renderer without slots answers null, and setting a material then gives it its first slot.
    EXPECT_EQ(bare.material(), nullptr);
    bare.SetSharedMaterial(face);
    EXPECT_EQ(bare.sharedMaterials().size(), 1u);
}

}  // namespace
