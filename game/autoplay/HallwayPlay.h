#pragma once
// HallwayPlay: the bot monitoring the hallway. Between students it turns the view with drags
// on the right half towards the nearest student still standing and walks up to him with the
// stick until the look check takes him up. It judges an ordinary student by the badges the
// habit panel shows (punish or spray when one is bad, let go when all three are good) and
// punishes the bully, then holds the view's centre on him until the hold completes. A wrong
// decision is what a careless player does instead: letting a bad student go, punishing a good
// one, lecturing the bully.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "game/autoplay/Play.h"

namespace game {

class PlayerMovement;

class HallwayPlay : public Play {
public:
    std::string_view where() const override { return "the hallway"; }
    bool Act(PlayTurn& turn) override;

private:
    // An open decision panel: read it for a moment, decide once for its student, press.
    bool Decide(PlayTurn& turn, const void* student, bool special);
    // The punish aim: the view's centre kept on the bully while the hold fills.
    bool HoldAim(PlayTurn& turn, const PlayerMovement& teacher);
    // Between students: look at the nearest one left and walk up to him.
    bool Patrol(PlayTurn& turn, const PlayerMovement& teacher);
    // True when the view's centre is within `tolerance` degrees (turn, tilt) of `point`;
    // otherwise lifts the stick and drags the view towards it.
    bool Aim(PlayTurn& turn, const PlayerMovement& teacher, const engine::Vec3& point,
             const engine::Vec2& tolerance);
    void Drag(PlayTurn& turn, engine::Vec2 drag);
    bool Press(PlayTurn& turn, const std::string& path);

    const void* decidedFor_ = nullptr;  // the student whose panel was read
    std::string choice_;                // the control chosen for him
    int64_t readUntil_ = 0;
    int64_t busyUntil_ = 0;     // a drag or a press is given until then to take effect
    int64_t lastSteered_ = -2;  // the last turn the stick was pushed
    const void* target_ = nullptr;
    float aimHeight_ = 1.2f;  // where on the target the view is put, above his feet
};

}  // namespace game
