/*
 * Checks that a material put on a kind of item lands in the slot mapped to that kind on a skinned
 * mesh, and that requests which cannot be met leave the mesh alone. A test builds a three-slot
 * body with its mapping, applies materials by kind, then compares the joined material names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/appearance/CharacterVisuals.h"
#include "support/SceneTest.h"

namespace {

using engine::Material;
using game::CharacterVisuals;
using game::ItemType;

class CharacterVisualsTest : public test::SceneTest {
protected:
    // A body of three slots "a", "b", "c" and the visuals mapping `slots` onto it.
    CharacterVisuals& Make(std::vector<CharacterVisuals::Slot> slots) {
        // Filled inside the load callback, so it may be dereferenced only after Load has returned.
        CharacterVisuals* made = nullptr;
        // Built inside a load, so the map is made from the slots as set.
        scene.Load([&](engine::Scene& built) {
            engine::GameObject& model = built.CreateObject("Model");
            body = &model.AddComponent<engine::SkinnedMeshRenderer>(std::vector{
                std::make_shared<Material>("a"), std::make_shared<Material>("b"),
                std::make_shared<Material>("c")});
            made = &model.AddComponent<CharacterVisuals>();
            made->meshRenderer = *body;
            made->slots = std::move(slots);
        });
        return *made;
    }
    // One letter stands for one slot, in slot order: "abX" means that the third slot was replaced.
    std::string Names() const {
        std::string names;
        for (const auto& m : body->sharedMaterials()) names += m->name;
        return names;
    }

    engine::SkinnedMeshRenderer* body = nullptr;
};

TEST_F(CharacterVisualsTest, TheLaterPairForAKindWins) {
    auto& visuals = Make({{ItemType::Shirt, 0}, {ItemType::Shirt, 2}});
    visuals.ApplyMaterial(ItemType::Shirt, std::make_shared<Material>("X"));
    EXPECT_EQ(Names(), "abX");
}

TEST_F(CharacterVisualsTest, AKindWithoutASlotNoMaterialOrASlotPastTheBodyChangesNothing) {
    // The body has slots 0 to 2, so 3 is just past the end and -1 lies before the start.
    auto& visuals = Make({{ItemType::Shirt, 1}, {ItemType::Hat, 3}, {ItemType::Shoe, -1}});
    visuals.ApplyMaterial(ItemType::Tie, std::make_shared<Material>("X"));
    visuals.ApplyMaterial(ItemType::Hat, std::make_shared<Material>("X"));
    visuals.ApplyMaterial(ItemType::Shoe, std::make_shared<Material>("X"));
    visuals.ApplyMaterial(ItemType::Shirt, nullptr);
    EXPECT_EQ(Names(), "abc");
    // Shows that the mapping does work, so the unchanged names above come from the refusals.
    visuals.ApplyMaterial(ItemType::Shirt, std::make_shared<Material>("X"));
    EXPECT_EQ(Names(), "aXc");
}

}  // namespace
