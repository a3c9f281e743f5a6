#pragma once
// SimpleShapeRecognizerUI: the marking surface of the worksheet. It captures the finger's
// strokes over the sheet's answer boxes (the targets), draws them as ink in the drawing area,
// and after every finished stroke reads the strokes of that box as a tick, a cross or neither
// (ShapeGeometry). A tick turns green and a cross red, and either locks its box by hiding it;
// the ink stays, since it belongs to the drawing area. When every box holds a tick or a cross
// the sheet's evaluation starts once, until ClearAllDrawings readies the surface for the next
// sheet.
//
// Evaluation. The player's marks are compared box by box with what each answer deserves (a
// tick for a right answer, a cross for a wrong one; the question manager's records say which),
// which gives the sound, the "perfect" or "bad" marking remark and the activity's count of
// badly marked sheets. Separately, the student's grade comes from the number of ticks and is
// stamped on the sheet. 2.7 s after the evaluation frame the student is handed back to the
// queue.
//
// Points are in the drawing area's local units. The ink follows the recorded points; for
// judging, the surface keeps every pointer position of a box's strokes, scales them together
// to referenceMarkSize and only then thins them by minDistance, so a mark reads the same at
// any size and on any screen. Input is read only while the question manager
// allows marking (canCheck); a stroke belongs to the box it began on, records nothing while the
// finger is off that box, and is judged when the finger lifts, wherever that is.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/Palette.h"
#include "game/scene/ContentHooks.h"
#include "game/worksheet/ShapeGeometry.h"
#include "game/worksheet/ShapeType.h"

namespace game {

class AudioManager;
class GameUiManager;
class QueueQuestionManager;
class QueueStudentManager;

class SimpleShapeRecognizerUI : public engine::Component {
public:
    using Target = engine::Image*;

    // From the scene.
    engine::Ref<engine::RectTransform> drawArea;
    // One ink segment: an image with its own rectangle.
    const engine::Template* lineSegmentPrefab = nullptr;
    // The answer boxes of the current sheet, in question order (set by the question manager).
    std::vector<engine::Ref<engine::Image>> targets;

    // Tuning.
    float minDistance = 5.0f;
    float lineWidth = 10.0f;
    engine::Color defaultColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color checkMarkColor = Palette::right;
    engine::Color crossColor = Palette::wrong;
    // The larger side a box's strokes are scaled to before they are judged.
    float referenceMarkSize = 87.0f;
    // Ink of a box whose strokes can no longer become a tick or a cross (two or more strokes
    // read as neither); the ink shakes once and `unreadHint` shows until undo clears it.
    engine::Color unreadColor = Palette::accent;
    engine::Ref<engine::GameObject> unreadHint;
    // Rings a box the player marked wrongly while the grade stamp shows.
    const engine::Template* wrongRingPrefab = nullptr;

    // Per target: its finished strokes, its ink and its latest result.
    std::map<Target, std::vector<Stroke>> strokes;
    std::map<Target, std::vector<engine::Ref<engine::GameObject>>> segments;
    std::map<Target, ShapeType> shapeResults;

    // The rings of the last evaluation, gone with the stamp.
    std::vector<engine::Ref<engine::GameObject>> wrongRings;

    Stroke currentStroke;
    // Every pointer position of each finished stroke, and of the one in progress, for judging.
    std::map<Target, std::vector<Stroke>> pointerPaths;
    Stroke currentPath;
    // The undo order; each target stands in it at most once.
    std::vector<engine::Ref<engine::Image>> drawnStack;
    engine::Ref<engine::Image> currentTarget;

    // The sheet's evaluation has been started; cleared by ClearAllDrawings.
    bool evaluationStarted = false;
    // The last evaluation: boxes marked as they deserve, boxes marked wrongly, ticks, and
    // whether any box got a cross (read by the queue when the student leaves).
    int32_t correctCount = 0;
    int32_t wrongCount = 0;
    int32_t checkMarkCount = 0;
    bool isWrong = false;

    QueueQuestionManager* queueQuestionManager = nullptr;
    QueueStudentManager* queueStudentManager = nullptr;
    AudioManager* audioManager = nullptr;
    GameUiManager* gameUiManager = nullptr;

    // Fresh strokes, ink and results for every target of the sheet.
    void InitializeTargetData();
    // The front-most target under the pointer; hidden targets are never hit.
    Target GetTargetUnderPointer() const;
    // One ink segment from `start` to `end` (drawing-area points) for `target`.
    void DrawLine(engine::Vec2 start, engine::Vec2 end, Target target, engine::Color color);
    // Reads the target's strokes, colours its ink, and locks it when it holds a tick or cross.
    void RecognizeShape(Target target);
    void ChangeColor(Target target, engine::Color color);
    // None for a target the surface has no entry for.
    ShapeType GetShapeResult(Target target) const;
    // Every target holds a tick or a cross (true for no targets).
    bool AreAllTargetsAnswered() const;

    // Undo: clears the whole target that was first marked most recently. The undo control
    // calls it.
    void ClearLastDrawnTarget();
    void ClearDrawingForTarget(Target target);
    // Clears every target and lets the next sheet be evaluated.
    void ClearAllDrawings();

    // Scores and grades the sheet, then starts the remarks and the hand-back.
    void EvaluateAllAnswers();
    // Picks the grade sprite for the category and the number of ticks, and plays the stamp.
    void ShowGrades(int catergory, int correctCount);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Bindings(engine::BindingTable& table);
    static void Fields(FieldTable<SimpleShapeRecognizerUI>& table);

private:
    bool CanCheck() const;
    void BeginStroke(Target target);
    // Records the pointer for the stroke in progress while the target under it (`under`) is
    // the stroke's own.
    void ContinueStroke(Target under);
    void FinishStroke();
    void RecordPoint(engine::Vec2 point);
    // Two or more strokes that read as neither a tick nor a cross.
    bool IsUnread(Target target) const;
    void ShowUnread(Target target);
    void ShakeInk(Target target);
    // The hint shows while any box holds an unread mark.
    void RefreshUnreadHint();
    // Rings each box whose mark is not what its answer deserves.
    void RingWrongMarks(const std::vector<bool>& wrongBoxes);
    void RingBox(Target box);
    void ClearWrongRings();
    // Lets the pen sound's current pass finish; only the pen's own loop is ended.
    void StopPenLoop();
    // The box's pointer paths at the reference size, thinned as the pointer records them.
    std::vector<Stroke> StrokesToJudge(Target target) const;
    void DestroySegments(Target target);
    void ShowTarget(Target target);
    engine::Routine EvaluateAfterFrame();
    void PlayStamp(engine::GameObject& stamp);
    enum class Remark { None, Perfect, Bad };
    // Shows the remark for `i` wrong boxes for a second, then hands the student back.
    engine::Routine CheckingRemarks(int i);
    void ShowRemark(Remark remark);
    engine::Routine MoveStudentToFinal();

    // The hit test's list, kept so a finger held down allocates nothing a frame.
    mutable std::vector<engine::Graphic*> hits_;
};

}  // namespace game
