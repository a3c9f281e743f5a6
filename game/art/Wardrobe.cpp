/*
 * Makes the shop's clothing materials by walking teacher, kind and item in that order. A
 * material's name is put together from those three indices, and its colour comes from the
 * teacher's look for item 0 or from the colour table for items 1 to 5. The gender names, the
 * looks, the kind names and the colour table share the same indices, so a reordering in one must
 * be made in the others.
 */
#include "game/art/Wardrobe.h"

#include <string>

#include "game/art/HumanoidLook.h"
#include "game/art/Palette.h"

namespace game {
namespace {

using engine::Color;
using Kind = std::array<Color, Wardrobe::itemsPerKind>;

constexpr const char* GenderNames[] = {"Female", "Male"};

// The five colours on sale after the teacher's own.
constexpr std::array<std::array<Kind, 6>, 2> Colours{{
    {{
        {{{}, Palette::skinTones[0], Palette::skinTones[2], Palette::skinTones[3],
          Palette::skinTones[4], Palette::skinTones[5]}},
        {{{}, HexColor(0xF7F3EA), HexColor(0x8DB5D8), HexColor(0xF2C46B), HexColor(0x9CC69B),
          HexColor(0xB28DD8)}},
        {{{}, HexColor(0x34405E), HexColor(0x8C3B3B), HexColor(0x4A4A52), HexColor(0x2F4A43),
          HexColor(0xC98F5A)}},
        {{{}, Palette::gold, HexColor(0x8DB5D8), HexColor(0xE9A0A0), HexColor(0x2B1E16),
          Palette::plant}},
        {{{}, Palette::hairColors[0], Palette::hairColors[1], Palette::hairColors[3],
          Palette::hairColors[4], Palette::hairColors[5]}},
        {{{}, HexColor(0x7A2E1E), HexColor(0x2B2B33), HexColor(0xC94F4F), HexColor(0xF4EFE6),
          HexColor(0x34405E)}},
    }},
    {{
        {{{}, Palette::skinTones[0], Palette::skinTones[1], Palette::skinTones[3],
          Palette::skinTones[4], Palette::skinTones[5]}},
        {{{}, HexColor(0xF7F3EA), HexColor(0xE9A0A0), HexColor(0x9CC69B), HexColor(0xF2C46B),
          HexColor(0x5E7FA8)}},
        {{{}, HexColor(0x34405E), HexColor(0x5B3F36), HexColor(0xC9A77A), HexColor(0x2F4A43),
          HexColor(0x2B2B33)}},
        {{{}, HexColor(0x34405E), Palette::plant, Palette::gold, HexColor(0x8C3B3B),
          HexColor(0x5E4B7A)}},
        {{{}, HexColor(0x34405E), HexColor(0xC9573E), HexColor(0x6E9E4F), HexColor(0xF4EFE6),
          Palette::accent}},
        {{{}, HexColor(0x7A2E1E), HexColor(0x2B2B33), HexColor(0x8C5A36), HexColor(0xF4EFE6),
          HexColor(0x34405E)}},
    }},
}};

}  // namespace

std::vector<std::shared_ptr<engine::Material>> Wardrobe::Make() {
    const std::array<HumanoidLook, 2> own{HumanoidLook::FemaleTeacher(), HumanoidLook::MaleTeacher()};
    std::vector<std::shared_ptr<engine::Material>> made;
    for (size_t teacher = 0; teacher < 2; ++teacher) {
        for (size_t kind = 0; kind < kindNames[teacher].size(); ++kind) {
            for (size_t item = 0; item < itemsPerKind; ++item) {
                // The first entry of each row in Colours is blank because it isn't read: item 0
                // takes the look's own colour, with the kind doubling as the material slot.
                const Color& colour =
                    item == 0 ? own[teacher].colors[kind] : Colours[teacher][kind][item];
                // The position follows from the loops, (teacher * 6 + kind) * 6 + item: "Male Tie
                // 2" is (6 + 3) * 6 + 2 = 56, counting from 0, of 72.
                made.push_back(std::make_shared<engine::Material>(
                    std::string(GenderNames[teacher]) + " " + std::string(kindNames[teacher][kind]) +
                        " " + std::to_string(item),
                    colour));
            }
        }
    }
    return made;
}

}  // namespace game
