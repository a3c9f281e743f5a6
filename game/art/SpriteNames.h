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
    static constexpr std::string_view GoodHabit = "GoodHabit";  // green seal with a tick
    static constexpr std::string_view BadHabit = "BadHabit";    // red seal with a cross

    static constexpr std::array all{Circle,       Ring,        Panel,       StarOn,   StarOff,
                                    Check,        Cross,       Pencil,      BellWave, JoystickBase,
                                    JoystickKnob, AnswerRight, AnswerWrong, Coin,     FaceHappy,
                                    FaceSad,      Padlock,     GoodHabit,   BadHabit};
};

}  // namespace game
