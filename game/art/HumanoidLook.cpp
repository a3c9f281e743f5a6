#include "game/art/HumanoidLook.h"

#include <random>

#include "game/art/Palette.h"

namespace game {
namespace {

template <typename List>
const auto& Pick(std::mt19937& random, const List& list) {
    // The raw draw, not a distribution, so every standard library gives the same pick.
    return list[random() % list.size()];
}

}  // namespace

HumanoidLook HumanoidLook::FemaleTeacher() {
    HumanoidLook look;
    look.colors = {Palette::skinTones[1], Palette::teacherBlouse, Palette::teacherSkirt,
                   Palette::collar,       Palette::hairColors[2], Palette::shoes};
    look.hair = HairStyle::Long;
    look.bottom = Bottom::Skirt;
    look.neckwear = Neckwear::Collar;
    return look;
}

HumanoidLook HumanoidLook::MaleTeacher() {
    HumanoidLook look;
    look.colors = {Palette::skinTones[2], Palette::teacherShirt,  Palette::teacherTrousers,
                   Palette::teacherTie,   Palette::hairColors[0], Palette::shoes};
    look.hair = HairStyle::Short;
    return look;
}

HumanoidLook HumanoidLook::Student(uint32_t seed) {
    std::mt19937 random(seed);
    // Cut by the seed in turn, so a class of neighbouring seeds shows every style.
    static constexpr std::array styles{HairStyle::Short,    HairStyle::Spiky, HairStyle::Bob,
                                       HairStyle::Ponytail, HairStyle::Bun,   HairStyle::SidePart,
                                       HairStyle::Long};
    static constexpr std::array neckwear{Neckwear::Tie, Neckwear::Collar};
    HumanoidLook look;
    look.colors = {Pick(random, Palette::skinTones),       Pick(random, Palette::uniformShirts),
                   Pick(random, Palette::uniformTrousers), Palette::schoolTie,
                   Palette::hairColors[0],                 Palette::shoes};
    // Neighbouring seeds differ in the colour of their hair as in its cut.
    look.colors[4] = Palette::hairColors[(seed * 5 + 2) % Palette::hairColors.size()];
    look.hair = styles[seed % styles.size()];
    look.neckwear = Pick(random, neckwear);
    if (look.neckwear == Neckwear::Collar) look.colors[3] = Palette::collar;
    // About half the students, by the seed, wear a jumper over the shirt, sleeves down.
    look.longSleeves = random() % 2 == 0;
    if (look.longSleeves) {
        look.colors[1] = Palette::uniformJumpers[seed % Palette::uniformJumpers.size()];
    }
    return look;
}

}  // namespace game
