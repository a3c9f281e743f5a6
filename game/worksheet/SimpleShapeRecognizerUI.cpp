/*
 * Turns pointer input into ink, marks and finally a graded sheet. Each frame Update feeds the
 * pointer to the stroke in progress; on release the stroke is filed under its box and all that
 * box's strokes are judged again. Ink, strokes, pointer paths and results live in separate maps
 * keyed by the box's image pointer, and they have to be filled and cleared together. Once the last
 * box is marked, a chain of routines scores the sheet, plays the stamp and remark, and hands the
 * student on, while evaluationStarted keeps that chain from starting twice.
 */
#include "game/worksheet/SimpleShapeRecognizerUI.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/math/Rotation.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/BindingTable.h"
#include "engine/ui/EventSystem.h"
#include "game/flow/ServiceLocator.h"
#include "game/flow/ServiceLookup.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/FieldTable.h"
#include "game/worksheet/QueueQuestionManager.h"
#include "game/worksheet/QueueStudentManager.h"

namespace game {
namespace {

using engine::Input;
using engine::Vec2;

bool IsMark(ShapeType result) {
    return result == ShapeType::CheckMark || result == ShapeType::Cross;
}

// The unread mark's shake: a few quick steps sideways and back.
constexpr float ShakeDistance = 6.0f;
constexpr float ShakeStepSeconds = 0.05f;
// An even count ends a yoyo on a return step, so the ink comes to rest where it began; six steps
// of 0.05 s take 0.3 s.
constexpr int ShakeSteps = 6;

}  // namespace

// Replaces the entries without destroying ink objects, so ink still on the sheet has to go through
// ClearAllDrawings first. The segments entry made here is also what ClearDrawingForTarget looks
// for before it agrees to clear a box.
void SimpleShapeRecognizerUI::InitializeTargetData() {
    for (const auto& target : targets) {
        strokes[target.Get()] = {};
        pointerPaths[target.Get()] = {};
        segments[target.Get()] = {};
        shapeResults[target.Get()] = ShapeType::None;
    }
}

SimpleShapeRecognizerUI::Target SimpleShapeRecognizerUI::GetTargetUnderPointer() const {
    engine::EventSystem::RaycastAll(scene(), Input::pointerPosition(), hits_);
    // Graphics that are not targets are passed over, so ink or anything else lying above a box
    // does not hide it from the pointer.
    for (engine::Graphic* hit : hits_) {
        const auto found = std::find_if(targets.begin(), targets.end(),
                                        [hit](const auto& target) { return target.Get() == hit; });
        if (found != targets.end()) return found->Get();
    }
    return nullptr;
}

void SimpleShapeRecognizerUI::Update() {
    if (!CanCheck()) return;
    // Only a finger that is down needs the hit test.
    if (Input::pointerPressed() || Input::pointerHeld()) {
        const Target under = GetTargetUnderPointer();
        // A press comes before the hold handling, so when both are true in one frame the new
        // stroke is already set up and takes its first point at once.
        if (Input::pointerPressed()) BeginStroke(under);
        // Off every box the pen falls silent. Coming back does not restart it, since the sound is
        // started in BeginStroke alone.
        if (Input::pointerHeld() && !under) StopPenLoop();
        if (Input::pointerHeld() && currentTarget) ContinueStroke(under);
    }
    // Outside the block above because a release needs no hit test: the stroke is filed under the
    // box it began on.
    if (Input::pointerReleased()) FinishStroke();
}

bool SimpleShapeRecognizerUI::CanCheck() const {
    return queueQuestionManager && queueQuestionManager->canCheck;
}

void SimpleShapeRecognizerUI::BeginStroke(Target target) {
    if (!target) {
        // With no current target the coming release files nothing, even if points of an earlier
        // short stroke are still in currentStroke.
        currentTarget.Reset();
        StopPenLoop();
        return;
    }
    currentTarget = target;
    // FinishStroke leaves a stroke that was too short where it is, so its points have to be
    // dropped here or they would join the new one.
    currentStroke.clear();
    currentPath.clear();
    if (audioManager) audioManager->PlayCheckingSound();
}

void SimpleShapeRecognizerUI::ContinueStroke(Target under) {
    // A finger that leaves the box and returns continues the same stroke, so the next segment runs
    // straight from the last point recorded to the point of return.
    if (under != currentTarget.Get() || !drawArea) return;
    // The worksheet is a screen overlay: screen pixels map to the area without a camera.
    if (const std::optional<Vec2> point = drawArea->ScreenPointToLocal(Input::pointerPosition())) {
        RecordPoint(*point);
    }
}

void SimpleShapeRecognizerUI::RecordPoint(Vec2 point) {
    // A finger resting still adds nothing to judge.
    if (currentPath.empty() || currentPath.back() != point) currentPath.push_back(point);
    // From here on only the thinned stroke is concerned, which drives the ink. With a minDistance
    // of 5 and points at 0, 3 and 6, the path above keeps all three, while the stroke keeps 0 and
    // 6 and draws one segment of length 6.
    if (!currentStroke.empty() && glm::distance(point, currentStroke.back()) <= minDistance) return;
    currentStroke.push_back(point);
    if (currentStroke.size() >= 2) {
        DrawLine(currentStroke[currentStroke.size() - 2], currentStroke.back(), currentTarget.Get(),
                 defaultColor);
    }
}

void SimpleShapeRecognizerUI::FinishStroke() {
    // A tap began the pen sound too, so every release ends it.
    StopPenLoop();
    // Fewer than two kept points means a tap or a tiny movement that drew no ink, so the box's
    // strokes and result stay as they were.
    if (currentStroke.size() < 2 || !currentTarget) return;
    // The stroke and its path are filed as a pair, before judging: RecognizeShape reads the shape
    // from the paths, while IsUnread counts the strokes.
    strokes[currentTarget.Get()].push_back(currentStroke);
    pointerPaths[currentTarget.Get()].push_back(currentPath);
    RecognizeShape(currentTarget.Get());
    currentStroke.clear();
    currentPath.clear();
}

void SimpleShapeRecognizerUI::StopPenLoop() {
    if (!audioManager) return;
    engine::AudioSource* effects = audioManager->EffectsChannel();
    // The effects channel may be playing another clip by now, whose looping must be left alone.
    if (effects && effects->clip == audioManager->checkingSound) effects->loop = false;
}

void SimpleShapeRecognizerUI::DrawLine(Vec2 start, Vec2 end, Target target, engine::Color color) {
    if (!lineSegmentPrefab || !drawArea) {
        engine::Log::Warning("SimpleShapeRecognizerUI: no ink segment template or drawing area");
        return;
    }
    engine::GameObject& segment = scene().Instantiate(*lineSegmentPrefab, &drawArea->transform());
    if (auto* image = segment.GetComponent<engine::Image>()) image->color = color;
    if (auto* rect = segment.GetComponent<engine::RectTransform>()) {
        // Anchored at the area's pivot, the segment's anchored position is an area point.
        rect->anchorMin = rect->anchorMax = drawArea->pivot;
        // The pivot sits at the middle of the left edge, so the segment grows and turns from its
        // start point. From (0, 0) to (30, 40) it becomes 50 long and is turned by about 53
        // degrees.
        rect->pivot = Vec2{0.0f, 0.5f};
        rect->sizeDelta = Vec2{glm::distance(start, end), lineWidth};
        rect->SetAnchoredPosition(start);
    }
    const Vec2 along = end - start;
    segment.transform().localRotation =
        engine::math::Euler(0.0f, 0.0f, glm::degrees(std::atan2(along.y, along.x)));
    segments[target].emplace_back(segment);
}

// Runs after each finished stroke over all the strokes of the box, so a first slanting line may be
// Invalid and become a Cross with the second.
void SimpleShapeRecognizerUI::RecognizeShape(Target target) {
    const ShapeType result = ClassifyStrokes(StrokesToJudge(target));
    if (result == ShapeType::CheckMark) ChangeColor(target, checkMarkColor);
    if (result == ShapeType::Cross) ChangeColor(target, crossColor);
    // Stored before the unread check, because IsUnread reads the result back from the map.
    shapeResults[target] = result;
    if (IsUnread(target)) ShowUnread(target);
    const bool stacked = std::any_of(drawnStack.begin(), drawnStack.end(),
                                     [target](const auto& drawn) { return drawn.Get() == target; });
    // A box enters the undo stack with its first stroke, whatever that was read as, so unread ink
    // can be undone too. Later strokes do not move it up.
    if (!stacked) drawnStack.emplace_back(target);
    if (!IsMark(result)) return;
    // An inactive box is no longer hit, so a finished mark takes no further strokes until
    // ClearDrawingForTarget or ClearAllDrawings shows the box again.
    if (target) target->gameObject().SetActive(false);
    // Undoing a box and marking it again completes the sheet a second time, but the flag stays set
    // until ClearAllDrawings, so no second evaluation starts.
    if (AreAllTargetsAnswered() && !evaluationStarted) {
        evaluationStarted = true;
        StartRoutine(EvaluateAfterFrame());
    }
}

std::vector<Stroke> SimpleShapeRecognizerUI::StrokesToJudge(Target target) const {
    const auto found = pointerPaths.find(target);
    if (found == pointerPaths.end()) return {};
    // Thinned after scaling, so a small mark keeps as many points as a large one.
    std::vector<Stroke> judged = ScaledTogether(found->second, referenceMarkSize);
    for (Stroke& stroke : judged) stroke = Thinned(stroke, minDistance);
    return judged;
}

bool SimpleShapeRecognizerUI::IsUnread(Target target) const {
    const auto found = strokes.find(target);
    // A single Invalid stroke is not unread, since a second one may still complete a tick or a
    // cross.
    return GetShapeResult(target) == ShapeType::Invalid && found != strokes.end() &&
           found->second.size() >= 2;
}

void SimpleShapeRecognizerUI::ShowUnread(Target target) {
    ChangeColor(target, unreadColor);
    ShakeInk(target);
    RefreshUnreadHint();
}

void SimpleShapeRecognizerUI::ShakeInk(Target target) {
    for (const auto& segment : segments[target]) {
        if (!segment) continue;
        engine::Transform& pose = segment->transform();
        engine::Tween::LocalMove(pose, engine::Axis::X, pose.localPosition.x + ShakeDistance,
                                 ShakeStepSeconds)
            .SetLoops(ShakeSteps, engine::LoopType::Yoyo)
            .SetLink(*segment);
    }
}

void SimpleShapeRecognizerUI::RefreshUnreadHint() {
    if (!unreadHint) return;
    // Worked out afresh over all boxes, so undoing one unread box leaves the hint up while another
    // is still unread.
    const bool any = std::any_of(targets.begin(), targets.end(),
                                 [this](const auto& target) { return IsUnread(target.Get()); });
    unreadHint->SetActive(any);
}

void SimpleShapeRecognizerUI::ChangeColor(Target target, engine::Color color) {
    const auto found = segments.find(target);
    if (found == segments.end()) return;
    for (const auto& segment : found->second) {
        if (!segment) continue;
        if (auto* image = segment->GetComponent<engine::Image>()) image->color = color;
    }
}

ShapeType SimpleShapeRecognizerUI::GetShapeResult(Target target) const {
    // Looked up with find so that asking about an unknown box does not add an entry for it.
    const auto found = shapeResults.find(target);
    return found == shapeResults.end() ? ShapeType::None : found->second;
}

bool SimpleShapeRecognizerUI::AreAllTargetsAnswered() const {
    return std::all_of(targets.begin(), targets.end(),
                       [this](const auto& target) { return IsMark(GetShapeResult(target.Get())); });
}

void SimpleShapeRecognizerUI::ClearLastDrawnTarget() {
    if (drawnStack.empty()) {
        engine::Log::Info("Undo stack empty");
        return;
    }
    // Copied because pop_back destroys the element. The entry is used up even if
    // ClearDrawingForTarget then turns the target down.
    const engine::Ref<engine::Image> last = drawnStack.back();
    drawnStack.pop_back();
    ClearDrawingForTarget(last.Get());
}

// Empties everything held for one box and makes it markable again. It does not touch drawnStack or
// evaluationStarted; the undo entry is popped by ClearLastDrawnTarget beforehand.
void SimpleShapeRecognizerUI::ClearDrawingForTarget(Target target) {
    if (!target || !segments.contains(target)) {
        engine::Log::Warning("ClearDrawingForTarget: Target not found or is null");
        return;
    }
    DestroySegments(target);
    strokes[target].clear();
    pointerPaths[target].clear();
    shapeResults[target] = ShapeType::None;
    ShowTarget(target);
    // A stroke still being drawn on this box is dropped, so that its release does not file points
    // on the box just cleared.
    if (currentTarget.Get() == target) {
        currentStroke.clear();
        currentPath.clear();
        currentTarget.Reset();
    }
    RefreshUnreadHint();
    engine::Log::Info(" Cleared drawing for " + target->gameObject().name);
}

void SimpleShapeRecognizerUI::ClearAllDrawings() {
    evaluationStarted = false;
    drawnStack.clear();
    currentStroke.clear();
    currentPath.clear();
    currentTarget.Reset();
    for (const auto& target : targets) ShowTarget(target.Get());
    // Walks the ink map instead of targets, so boxes that have since left the target list are
    // emptied as well. The pointers serve purely as keys here and are not followed. The maps
    // written inside the loop gain no new segments entry, so the iteration stays valid.
    for (auto& [target, ink] : segments) {
        DestroySegments(target);
        strokes[target].clear();
        pointerPaths[target].clear();
        if (auto result = shapeResults.find(target); result != shapeResults.end()) {
            result->second = ShapeType::None;
        }
    }
    RefreshUnreadHint();
    ClearWrongRings();
}

void SimpleShapeRecognizerUI::DestroySegments(Target target) {
    std::vector<engine::Ref<engine::GameObject>>& ink = segments[target];
    for (const auto& segment : ink) {
        if (segment) scene().Destroy(*segment);
    }
    ink.clear();
}

void SimpleShapeRecognizerUI::ShowTarget(Target target) {
    if (target) target->gameObject().SetActive(true);
}

engine::Routine SimpleShapeRecognizerUI::EvaluateAfterFrame() {
    co_await engine::NextFrame();
    EvaluateAllAnswers();
}

// Scores the sheet in two independent ways. If the answers are right, wrong, right and the marks
// tick, tick, cross, one box is correct and two are wrong, while the two ticks alone give a B on a
// three-box sheet.
void SimpleShapeRecognizerUI::EvaluateAllAnswers() {
    correctCount = 0;
    wrongCount = 0;
    checkMarkCount = 0;
    isWrong = false;
    std::vector<bool> wrongBoxes(targets.size(), false);
    for (std::size_t box = 0; box < targets.size(); ++box) {
        const ShapeType result = GetShapeResult(targets[box].Get());
        if (result == ShapeType::CheckMark) ++checkMarkCount;
        if (result == ShapeType::Cross) isWrong = true;
        // Every box counts as wrong where no record says what it deserves.
        const std::optional<bool> tickDeserved =
            queueQuestionManager ? queueQuestionManager->AnswerIsRight(box) : std::nullopt;
        // The first test asks whether a record exists, the second what it says. A box without a
        // mark equals neither shape and so counts as wrong.
        const bool correct =
            tickDeserved && result == (*tickDeserved ? ShapeType::CheckMark : ShapeType::Cross);
        ++(correct ? correctCount : wrongCount);
        wrongBoxes[box] = !correct;
    }
    engine::Log::Info(std::to_string(checkMarkCount) + " check mark");
    engine::Log::Info("Final Result → Correct: " + std::to_string(correctCount) +
                      ", Wrong: " + std::to_string(wrongCount));
    // Without the question manager the counts are set and logged, but no grade, remark or
    // hand-back follows.
    if (!Present(queueQuestionManager, "SimpleShapeRecognizerUI")) return;
    ShowGrades(queueQuestionManager->questionCategory, checkMarkCount);
    RingWrongMarks(wrongBoxes);
    // Goes up for a sheet with at least one wrong mark, in spite of the member's name.
    if (wrongCount >= 1) ++queueQuestionManager->totalCorrectCheck;
    if (audioManager) {
        audioManager->PlayOneShot(wrongCount >= 1 ? audioManager->badMarkingSound
                                                  : audioManager->correctMarkSound);
    }
    StartRoutine(CheckingRemarks(wrongCount));
}

void SimpleShapeRecognizerUI::RingWrongMarks(const std::vector<bool>& wrongBoxes) {
    // Rings of an earlier evaluation go first, so they never pile up. The flags are indexed like
    // targets, so both must have the same length.
    ClearWrongRings();
    for (std::size_t box = 0; box < targets.size(); ++box) {
        if (wrongBoxes[box] && targets[box]) RingBox(targets[box].Get());
    }
}

void SimpleShapeRecognizerUI::RingBox(Target box) {
    if (!wrongRingPrefab || !drawArea) return;
    // The box is hidden once marked, so the ring goes on the drawing area, over the box.
    engine::RectTransform* boxRect = box->rectTransform();
    const engine::Rect seen = boxRect->ScreenRect();
    const std::optional<Vec2> centre = drawArea->ScreenPointToLocal(seen.center());
    // The box's size is known in screen pixels, so its centre and a corner are both converted and
    // the difference doubled. A centre at (100, 50) and a corner at (140, 80) give a ring of 80 by
    // 60 area units.
    const std::optional<Vec2> corner = drawArea->ScreenPointToLocal(seen.center() + seen.size * 0.5f);
    if (!centre || !corner) return;
    engine::GameObject& ring = scene().Instantiate(*wrongRingPrefab, &drawArea->transform());
    // Under the ink, so the mark it rings still reads.
    ring.transform().SetSiblingIndex(0);
    if (auto* rect = ring.GetComponent<engine::RectTransform>()) {
        rect->anchorMin = rect->anchorMax = drawArea->pivot;
        rect->pivot = Vec2{0.5f};
        rect->sizeDelta = (*corner - *centre) * 2.0f;
        rect->SetAnchoredPosition(*centre);
    }
    wrongRings.emplace_back(ring);
}

void SimpleShapeRecognizerUI::ClearWrongRings() {
    for (const auto& ring : wrongRings) {
        if (ring) scene().Destroy(*ring);
    }
    wrongRings.clear();
}

// The count passed in is the number of ticks, not the member correctCount, which this parameter
// hides.
void SimpleShapeRecognizerUI::ShowGrades(int catergory, int correctCount) {
    // Statement and side-image sheets grade three boxes by their ticks; a drawing sheet its one.
    static constexpr const char* grades[] = {"A Grade", "B Grade", "C Grade", "F Grade"};
    std::optional<int> grade;
    if ((catergory == 0 || catergory == 2) && correctCount >= 0 && correctCount <= 3) {
        // Three ticks give index 0, the A, and none gives index 3, the F.
        grade = 3 - correctCount;
    } else if (catergory == 1 && (correctCount == 0 || correctCount == 1)) {
        grade = correctCount == 1 ? 0 : 3;
    }
    if (!queueQuestionManager) return;
    engine::GameObject* stamp = queueQuestionManager->gradesImageComponent.Get();
    // A category or count outside the cases above has no grade; the stamp then still plays with
    // whatever sprite it already shows. A sprite list that is too short has the same effect.
    if (grade) {
        engine::Log::Info(grades[*grade]);
        const auto& sprites = queueQuestionManager->gradeSprites;
        engine::Image* image = stamp ? stamp->GetComponent<engine::Image>() : nullptr;
        if (image && static_cast<std::size_t>(*grade) < sprites.size()) {
            image->sprite = sprites[static_cast<std::size_t>(*grade)];
        }
    }
    if (stamp) PlayStamp(*stamp);
}

// The steps add up to 1.78 s, which ends before the 2.7 s that CheckingRemarks and
// MoveStudentToFinal take together, so stamp and rings are gone when the student moves on.
void SimpleShapeRecognizerUI::PlayStamp(engine::GameObject& stamp) {
    engine::Transform& pose = stamp.transform();
    stamp.SetActive(true);
    // Set by hand because the previous run left the scale at 0. The first step below goes from 2
    // to 2 and so just holds the size for 0.2 s.
    pose.localScale = engine::Vec3(2.0f);
    pose.localRotation = engine::math::Euler(0.0f, 0.0f, engine::Random::Range(-10.0f, 10.0f));
    // Slammed down at twice its size, squashed, settled, held, then gone.
    engine::Sequence::Create()
        .Append(engine::Tween::Scale(pose, engine::Vec3(2.0f), 0.2f).SetEase(engine::Ease::OutQuad))
        .Append(engine::Tween::Scale(pose, engine::Vec3{0.9f, 1.1f, 1.0f}, 0.08f))
        .Append(engine::Tween::Scale(pose, engine::Vec3(1.0f), 0.1f).SetEase(engine::Ease::OutBack))
        .AppendInterval(1.2f)
        .Append(engine::Tween::Scale(pose, engine::Vec3(0.0f), 0.2f).SetEase(engine::Ease::InBack))
        .OnComplete([this, stamp = engine::Ref<engine::GameObject>(stamp)] {
            if (stamp) stamp->SetActive(false);
            ClearWrongRings();
        })
        .SetLink(*this);
}

engine::Routine SimpleShapeRecognizerUI::CheckingRemarks(int i) {
    co_await engine::Wait(0.2f);
    ShowRemark(i >= 1 ? Remark::Bad : Remark::Perfect);
    co_await engine::Wait(1.0f);
    ShowRemark(Remark::None);
    // The hand-back begins after the remark is hidden, at 1.2 s, and adds its own wait of 1.5 s.
    StartRoutine(MoveStudentToFinal());
}

void SimpleShapeRecognizerUI::ShowRemark(Remark remark) {
    if (!gameUiManager) return;
    const auto show = [this](engine::Ref<engine::GameObject>& panel, bool shown) {
        if (shown) {
            gameUiManager->ShowPanel(panel.Get());
        } else {
            gameUiManager->HidePanel(panel.Get());
        }
    };
    // Both panels are set on each call, so one remark replaces the other and None hides both.
    show(gameUiManager->badMarking, remark == Remark::Bad);
    show(gameUiManager->perfectMarking, remark == Remark::Perfect);
}

engine::Routine SimpleShapeRecognizerUI::MoveStudentToFinal() {
    co_await engine::Wait(1.5f);
    if (Present(queueStudentManager, "SimpleShapeRecognizerUI")) {
        queueStudentManager->MoveCurrentToFinal();
    }
}

void SimpleShapeRecognizerUI::Awake() { ServiceLocator::Register(this); }

// A service that is not found may leave its pointer null, so each one is checked where it is used.
void SimpleShapeRecognizerUI::Start() {
    LookUp(queueQuestionManager);
    LookUp(queueStudentManager);
    LookUp(audioManager);
    LookUp(gameUiManager);
}

// Takes the registration made in Awake back, so the locator does not hand out a destroyed
// component.
void SimpleShapeRecognizerUI::OnDestroy() { ServiceLocator::Unregister<SimpleShapeRecognizerUI>(); }

void SimpleShapeRecognizerUI::Bindings(engine::BindingTable& table) {
    // The undo control is tied to the method by this string, so the two have to change together.
    table.Add("SimpleShapeRecognizerUI.ClearLastDrawnTarget",
              &SimpleShapeRecognizerUI::ClearLastDrawnTarget);
}

// The strings are the names under which the members can be set from outside the code; renaming a
// member does not require changing its string. Per-sheet state such as strokes and counts is left
// out.
void SimpleShapeRecognizerUI::Fields(FieldTable<SimpleShapeRecognizerUI>& table) {
    table.Add("drawArea", &SimpleShapeRecognizerUI::drawArea);
    table.Add("lineSegmentPrefab", &SimpleShapeRecognizerUI::lineSegmentPrefab);
    table.Add("targets", &SimpleShapeRecognizerUI::targets);
    table.Add("minDistance", &SimpleShapeRecognizerUI::minDistance);
    table.Add("lineWidth", &SimpleShapeRecognizerUI::lineWidth);
    table.Add("defaultColor", &SimpleShapeRecognizerUI::defaultColor);
    table.Add("checkMarkColor", &SimpleShapeRecognizerUI::checkMarkColor);
    table.Add("crossColor", &SimpleShapeRecognizerUI::crossColor);
    table.Add("referenceMarkSize", &SimpleShapeRecognizerUI::referenceMarkSize);
    table.Add("unreadColor", &SimpleShapeRecognizerUI::unreadColor);
    table.Add("unreadHint", &SimpleShapeRecognizerUI::unreadHint);
    table.Add("wrongRingPrefab", &SimpleShapeRecognizerUI::wrongRingPrefab);
}

}  // namespace game
