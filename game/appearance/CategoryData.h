#pragma once
// CategoryData: one item of the shop as the scene authors it: its button and marks, its price
// and the material it puts on the teacher.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "game/appearance/ItemType.h"
#include "game/scene/ContentHooks.h"

namespace game {

struct CategoryData {
    std::string Name;
    engine::Ref<engine::Image> imgComponent;  // the item's button
    std::string unSelectedSprite;             // the button's look when not worn
    std::string selectedSprite;               // and when worn
    int price = 0;
    engine::Ref<engine::Image> seletedImg;    // shown on the worn item
    engine::Ref<engine::Image> purchaseImg;   // shown until owned; may be empty
    std::shared_ptr<engine::Material> itemMaterial;
    ItemType itemType = ItemType::Skin;

    static void Fields(FieldTable<CategoryData>& table);
};

}  // namespace game
