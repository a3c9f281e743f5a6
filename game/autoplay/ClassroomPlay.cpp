#include "game/autoplay/ClassroomPlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/autoplay/PlayTurn.h"
#include "game/avatar/PlayerMovement.h"
#include "game/classroom/BlackboardEraser.h"
#include "game/classroom/QuestionManager.h"
#include "game/classroom/Student.h"
#include "game/classroom/StudentManager.h"
#include "game/flow/EntryPoints.h"
#include "game/flow/GameManager.h"
#include "game/presentation/GameUiManager.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

// A look at what the lesson shows before the first move on it, in frames.
constexpr float LookLow = 15.0f, LookHigh = 45.0f;
// Reading the answer a student gives before judging it.
constexpr float ReadLow = 30.0f, ReadHigh = 80.0f;
// How far from a button's or the duster's centre a finger lands, of its half size.
constexpr float FingerReach = 0.6f;
// Frames a tap is given to take effect before the moment is tried again.
constexpr int TapFrames = 45;
// The duster runs back to its rest after a rub; the next rub waits for it.
constexpr int DusterBackFrames = 40;
// How far in from the board's edges a rub stays, of the board's size.
constexpr float Margin = 0.04f;
// How far a finger's rub wanders off its rows, in pixels.
constexpr float WobblePixels = 4.0f;
// The frames a rub takes to slide from the duster to the first row.
constexpr int SlideFrames = 6;
// Where a seated student is tapped, in the student's own space: the chest, and how far
// about it a finger lands.
const Vec3 Chest{0.0f, 0.85f, 0.1f};
const Vec2 ChestReach{0.15f, 0.2f};
constexpr std::string_view BoardPrompt = "Clean the Board";

// The classroom's board in `room`, if the teacher's boards list it.
const BlackboardEraser* Board(const PlayerMovement& teacher, int room) {
    if (room < 0 || room >= static_cast<int>(teacher.blackBoard.size())) return nullptr;
    const engine::Ref<engine::GameObject>& board = teacher.blackBoard[static_cast<size_t>(room)];
    return board ? board->GetComponent<BlackboardEraser>() : nullptr;
}

// True while the teacher is inside the lesson's room: the lesson is the day's activity and
// its door has gone dark.
bool InTheRoom(const GameManager& planner) {
    if (planner.currentActivity != GameManager::ActivityType::Classroom || !planner.isClassRoom) {
        return false;
    }
    const int room = planner.entryPointIndex;
    if (room < 0 || room >= static_cast<int>(planner.entryPoints.size())) return false;
    const engine::Ref<EntryPoints>& door = planner.entryPoints[static_cast<size_t>(room)];
    return door && !door->gameObject().activeSelf();
}

// A point anywhere in a square of half size 1.
Vec2 Anywhere(PlayTurn& turn) { return {turn.Between(-1.0f, 1.0f), turn.Between(-1.0f, 1.0f)}; }

// A point on the board's face, (0, 0) one corner and (1, 1) the other.
Vec3 OnBoard(const engine::Transform& board, float u, float v) {
    const Vec3 local{u - 0.5f, v - 0.5f, 0.0f};
    return board.position() + board.rotation() * (local * board.lossyScale());
}

// Where a world point is on the board's face, in the same terms.
Vec2 BoardPoint(const engine::Transform& board, const Vec3& point) {
    const Vec3 local =
        glm::inverse(board.rotation()) * (point - board.position()) / board.lossyScale();
    return {local.x + 0.5f, local.y + 0.5f};
}

}  // namespace

bool ClassroomPlay::Act(PlayTurn& turn) {
    const GameUiManager* ui = PlayTurn::Service<GameUiManager>();
    const GameManager* planner = PlayTurn::Service<GameManager>();
    const PlayerMovement* teacher = PlayTurn::Service<PlayerMovement>();
    const QuestionManager* questions = PlayTurn::Service<QuestionManager>();
    const StudentManager* students = PlayTurn::Service<StudentManager>();
    if (!ui || !planner || !teacher || !questions || !students || !InTheRoom(*planner)) {
        return false;
    }
    const BlackboardEraser* board = Board(*teacher, planner->entryPointIndex);
    const Moment now = Read(*ui, board);
    Notice(turn, now);
    if (const std::string_view awaited = Awaited(now); !awaited.empty()) {
        turn.WaitFor(awaited);
        return true;
    }
    if (turn.frame() < readyAt_) {
        turn.WaitFor("a look at the lesson");
        return true;
    }
    switch (now) {
        case Moment::StartWiping:
            return Press(turn, "HUD/StartBlackBoardErase/StartButton", "the start-wiping control");
        case Moment::Wiping:
            return Wipe(turn, *board);
        case Moment::Asking:
            return TapRaisedHand(turn, *students);
        case Moment::Judging:
            return Judge(turn, *ui, *questions);
        default:
            return true;
    }
}

std::string_view ClassroomPlay::Awaited(Moment moment) {
    switch (moment) {
        case Moment::Waiting: return "the lesson to go on";
        case Moment::TurningToBoard: return "the view to turn to the board";
        case Moment::BoardFinishing: return "the board to finish";
        default: return {};
    }
}

ClassroomPlay::Moment ClassroomPlay::Read(const GameUiManager& ui,
                                          const BlackboardEraser* board) {
    if (PlayTurn::Shown(ui.answerCheckPanel)) return Moment::Judging;
    if (PlayTurn::Shown(ui.startBlackBoardErase)) return Moment::StartWiping;
    if (board && board->gameObject().activeInHierarchy()) {
        if (board->isDone) return Moment::BoardFinishing;
        const bool atTheBoard = PlayTurn::Shown(ui.activityPanel) && ui.currentActivityText &&
                                ui.currentActivityText->text == BoardPrompt;
        return atTheBoard ? Moment::Wiping : Moment::TurningToBoard;
    }
    if (PlayTurn::Shown(ui.questionPanel)) return Moment::Asking;
    return Moment::Waiting;
}

void ClassroomPlay::Notice(PlayTurn& turn, Moment now) {
    if (now == moment_) return;
    moment_ = now;
    accept_.reset();
    const bool reading = now == Moment::Judging;
    readyAt_ = turn.frame() + static_cast<int64_t>(reading ? turn.Between(ReadLow, ReadHigh)
                                                           : turn.Between(LookLow, LookHigh));
}

void ClassroomPlay::Moved(PlayTurn& turn, int frames) { readyAt_ = turn.frame() + frames; }

bool ClassroomPlay::Press(PlayTurn& turn, std::string_view path, std::string_view what) {
    turn.WaitFor(what);
    if (turn.finger.TapWidget(path, Anywhere(turn) * FingerReach)) Moved(turn, TapFrames);
    return true;
}

bool ClassroomPlay::Wipe(PlayTurn& turn, const BlackboardEraser& board) {
    turn.WaitFor("the board to be wiped clean");
    const engine::Camera* camera = engine::Camera::main();
    if (!board.duster || !camera) return true;
    Rub rub;
    rub.grab = Anywhere(turn) * FingerReach;
    rub.rows = FewestRows + turn.Pick(MostRows - FewestRows + 1);
    rub.steps = FastestRow + turn.Pick(SlowestRow - FastestRow + 1);
    rub.shift = turn.Between(-0.5f, 0.5f);
    std::vector<Vec2> path = WipePath(board, *camera, rub);
    for (size_t i = 1; i < path.size(); ++i) path[i].y += turn.Between(-1.0f, 1.0f) * WobblePixels;
    const int frames = static_cast<int>(path.size());
    turn.finger.Stroke(path);
    Moved(turn, frames + DusterBackFrames);
    return true;
}

std::vector<Vec2> ClassroomPlay::WipePath(const BlackboardEraser& board,
                                          const engine::Camera& camera, const Rub& rub) {
    const engine::Transform& surface = board.transform();
    const engine::Transform& duster = *board.duster;
    const auto seen = [&](const Vec3& point) { return Vec2(camera.WorldToScreenPoint(point)); };
    const Vec3 grab(rub.grab, 0.0f);
    const Vec3 held = duster.position() + duster.rotation() * (grab * duster.lossyScale() * 0.5f);
    std::vector<Vec2> path{seen(held)};

    // From the duster's end of the board: its nearer edge first, its nearer side first.
    const Vec2 rest = BoardPoint(surface, duster.position());
    const bool fromBottom = rest.y < 0.5f;
    const bool fromRight = rest.x >= 0.5f;
    const float span = 1.0f - 2.0f * Margin;
    const float rowGap = rub.rows > 1 ? span / static_cast<float>(rub.rows - 1) : 0.0f;
    const auto rowStart = [&](int row) {
        const float v = Margin + rowGap * (static_cast<float>(row) + rub.shift);
        return std::clamp(fromBottom ? v : 1.0f - v, 0.0f, 1.0f);
    };
    const Vec3 first = OnBoard(surface, fromRight ? 1.0f - Margin : Margin, rowStart(0));
    for (int step = 1; step <= SlideFrames; ++step) {
        path.push_back(seen(glm::mix(held, first, static_cast<float>(step) / SlideFrames)));
    }
    for (int row = 0; row < rub.rows; ++row) {
        const bool rightwards = (row % 2 == 0) != fromRight;
        for (int step = 0; step <= rub.steps; ++step) {
            const float along =
                Margin + span * static_cast<float>(step) / static_cast<float>(rub.steps);
            const float u = rightwards ? along : 1.0f - along;
            path.push_back(seen(OnBoard(surface, u, rowStart(row))));
        }
    }
    return path;
}

bool ClassroomPlay::TapRaisedHand(PlayTurn& turn, const StudentManager& students) {
    turn.WaitFor("a raised hand to tap");
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return true;
    std::vector<const Student*> raised;
    for (const auto& student : students.students) {
        if (student && student->isHandRaised) raised.push_back(student.Get());
    }
    if (raised.empty()) return true;
    const Student& student = *raised[turn.Pick(static_cast<int>(raised.size()))];
    const Vec3 reach(Anywhere(turn) * ChestReach, 0.0f);
    const engine::Transform& body = student.transform();
    if (turn.finger.TapWorld(body.position() + body.rotation() * (Chest + reach), *camera)) {
        Moved(turn, TapFrames);
    }
    return true;
}

bool ClassroomPlay::Judge(PlayTurn& turn, const GameUiManager& ui,
                          const QuestionManager& questions) {
    if (!accept_) {
        const bool right = ui.answerText && questions.CheckAnswer(ui.answerText->text);
        accept_ = turn.RightChoice() ? right : !right;
    }
    return Press(turn, *accept_ ? "HUD/AnswerCheck/RightButton" : "HUD/AnswerCheck/WrongButton",
                 "the answer check's judgement");
}

}  // namespace game
