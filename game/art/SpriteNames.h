#pragma once
// SpriteNames: the name of every interface sprite the art kit adds to engine::Sprites. Content
// names sprites by these texts. White sprites are meant to be tinted by the Image's colour.
#include <array>
#include <string_view>

namespace game {

struct SpriteNames {
    static constexpr std::string_view Circle = "Circle";    // white disc
    static constexpr std::string_view Ring = "Ring";        // white ring, the loading ring
    static constexpr std::string_view Panel = "Panel";      // white rounded rectangle
    static constexpr std::string_view StarOn = "StarOn";    // lit rating star
    static constexpr std::string_view StarOff = "StarOff";  // unlit rating star
    static constexpr std::string_view Check = "Check";      // green tick
    static constexpr std::string_view Cross = "Cross";      // red cross
    static constexpr std::string_view Pencil = "Pencil";
    static constexpr std::string_view BellWave = "BellWave";  // white arc, the bell waves
    static constexpr std::string_view JoystickBase = "JoystickBase";
    static constexpr std::string_view JoystickKnob = "JoystickKnob";
    static constexpr std::string_view AnswerRight = "AnswerRight";  // green overlay
    static constexpr std::string_view AnswerWrong = "AnswerWrong";  // red overlay
    static constexpr std::string_view Coin = "Coin";
    static constexpr std::string_view FaceHappy = "FaceHappy";  // round happy face icon
    static constexpr std::string_view FaceSad = "FaceSad";      // round sad face icon
    static constexpr std::string_view Padlock = "Padlock";
    static constexpr std::string_view Duster = "Duster";  // a chalkboard half wiped by a duster
    static constexpr std::string_view Arrow = "Arrow";    // white arrow head pointing up
    static constexpr std::string_view Hand = "Hand";      // a hand pointing up, fingertip at the top
    // The shop: an item's card when not worn and when worn, a category tab off and on.
    static constexpr std::string_view ItemCard = "ItemCard";
    static constexpr std::string_view ItemCardWorn = "ItemCardWorn";
    static constexpr std::string_view TabOff = "TabOff";
    static constexpr std::string_view TabOn = "TabOn";
    // White clothing silhouettes, tinted with the item's colour.
    static constexpr std::string_view Shirt = "Shirt";
    static constexpr std::string_view Trousers = "Trousers";
    static constexpr std::string_view Skirt = "Skirt";
    static constexpr std::string_view Tie = "Tie";
    static constexpr std::string_view Collar = "Collar";
    static constexpr std::string_view Hat = "Hat";
    static constexpr std::string_view Hair = "Hair";
    static constexpr std::string_view Shoe = "Shoe";
    static constexpr std::string_view GoodHabit = "GoodHabit";  // green seal with a tick
    static constexpr std::string_view BadHabit = "BadHabit";    // red seal with a cross

    static constexpr std::array all{Circle,       Ring,        Panel,       StarOn,   StarOff,
                                    Check,        Cross,       Pencil,      BellWave, JoystickBase,
                                    JoystickKnob, AnswerRight, AnswerWrong, Coin,     FaceHappy,
                                    FaceSad,      Padlock,     ItemCard,    ItemCardWorn,
                                    TabOff,       TabOn,       Shirt,       Trousers, Skirt,
                                    Tie,          Collar,      Hat,         Hair,     Shoe,
                                    GoodHabit,    BadHabit,    Duster,      Arrow,
                                    Hand};
};

}  // namespace game
