#pragma once
// ClassroomPlay: the bot at the classroom lesson, once the teacher is in the room: it presses
// the start-wiping control, grabs the duster where it rests and rubs it back and forth over
// the board (rows and pace of its own each time) until the board finishes by itself, then for
// each question taps a raised hand where the student is drawn, reads the answer the student
// gives and judges it with the answer check's buttons, right with the bot's skill. The
// tutorial, the level start and the result are the panels' (PanelPlay).
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "game/autoplay/Play.h"

namespace engine {
class Camera;
}

namespace game {

class BlackboardEraser;
class GameUiManager;
class QuestionManager;
class StudentManager;

class ClassroomPlay : public Play {
public:
    std::string_view where() const override { return "the classroom"; }
    bool Act(PlayTurn& turn) override;

    // One rub of the duster: where it is held (each component -1 to 1, of its half size), the
    // rows it goes back and forth over, the points a row takes (fewer, a faster rub), and how
    // far its rows are shifted (-0.5 to 0.5, of the gap between rows), so that another rub
    // covers new ground.
    struct Rub {
        engine::Vec2 grab{0.0f};
        int rows = 14;
        int steps = 30;
        float shift = 0.0f;
    };
    // The rows and the pace a rub draws from.
    static constexpr int FewestRows = 12, MostRows = 16;
    static constexpr int FastestRow = 26, SlowestRow = 40;

    // The duster's way over `board` as seen through `camera`: pressed on the duster, slid to
    // the board's nearer corner, then row by row from the duster's end of the board.
    static std::vector<engine::Vec2> WipePath(const BlackboardEraser& board,
                                              const engine::Camera& camera, const Rub& rub);

private:
    // What the lesson shows now, as the play tells it apart.
    enum class Moment {
        Waiting, StartWiping, TurningToBoard, Wiping, BoardFinishing, Asking, Judging
    };

    static Moment Read(const GameUiManager& ui, const BlackboardEraser* board);
    // What the lesson goes on with by itself in `moment`; empty when it waits for the player.
    static std::string_view Awaited(Moment moment);
    // A new moment is looked at for a while before the first move on it.
    void Notice(PlayTurn& turn, Moment now);
    // After a move: the same moment is tried again no sooner than `frames` from now.
    void Moved(PlayTurn& turn, int frames);

    bool Press(PlayTurn& turn, std::string_view path, std::string_view what);
    bool Wipe(PlayTurn& turn, const BlackboardEraser& board);
    bool TapRaisedHand(PlayTurn& turn, const StudentManager& students);
    bool Judge(PlayTurn& turn, const GameUiManager& ui, const QuestionManager& questions);

    Moment moment_ = Moment::Waiting;
    int64_t readyAt_ = 0;
    // Whether the answer on the answer check is accepted, once decided.
    std::optional<bool> accept_;
};

}  // namespace game
