#pragma once
// The clothing kinds, in the order of a teacher's material slots and the shop's tabs.
namespace game {

enum class ItemType { Skin = 0, Shirt = 1, Pant = 2, Tie = 3, Hat = 4, Shoe = 5 };

}  // namespace game
