#pragma once
// CategoryData: one item of the shop, as the scene authors it: its button and marks, its
// price, and the material it puts into the model's slot of its clothing kind.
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
    engine::Ref<engine::Image> imgComponent;
    std::string unSelectedSprite;
    std::string selectedSprite;
    int price = 0;
    engine::Ref<engine::Image> seletedImg;
    engine::Ref<engine::Image> purchaseImg;  // may be empty
    std::shared_ptr<engine::Material> itemMaterial;
    ItemType itemType = ItemType::Skin;

    static void Fields(FieldTable<CategoryData>& table);
};

}  // namespace game
