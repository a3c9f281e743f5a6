#include "game/autoplay/WorksheetPlay.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/MarkDrawing.h"
#include "game/autoplay/PlayTurn.h"
#include "game/flow/GameManager.h"
#include "game/presentation/GameUiManager.h"
#include "game/worksheet/QueueQuestionManager.h"
#include "game/worksheet/QueueStudentManager.h"
#include "game/worksheet/SimpleShapeRecognizerUI.h"

namespace game {
namespace {

using engine::Vec2;
using Activity = GameManager::ActivityType;

// How long a player looks before acting, in frames: at the call control, at a sheet just
// handed over (reading its three answers), and between one box and the next.
constexpr int CallLookFewest = 20, CallLookMost = 60;
constexpr int SheetLookFewest = 45, SheetLookMost = 100;
constexpr int BoxPauseFewest = 8, BoxPauseMost = 30;
// Frames a press is given to take effect before the bot tries again.
constexpr int PressFrames = 45;
// The pause between the two strokes of a cross.
constexpr int LiftFewest = 3, LiftMost = 12;
// How much of its box a mark fills, and how far off the box's middle it may land, of the room
// left around it.
constexpr float MarkShareFewest = 0.55f, MarkShareMost = 0.78f;
constexpr float OffCentre = 0.6f;

bool IsWorksheet(Activity activity) {
    return activity == Activity::WorksheetA || activity == Activity::WorksheetB ||
           activity == Activity::WorksheetC;
}

// A number of frames from `fewest` to `most`.
int Frames(PlayTurn& turn, int fewest, int most) { return fewest + turn.Pick(most - fewest + 1); }

// The mark the bot means for box `box`: the one its answer deserves, with the skill's chance.
ShapeType Decide(PlayTurn& turn, const QueueQuestionManager& questions, size_t box) {
    const bool right = questions.AnswerIsRight(box).value_or(true);
    return right == turn.RightChoice() ? ShapeType::CheckMark : ShapeType::Cross;
}

}  // namespace

bool WorksheetPlay::Act(PlayTurn& turn) {
    const GameManager* planner = PlayTurn::Service<GameManager>();
    const GameUiManager* ui = PlayTurn::Service<GameUiManager>();
    const QueueStudentManager* queue = PlayTurn::Service<QueueStudentManager>();
    const SimpleShapeRecognizerUI* marking = PlayTurn::Service<SimpleShapeRecognizerUI>();
    const QueueQuestionManager* questions = PlayTurn::Service<QueueQuestionManager>();
    if (!planner || !ui || !queue || !marking || !questions ||
        !IsWorksheet(planner->currentActivity)) {
        return false;
    }
    // The teacher is in the room while its line of students stands there and the stick is put
    // away.
    if (queue->queueStudents.empty() || PlayTurn::Shown(ui->joyStickPanel)) return false;
    if (PlayTurn::Shown(ui->worksheetPanel)) return MarkSheet(turn, *ui, *marking, *questions);
    meant_.clear();
    if (PlayTurn::Shown(ui->studentCallingPanel)) return Call(turn, *ui);
    seen_ = Moment::Waiting;
    turn.WaitFor("the next worksheet");
    return true;
}

bool WorksheetPlay::Call(PlayTurn& turn, const GameUiManager& ui) {
    turn.WaitFor("the call control");
    if (!Looked(turn, Moment::Calling, CallLookFewest, CallLookMost)) return true;
    return Press(turn, ScriptedPlayer::FindInside(*ui.studentCallingPanel, "CallButton"));
}

bool WorksheetPlay::MarkSheet(PlayTurn& turn, const GameUiManager& ui,
                              const SimpleShapeRecognizerUI& marking,
                              const QueueQuestionManager& questions) {
    if (!questions.canCheck) {
        turn.WaitFor("marking to be allowed");
        return true;
    }
    if (marking.evaluationStarted) {
        turn.WaitFor("the sheet to be graded");
        return true;
    }
    turn.WaitFor("a look at the sheet");
    if (!Looked(turn, Moment::Marking, SheetLookFewest, SheetLookMost)) return true;

    const size_t boxes = marking.targets.size();
    meant_.resize(boxes, ShapeType::None);
    // Box by box in order, so the box the undo control clears (the last one marked first) is
    // always the one that read wrongly.
    for (size_t box = 0; box < boxes; ++box) {
        const ShapeType read = marking.GetShapeResult(marking.targets[box].Get());
        ShapeType& meant = meant_[box];
        if (meant == ShapeType::None) meant = Decide(turn, questions, box);
        if (read == ShapeType::None) return Draw(turn, marking, box, meant);
        if (read != meant) {
            turn.WaitFor("the undo control");
            return Press(turn, ScriptedPlayer::FindInside(*ui.worksheetPanel, "UndoButton"));
        }
    }
    turn.WaitFor("the sheet to be graded");
    return true;
}

bool WorksheetPlay::Draw(PlayTurn& turn, const SimpleShapeRecognizerUI& marking, size_t box,
                         ShapeType mark) {
    turn.WaitFor("an answer box to mark");
    const engine::Image* target = marking.targets[box].Get();
    const engine::RectTransform* area = marking.drawArea.Get();
    const engine::RectTransform* rect = target ? target->rectTransform() : nullptr;
    if (!area || !rect || !ScriptedPlayer::WhereDrawn(*rect)) return true;
    // The box in the drawing area's units, where the marks are made.
    const engine::Rect onScreen = rect->ScreenRect();
    const std::optional<Vec2> low = area->ScreenPointToLocal(onScreen.min);
    const std::optional<Vec2> high = area->ScreenPointToLocal(onScreen.max());
    if (!low || !high) return true;
    const Vec2 extent = glm::abs(*high - *low);
    const float side = std::min(extent.x, extent.y);
    const float size = side * turn.Between(MarkShareFewest, MarkShareMost);
    const float slack = (side - size) * 0.5f * OffCentre;
    const Vec2 middle = (*low + *high) * 0.5f +
                        Vec2{turn.Between(-slack, slack), turn.Between(-slack, slack)};

    const std::vector<Stroke> strokes = mark == ShapeType::CheckMark
                                            ? MarkDrawing::Tick(turn, size)
                                            : MarkDrawing::Cross(turn, size);
    int frames = 0;
    for (size_t i = 0; i < strokes.size(); ++i) {
        if (i > 0) {
            const int lift = Frames(turn, LiftFewest, LiftMost);
            turn.finger.input().Wait(lift);
            frames += lift;
        }
        std::vector<Vec2> path;
        for (const Vec2& point : strokes[i]) path.push_back(area->LocalPointToScreen(middle + point));
        turn.finger.Stroke(path);
        frames += static_cast<int>(path.size()) + 1;
    }
    RestFor(turn, frames + Frames(turn, BoxPauseFewest, BoxPauseMost));
    return true;
}

bool WorksheetPlay::Press(PlayTurn& turn, engine::GameObject* control) {
    const Vec2 within{turn.Between(-0.5f, 0.5f), turn.Between(-0.4f, 0.4f)};
    if (control && turn.finger.TapWidget(*control, within)) RestFor(turn, PressFrames);
    return true;
}

bool WorksheetPlay::Looked(PlayTurn& turn, Moment now, int fewest, int most) {
    if (seen_ != now) {
        seen_ = now;
        RestFor(turn, Frames(turn, fewest, most));
    }
    return turn.frame() >= restUntil_;
}

void WorksheetPlay::RestFor(PlayTurn& turn, int frames) { restUntil_ = turn.frame() + frames; }

}  // namespace game
