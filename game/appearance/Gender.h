#pragma once
// Whose clothes a shop item is.
namespace game {

enum class Gender { Male = 0, Female = 1, None = 2 };

}  // namespace game
