#pragma once
// Palette: the school's one set of flat, warm colours. Rooms, furniture, figures and the
// interface take their colours from here, so everything looks of a piece.
#include <array>
#include <cstdint>

#include "engine/math/Math.h"

namespace game {

// 0xRRGGBB as a colour.
constexpr engine::Color HexColor(uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
            alpha};
}

class Palette {
public:
    // Rooms.
    static constexpr engine::Color wallCream = HexColor(0xF3E3C3);
    static constexpr engine::Color wallPeach = HexColor(0xF0C9A4);
    static constexpr engine::Color wallSage = HexColor(0xC9D6B0);
    static constexpr engine::Color wallSky = HexColor(0xBFD9E3);
    static constexpr engine::Color skirting = HexColor(0x9C6B45);
    static constexpr engine::Color floorWood = HexColor(0xC98F5A);
    static constexpr engine::Color floorTile = HexColor(0xE6D3B3);
    static constexpr engine::Color floorCorridor = HexColor(0xD9B98F);
    static constexpr engine::Color floorLino = HexColor(0xA9B59A);
    static constexpr engine::Color ceiling = HexColor(0xFBF4E6);
    // Daylight through the glass: pale and bright, not the sky's blue.
    static constexpr engine::Color window = HexColor(0xEEF3EC);
    static constexpr engine::Color windowFrame = HexColor(0xF4EEE2);
    // The lower, harder-wearing half of each wall: the same hue, deeper.
    static constexpr engine::Color wallCreamLow = HexColor(0xC99A6E);
    static constexpr engine::Color wallPeachLow = HexColor(0xC8875E);
    static constexpr engine::Color wallSageLow = HexColor(0x8FA47A);
    static constexpr engine::Color wallSkyLow = HexColor(0x7E9FB0);
    static constexpr engine::Color lamp = HexColor(0xFFF7E2);
    // The sun's patch through a window, laid over the floor.
    static constexpr engine::Color sunlight = HexColor(0xFFE9B0, 0.32f);
    static constexpr engine::Color terracotta = HexColor(0xC0673F);
    static constexpr engine::Color locker = HexColor(0x6F8FA6);
    static constexpr engine::Color lockerDark = HexColor(0x5D7C93);
    static constexpr engine::Color cork = HexColor(0xB98B5E);
    static constexpr engine::Color mapSea = HexColor(0x7FB0C4);
    static constexpr engine::Color posterRed = HexColor(0xD9674E);
    static constexpr engine::Color posterBlue = HexColor(0x4F7FB8);
    static constexpr engine::Color posterGold = HexColor(0xE8B64A);
    static constexpr engine::Color flaskGreen = HexColor(0x7CC59A, 0.7f);
    static constexpr engine::Color flaskBlue = HexColor(0x7FA8E0, 0.7f);
    static constexpr engine::Color flaskRed = HexColor(0xE58A7A, 0.7f);
    static constexpr engine::Color doorWood = HexColor(0xA0673D);
    // Furniture.
    static constexpr engine::Color woodLight = HexColor(0xD9A86C);
    static constexpr engine::Color woodDark = HexColor(0x8C5A36);
    static constexpr engine::Color metal = HexColor(0x8F9499);
    static constexpr engine::Color chalkboard = HexColor(0x2F5D46);
    static constexpr engine::Color chalk = HexColor(0xF4F1E6);
    // The hand on the bubble over a raised hand.
    static constexpr engine::Color marker = HexColor(0xF29E4C);
    // School bags, and their straps and pocket trims.
    static constexpr std::array<engine::Color, 6> bagColors{
        HexColor(0xC9573E), HexColor(0x3E6E8C), HexColor(0xE0A93B),
        HexColor(0x5E8A4F), HexColor(0x8E5B8C), HexColor(0x2F4A5E)};
    static constexpr engine::Color bagTrim = HexColor(0x3A2A22);
    static constexpr engine::Color paper = HexColor(0xFFFBF0);
    static constexpr engine::Color plant = HexColor(0x6E9E4F);
    static constexpr engine::Color glow = HexColor(0xFFD86B);
    // Figures.
    static constexpr std::array<engine::Color, 6> skinTones{HexColor(0xF6D7BE), HexColor(0xEBC09B),
                                                            HexColor(0xD9A577), HexColor(0xB97F55),
                                                            HexColor(0x8E5B3A), HexColor(0x6B4329)};
    static constexpr std::array<engine::Color, 6> hairColors{
        HexColor(0x2B1E16), HexColor(0x5A3A22), HexColor(0x8A5A2E),
        HexColor(0xC48A3F), HexColor(0xE0BE7A), HexColor(0x7A2E1E)};
    static constexpr std::array<engine::Color, 4> uniformShirts{
        HexColor(0xF7F3EA), HexColor(0xE7EEF4), HexColor(0xF4E9D0), HexColor(0xDCE8D8)};
    // School jumpers, worn over the shirt by some students.
    static constexpr std::array<engine::Color, 4> uniformJumpers{
        HexColor(0x8C3B3B), HexColor(0x3E5276), HexColor(0x4F6B45), HexColor(0xC99A3E)};
    static constexpr std::array<engine::Color, 4> uniformTrousers{
        HexColor(0x34405E), HexColor(0x4A4A52), HexColor(0x5B3F36), HexColor(0x2F4A43)};
    static constexpr engine::Color schoolTie = HexColor(0xB5443A);
    static constexpr engine::Color teacherBlouse = HexColor(0xE9A0A0);
    static constexpr engine::Color teacherSkirt = HexColor(0x5E4B7A);
    static constexpr engine::Color teacherShirt = HexColor(0x8DB5D8);
    static constexpr engine::Color teacherTrousers = HexColor(0x4B4E5C);
    static constexpr engine::Color teacherTie = HexColor(0xC9573E);
    static constexpr engine::Color collar = HexColor(0xFAF6EE);
    static constexpr engine::Color shoes = HexColor(0x3A2A22);
    // Interface.
    static constexpr engine::Color ink = HexColor(0x3B2A20);
    static constexpr engine::Color panel = HexColor(0xFFF4DE);
    static constexpr engine::Color accent = HexColor(0xF29E4C);
    // The cards' own buttons: right and wrong stay as warm as the panels they sit on.
    static constexpr engine::Color right = HexColor(0x7BA84F);
    static constexpr engine::Color wrong = HexColor(0xD9594C);
    static constexpr engine::Color gold = HexColor(0xF6C445);
    static constexpr engine::Color goldDark = HexColor(0xC98F1F);
    static constexpr engine::Color blush = HexColor(0xF08C8C);
};

}  // namespace game
