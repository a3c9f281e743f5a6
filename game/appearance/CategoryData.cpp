#include "game/appearance/CategoryData.h"

#include <array>
#include <utility>

#include "game/scene/FieldTable.h"

namespace game {

template <>
struct EnumNames<ItemType> {
    static constexpr std::array values{
        std::pair{"Skin", ItemType::Skin}, std::pair{"Shirt", ItemType::Shirt},
        std::pair{"Pant", ItemType::Pant}, std::pair{"Tie", ItemType::Tie},
        std::pair{"Hat", ItemType::Hat},   std::pair{"Shoe", ItemType::Shoe}};
};

void CategoryData::Fields(FieldTable<CategoryData>& table) {
    table.Add("Name", &CategoryData::Name);
    table.Add("imgComponent", &CategoryData::imgComponent);
    table.AddSprite("unSelectedSprite", &CategoryData::unSelectedSprite);
    table.AddSprite("selectedSprite", &CategoryData::selectedSprite);
    table.Add("price", &CategoryData::price);
    table.Add("seletedImg", &CategoryData::seletedImg);
    table.Add("purchaseImg", &CategoryData::purchaseImg);
    table.Add("itemMaterial", &CategoryData::itemMaterial);
    table.Add("itemType", &CategoryData::itemType);
}

}  // namespace game
