#pragma once
// Wardrobe: the clothing materials the shop sells, six of each kind for each teacher, named
// "<Female|Male> <Kind> <item>" ("Female Skirt 3", "Male Tie 0"). The gender in the name is
// what keeps one teacher's clothes off the other. Item 0 of every kind is the teacher's own
// look, so the free starting outfit matches the model as made.
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"

namespace game {

class Wardrobe {
public:
    static constexpr int itemsPerKind = 6;
    // Per teacher (0 female, 1 male), the kinds in the order of the figure's material slots.
    static constexpr std::array<std::array<std::string_view, 6>, 2> kindNames{{
        {"Skin", "Shirt", "Skirt", "Collar", "Hair", "Shoes"},
        {"Skin", "Shirt", "Trousers", "Tie", "Hat", "Shoes"},
    }};

    // Every material of both teachers.
    static std::vector<std::shared_ptr<engine::Material>> Make();
};

}  // namespace game
