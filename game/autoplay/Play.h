#pragma once
// Play: what the bot does in one part of the game (the menus and panels, the corridor, each
// activity). Before every frame in which no gesture of the bot's is still playing, the
// AutoPlayer offers the turn to its plays in order; the first whose moment it is takes it.
#include <string_view>

namespace game {

class PlayTurn;

class Play {
public:
    virtual ~Play() = default;
    // The part of the game, for the line the bot gives up with ("the classroom").
    virtual std::string_view where() const = 0;
    // True when the moment is this play's: it made a move through `turn`, or it waits on the
    // game and has said on what (turn.WaitFor). False leaves the turn to the next play.
    virtual bool Act(PlayTurn& turn) = 0;
};

}  // namespace game
