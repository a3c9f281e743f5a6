/*
 * Ties authored keys to the members they fill; a key is separate text, so renaming a member must
 * leave it unchanged.
 */
#include "game/appearance/CategoryData.h"

#include "game/scene/FieldTable.h"

namespace game {

void CategoryData::Fields(FieldTable<CategoryData>& table) {
    table.Add("Name", &CategoryData::Name);
    table.Add("imgComponent", &CategoryData::imgComponent);
    // Sprite names are plain strings like Name, so AddSprite is what tells them apart.
    table.AddSprite("unSelectedSprite", &CategoryData::unSelectedSprite);
    table.AddSprite("selectedSprite", &CategoryData::selectedSprite);
    table.Add("price", &CategoryData::price);
    table.Add("seletedImg", &CategoryData::seletedImg);
    table.Add("purchaseImg", &CategoryData::purchaseImg);
    table.Add("itemMaterial", &CategoryData::itemMaterial);
    table.Add("itemType", &CategoryData::itemType);
}

}  // namespace game
