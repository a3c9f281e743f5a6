#pragma once
// The clothing kinds, in the order of a teacher's material slots and the shop's tabs.
#include <array>
#include <utility>

namespace game {

enum class ItemType { Skin = 0, Shirt = 1, Pant = 2, Tie = 3, Hat = 4, Shoe = 5 };

// The names content writes them by (FieldCodec.h).
template <typename E>
struct EnumNames;

template <>
struct EnumNames<ItemType> {
    static constexpr std::array values{
        std::pair{"Skin", ItemType::Skin}, std::pair{"Shirt", ItemType::Shirt},
        std::pair{"Pant", ItemType::Pant}, std::pair{"Tie", ItemType::Tie},
        std::pair{"Hat", ItemType::Hat},   std::pair{"Shoe", ItemType::Shoe}};
};

}  // namespace game
