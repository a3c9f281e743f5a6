#pragma once
// HumanoidLook: what a figure wears and how its hair is cut: the colours of its six material
// slots and the shapes that differ between figures. Students vary by a seed.
#include <array>
#include <cstdint>

#include "engine/math/Math.h"

namespace game {

// The figure's material slots, one sub-mesh each, in the order of the shop's clothing kinds.
enum class HumanoidSlot { Skin, Shirt, Bottom, Neckwear, Hair, Shoes };

enum class HairStyle { Short, Spiky, Bob, Ponytail, Long, Bun, SidePart };
enum class Bottom { Trousers, Skirt };
enum class Neckwear { Tie, Collar };

struct HumanoidLook {
    static constexpr int slotCount = 6;

    std::array<engine::Color, slotCount> colors{};
    HairStyle hair = HairStyle::Short;
    Bottom bottom = Bottom::Trousers;
    Neckwear neckwear = Neckwear::Tie;
    bool longSleeves = true;

    const engine::Color& color(HumanoidSlot slot) const {
        return colors[static_cast<size_t>(slot)];
    }

    static HumanoidLook FemaleTeacher();
    static HumanoidLook MaleTeacher();
    // The same seed gives the same student.
    static HumanoidLook Student(uint32_t seed);
};

}  // namespace game
