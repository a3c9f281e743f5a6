#pragma once
// HumanoidStates: the animation states every figure's rig has, by the names the game plays.
// Loops loop seamlessly; Standup, HandOver, Hit and HurtAnim play once and hold their last
// pose. The seated states rest the figure on a seat of its proportions' seatHeight centred
// under its origin, feet forward.
#include <array>
#include <string_view>

namespace game {

struct HumanoidStates {
    // Standing.
    static constexpr std::string_view Idle = "Idle";
    static constexpr std::string_view Run = "Run";
    static constexpr std::string_view Run1 = "Run1";  // the female teacher's run
    static constexpr std::string_view Walk = "Walk";
    static constexpr std::string_view SadWalk = "SadWalk";
    static constexpr std::string_view StandIdle = "StandIdle";
    static constexpr std::string_view HandOver = "HandOver";
    static constexpr std::string_view Hit = "Hit";
    static constexpr std::string_view HurtAnim = "HurtAnim";
    static constexpr std::string_view Stuned = "Stuned";
    // Seated.
    static constexpr std::string_view IdleSit = "IdleSit";
    static constexpr std::string_view HandRaise = "HandRaise";
    static constexpr std::string_view Standup = "Standup";  // from the seat to standing
    static constexpr std::string_view Cheat = "Cheat";
    static constexpr std::string_view SittingIdle = "Sitting Idle";
    // Variants for the lists of idle states a scene picks from.
    static constexpr std::array<std::string_view, 3> standingIdles{"Idle 1", "Idle 2", "Idle 3"};
    static constexpr std::array<std::string_view, 3> sittingIdles{
        "Sitting Idle 1", "Sitting Idle 2", "Sitting Idle 3"};
};

}  // namespace game
