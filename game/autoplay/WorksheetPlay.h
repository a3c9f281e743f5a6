#pragma once
// WorksheetPlay: the bot at the three worksheet activities. It calls each student with the
// call control and, once the sheet is up and read, draws a mark over each answer box in turn:
// a tick where the student's statement, drawing or word is right and a cross where it is
// wrong, each box right with the skill's chance. The marks are drawn by hand (MarkDrawing),
// so now and then one reads as something else; that box is undone with the sheet's undo
// control and drawn again.
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/autoplay/Play.h"
#include "game/worksheet/ShapeType.h"

namespace engine {
class GameObject;
}

namespace game {

class GameUiManager;
class QueueQuestionManager;
class SimpleShapeRecognizerUI;

class WorksheetPlay : public Play {
public:
    std::string_view where() const override { return "the worksheets"; }
    bool Act(PlayTurn& turn) override;

private:
    // What is up in the room, for the look a player takes when it changes.
    enum class Moment { Waiting, Calling, Marking };

    bool Call(PlayTurn& turn, const GameUiManager& ui);
    bool MarkSheet(PlayTurn& turn, const GameUiManager& ui, const SimpleShapeRecognizerUI& marking,
                   const QueueQuestionManager& questions);
    // Draws `mark` over answer box `box`, then rests until the strokes are done and a moment
    // more.
    bool Draw(PlayTurn& turn, const SimpleShapeRecognizerUI& marking, size_t box, ShapeType mark);
    // Taps `control` somewhere on it; then the bot rests for a moment.
    bool Press(PlayTurn& turn, engine::GameObject* control);
    // True once the bot has looked at what is up for a moment; false for the frames it looks.
    bool Looked(PlayTurn& turn, Moment now, int fewest, int most);
    void RestFor(PlayTurn& turn, int frames);

    Moment seen_ = Moment::Waiting;
    int64_t restUntil_ = 0;
    // The mark meant for each box of the sheet that is up (None: not decided yet).
    std::vector<ShapeType> meant_;
};

}  // namespace game
