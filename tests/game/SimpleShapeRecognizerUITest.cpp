// The marking surface through the real pointer path: strokes drawn by a scripted finger over
// the answer boxes, one point a frame.
#include "game/worksheet/SimpleShapeRecognizerUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/ui/Button.h"
#include "game/flow/ServiceLocator.h"
#include "game/scene/ComponentTypes.h"
#include "game/scene/ContentLoader.h"
#include "game/scene/TemplateLibrary.h"
#include "support/MarkingSurfaceTest.h"

namespace {

using engine::LogLevel;
using engine::Vec2;
using game::ShapeType;
using game::Stroke;

using test::marks::fall;
using test::marks::rise;
using test::marks::tick;
using test::marks::flat;

// Each test runs against three answer boxes and one marking surface, with the finger scripted in
// offsets from a box's centre that OnBox turns into screen points.
class SimpleShapeRecognizerUITest : public test::MarkingSurfaceTest {
protected:
    // One frame passes before the test body, so no stroke is drawn on a scene that has yet to run.
    SimpleShapeRecognizerUITest() { RunFrames(1); }

    // An empty ink list passes without checking anything, so a test that needs ink to exist must
    // also check its count. The ASSERT leaves only this helper; the calling test goes on.
    void ExpectInk(int box, engine::Color color) {
        for (const auto& segment : Ink(box)) {
            ASSERT_TRUE(segment);
            EXPECT_EQ(segment->GetComponent<engine::Image>()->color, color);
        }
    }
    bool Shown(int box) const { return boxes[static_cast<size_t>(box)]->gameObject().activeSelf(); }
    engine::AudioSource& effects() const { return *audio->sfxAudioSource; }
};

// Two things are kept apart here: the box is switched off so it takes no more strokes, while its
// ink must remain visible.
TEST_F(SimpleShapeRecognizerUITest, ATickTurnsGreenAndLocksItsBoxWhileItsInkStays) {
    Draw(0, tick);
    EXPECT_EQ(Result(0), ShapeType::CheckMark);
    // The first point of a stroke draws nothing and each later one adds a segment back to the
    // point before it, so n points give n - 1 segments.
    EXPECT_EQ(Ink(0).size(), tick.size() - 1);
    ExpectInk(0, surface->checkMarkColor);
    EXPECT_FALSE(Shown(0));
    // activeInHierarchy also looks at the parents, so this would fail if the ink were a child of
    // the box that was just switched off.
    EXPECT_TRUE(Ink(0).front()->activeInHierarchy());
    EXPECT_EQ(Result(1), ShapeType::None);
    EXPECT_TRUE(surface->currentStroke.empty());
    EXPECT_FALSE(surface->evaluationStarted);
}

// Invalid is not a final verdict after one stroke: the box has to stay open, or the second stroke
// of a cross could never be drawn.
TEST_F(SimpleShapeRecognizerUITest, ACrosssFirstStrokeLeavesTheBoxOpenAndBlack) {
    Draw(1, fall);
    EXPECT_EQ(Result(1), ShapeType::Invalid);
    EXPECT_TRUE(Shown(1));
    ExpectInk(1, surface->defaultColor);

    Draw(1, rise);
    EXPECT_EQ(Result(1), ShapeType::Cross);
    // Each of the two strokes has one segment fewer than its points, hence the 2 taken off the
    // sum. The strokes are not joined by a segment.
    EXPECT_EQ(Ink(1).size(), fall.size() + rise.size() - 2);
    ExpectInk(1, surface->crossColor);
    EXPECT_FALSE(Shown(1));
}

// The box is judged by all its strokes together. A tick drawn third does not count as a tick by
// itself, although it is still recorded and inked with the others.
TEST_F(SimpleShapeRecognizerUITest, AThirdStrokeKeepsTheBoxInvalidWhateverItIs) {
    Draw(2, fall);
    Draw(2, flat);
    EXPECT_EQ(Result(2), ShapeType::Invalid);
    Draw(2, tick);
    EXPECT_EQ(Result(2), ShapeType::Invalid);
    EXPECT_EQ(surface->strokes[boxes[2]].size(), 3u);
    ExpectInk(2, surface->unreadColor);
}

TEST_F(SimpleShapeRecognizerUITest, AMarkThatCanNoLongerBeReadSaysSoUntilUndone) {
    engine::GameObject& hint = MakeRect("Hint").gameObject();
    // Hidden by hand first, so that finding it active later can only come from the surface.
    hint.SetActive(false);
    surface->unreadHint = &hint;

    // One stroke may still become a cross.
    Draw(0, fall);
    ExpectInk(0, surface->defaultColor);
    EXPECT_FALSE(hint.activeSelf());

    // Two that are neither never will: warning ink, a shake, and the hint.
    Draw(0, flat);
    EXPECT_EQ(Result(0), ShapeType::Invalid);
    ExpectInk(0, surface->unreadColor);
    EXPECT_TRUE(hint.activeSelf());
    // The first segment starts at the first stroke's first point, and comes back to it.
    const auto& ink = *Ink(0).front()->GetComponent<engine::RectTransform>();
    // Recorded points and the ink's anchored positions share the drawing area's units, which is
    // why they can be compared directly.
    const Vec2 start = surface->strokes[boxes[0]].front().front();
    RunFrames(1);
    // One frame into the shake the segment is more than a unit away from its place; 30 frames
    // later it must be back, so the shake may not leave an offset behind.
    EXPECT_GT(glm::distance(ink.anchoredPosition(), start), 1.0f);
    RunFrames(30);
    EXPECT_LT(glm::distance(ink.anchoredPosition(), start), 1e-3f);

    // The hint stays while any box is unread; undo clears them one by one.
    Draw(1, fall);
    Draw(1, flat);
    // Box 1 was marked last and is cleared first. Box 0 is still unread, so hiding the hint on
    // every undo would be wrong; it goes only with the second undo.
    surface->ClearLastDrawnTarget();
    EXPECT_EQ(Result(1), ShapeType::None);
    EXPECT_TRUE(hint.activeSelf());
    surface->ClearLastDrawnTarget();
    EXPECT_FALSE(hint.activeSelf());

    Draw(2, fall);
    Draw(2, flat);
    // Clearing everything takes a different route from undo and has to hide the hint as well.
    surface->ClearAllDrawings();
    EXPECT_FALSE(hint.activeSelf());
}

// The limit is strict and measured from the last recorded point. A move of exactly 5 is dropped,
// and 5.01 is then recorded because it is compared with the start at 0, not with the dropped point
// at 5.
TEST_F(SimpleShapeRecognizerUITest, OnlyMovesOfMoreThanMinDistanceAreRecorded) {
    finger.Press(OnBox(0, {0, 0})).Wait().MoveTo(OnBox(0, {5, 0})).Wait();
    RunFrames(3);
    EXPECT_EQ(surface->currentStroke.size(), 1u);
    EXPECT_TRUE(Ink(0).empty());

    finger.MoveTo(OnBox(0, {5.01f, 0})).Wait();
    RunFrames(2);
    EXPECT_EQ(surface->currentStroke.size(), 2u);
    EXPECT_EQ(Ink(0).size(), 1u);
}

// The drawn points lie 3, 5 and 4 units from the first, none of them more than 5. The last step
// alone, from (5, 0) to (0, 4), is about 6.4 long, so measuring between neighbouring finger
// positions would wrongly record it.
TEST_F(SimpleShapeRecognizerUITest, ATapOrAStrokeThatNeverLeftMinDistanceChangesNothing) {
    engine::LogCapture log;
    finger.Tap(OnBox(0, {0, 0}));
    RunFrames(3);
    Draw(0, {{0, 0}, {3, 0}, {5, 0}, {0, 4}});
    EXPECT_EQ(Result(0), ShapeType::None);
    EXPECT_TRUE(surface->strokes[boxes[0]].empty());
    EXPECT_TRUE(Ink(0).empty());
    // A discarded stroke must not put its box on the undo stack, or this undo would be spent on a
    // box without any marks.
    surface->ClearLastDrawnTarget();
    EXPECT_TRUE(log.Contains("Undo stack empty", LogLevel::Info));
}

TEST_F(SimpleShapeRecognizerUITest, OffTheBoxRecordingPausesAndReleasingOutsideStillJudges) {
    // Down the tick's left arm, off the box and along below it, back onto the right arm, and up
    // past the box's top before lifting.
    const std::vector<Vec2> path{OnBox(0, {-40, 10}), OnBox(0, {-25, -5}), OnBox(0, {-10, -20}),
                                 OnBox(0, {0, -30}),  OnBox(0, {0, -150}), OnBox(0, {60, -150}),
                                 OnBox(0, {20, 0}),   OnBox(0, {40, 30}),  OnBox(0, {40, 160})};
    // Of the nine points, (0, -150), (60, -150) and (40, 160) lie off the box and are skipped. The
    // other six form a single stroke with five segments.
    DrawScreenPath(path);
    EXPECT_EQ(Result(0), ShapeType::CheckMark);
    ASSERT_EQ(surface->strokes[boxes[0]].size(), 1u);
    EXPECT_EQ(surface->strokes[boxes[0]][0].size(), 6u);
    // The way back on is one straight segment from the last point recorded before leaving.
    ASSERT_EQ(Ink(0).size(), 5u);
    // Segment 3 joins the fourth and fifth recorded points, (0, -30) and (20, 0). Corners 0 and 1
    // span its starting edge and corners 2 and 3 its far edge, so their midpoints are the ends of
    // the line.
    const auto corners = Ink(0)[3]->GetComponent<engine::RectTransform>()->ScreenCorners();
    const Vec2 from = (corners[0] + corners[1]) * 0.5f;
    const Vec2 to = (corners[2] + corners[3]) * 0.5f;
    EXPECT_NEAR(glm::distance(from, OnBox(0, {0, -30})), 0.0f, 0.01f);
    EXPECT_NEAR(glm::distance(to, OnBox(0, {20, 0})), 0.0f, 0.01f);
}

// Leaving the box ends the loop for the rest of that stroke: coming back on resumes the ink but
// not the sound. A new press is needed to start it again.
TEST_F(SimpleShapeRecognizerUITest, ThePenSoundLoopsWhileOnABoxAndStopsForGoodOffEveryBox) {
    finger.Press(OnBox(0, {-40, 0}));
    RunFrames(1);
    EXPECT_TRUE(effects().isPlaying());
    EXPECT_EQ(effects().clip, audio->checkingSound);
    EXPECT_TRUE(effects().loop);

    // The finger goes above the box and then back onto it, and the loop is read after each of the
    // two moves.
    finger.MoveTo(OnBox(0, {0, 150})).Wait().MoveTo(OnBox(0, {40, 0})).Wait();
    RunFrames(1);
    EXPECT_FALSE(effects().loop);
    RunFrames(1);
    EXPECT_FALSE(effects().loop);

    // A tap on a box starts the pen too; lifting the finger ends it.
    finger.Release().Wait().Tap(OnBox(1, {0, 0}));
    RunFrames(2);
    EXPECT_TRUE(effects().loop);
    RunFrames(1);
    EXPECT_FALSE(effects().loop);
}

// Walking and pen sounds share one audio source. A tap far above the boxes still ends a stroke,
// and that must not switch off a loop whose clip is not the pen's.
TEST_F(SimpleShapeRecognizerUITest, EndingThePenLeavesOtherLoopedSoundsAlone) {
    audio->PlayWalkingSound();
    finger.Tap(OnBox(0, {0, 400}));
    RunFrames(3);
    EXPECT_EQ(effects().clip, audio->walkingSound);
    EXPECT_TRUE(effects().loop);
}

// With canCheck off, a stroke that would otherwise be a tick leaves no result, no ink and no
// sound.
TEST_F(SimpleShapeRecognizerUITest, InputIsIgnoredWhileMarkingIsNotAllowedAndOffEveryBox) {
    questions->canCheck = false;
    Draw(0, tick);
    EXPECT_EQ(Result(0), ShapeType::None);
    EXPECT_TRUE(Ink(0).empty());
    EXPECT_FALSE(effects().isPlaying());

    // Begun beside the box, the stroke belongs to no box even as it crosses one.
    questions->canCheck = true;
    // The box is chosen where the finger goes down. This path starts at x = -150, beside the box,
    // so its later points on the box count for nothing.
    DrawScreenPath(
        {OnBox(0, {-150, 0}), OnBox(0, {-50, 0}), OnBox(0, {0, -30}), OnBox(0, {40, 40})});
    EXPECT_EQ(Result(0), ShapeType::None);
    EXPECT_TRUE(Ink(0).empty());
}

// Box 0 is marked, then Box 1, then Box 0 again. The second stroke on Box 0 does not move it up
// the stack, so Box 1 is undone first.
TEST_F(SimpleShapeRecognizerUITest, UndoClearsWholeBoxesInTheOrderTheyWereFirstMarked) {
    engine::LogCapture log;
    Draw(0, fall);
    Draw(1, tick);
    Draw(0, flat);
    ASSERT_EQ(Result(0), ShapeType::Invalid);

    surface->ClearLastDrawnTarget();
    EXPECT_EQ(Result(1), ShapeType::None);
    EXPECT_TRUE(Shown(1));
    EXPECT_TRUE(log.Contains(" Cleared drawing for Box1", LogLevel::Info));
    EXPECT_EQ(Result(0), ShapeType::Invalid);
    // The result resets at once, but the ink is given a frame to disappear before it is counted.
    RunFrames(1);
    EXPECT_TRUE(Ink(1).empty());

    // One undo takes both of Box 0's strokes, not just the latest.
    surface->ClearLastDrawnTarget();
    EXPECT_EQ(Result(0), ShapeType::None);
    EXPECT_TRUE(surface->strokes[boxes[0]].empty());
    surface->ClearLastDrawnTarget();
    EXPECT_TRUE(log.Contains("Undo stack empty", LogLevel::Info));
}

// Null and an image that is not a target are treated alike: each clear call logs the same warning,
// which makes two in all, and neither crashes.
TEST_F(SimpleShapeRecognizerUITest, UnknownTargetsReadAsNoneAndCannotBeCleared) {
    engine::LogCapture log;
    auto& stranger = Make<engine::Image>("Stranger");
    EXPECT_EQ(surface->GetShapeResult(&stranger), ShapeType::None);
    surface->ClearDrawingForTarget(&stranger);
    surface->ClearDrawingForTarget(nullptr);
    const auto warnings = std::ranges::count_if(log.lines(), [](const auto& line) {
        return line.level == LogLevel::Warning &&
               line.text == "ClearDrawingForTarget: Target not found or is null";
    });
    EXPECT_EQ(warnings, 2);
}

// All three boxes need a readable mark. Box 1 takes two strokes, so the evaluation cannot start
// until Box 2 gets its tick.
TEST_F(SimpleShapeRecognizerUITest, TheLastMarkStartsTheEvaluationOnceUntilEverythingIsCleared) {
    Draw(0, tick);
    Draw(1, fall);
    Draw(1, rise);
    EXPECT_FALSE(surface->evaluationStarted);
    Draw(2, tick);
    EXPECT_TRUE(surface->evaluationStarted);

    // Undoing a mark opens its box again but does not take the evaluation back.
    surface->ClearLastDrawnTarget();
    EXPECT_TRUE(Shown(2));
    // AreAllTargetsAnswered follows the current marks, whereas evaluationStarted stays set through
    // an undo and is reset by ClearAllDrawings.
    EXPECT_FALSE(surface->AreAllTargetsAnswered());
    EXPECT_TRUE(surface->evaluationStarted);

    surface->ClearAllDrawings();
    RunFrames(1);
    EXPECT_FALSE(surface->evaluationStarted);
    EXPECT_TRUE(surface->drawnStack.empty());
    for (int box = 0; box < 3; ++box) {
        EXPECT_EQ(Result(box), ShapeType::None);
        EXPECT_TRUE(Shown(box));
        EXPECT_TRUE(Ink(box).empty());
        EXPECT_TRUE(surface->strokes[boxes[static_cast<size_t>(box)]].empty());
    }
    // Counting the area's children also catches segments that were left behind without belonging
    // to any box's ink list.
    EXPECT_EQ(area->transform().childCount(), 0);
}

// With an empty target list there is nothing unanswered, so the check is true. That alone must not
// start the evaluation, and the stroke finds no box to belong to.
TEST_F(SimpleShapeRecognizerUITest, NoTargetsAtAllCountsAsAnsweredAndTakesNoStrokes) {
    surface->targets.clear();
    EXPECT_TRUE(surface->AreAllTargetsAnswered());
    Draw(0, tick);
    EXPECT_EQ(area->transform().childCount(), 0);
    EXPECT_FALSE(surface->evaluationStarted);
}

TEST_F(SimpleShapeRecognizerUITest, MissingServicesAreNamedAndMarkingWaitsForTheQuestions) {
    engine::LogCapture log;
    // The fixture's own surface is switched off so that it cannot mark the boxes in place of the
    // new one.
    surface->SetEnabled(false);
    game::ServiceLocator::Unregister<game::QueueQuestionManager>();
    auto& lonely = scene.CreateObject("Lonely").AddComponent<game::SimpleShapeRecognizerUI>();
    lonely.drawArea = area;
    lonely.lineSegmentPrefab = &ink;
    lonely.targets = surface->targets;
    // Targets are assigned after the component is created, so their data has to be set up by hand
    // before a stroke is drawn.
    lonely.InitializeTargetData();
    Draw(0, tick);
    for (const char* service : {"QueueQuestionManager", "QueueStudentManager", "GameUiManager"}) {
        EXPECT_TRUE(log.Contains(
            std::string("Cant get the ") + service + ", please register it first", LogLevel::Info));
    }
    EXPECT_EQ(lonely.GetShapeResult(boxes[0]), ShapeType::None);
    // Without the question manager there is no canCheck to permit marking, so the stroke must
    // leave no ink rather than be accepted by default.
    EXPECT_EQ(area->transform().childCount(), 0);
}

// The same surface with its drawing area scaled by 1.6, so that mixing up screen pixels and area
// units shows up as a wrong length or place.
class ScaledDrawingAreaTest : public test::MarkingSurfaceTest {
protected:
    ScaledDrawingAreaTest() : MarkingSurfaceTest(1.6f) { RunFrames(1); }
};

TEST_F(ScaledDrawingAreaTest, InkLiesUnderTheFingerAndPointsAreInTheAreasUnits) {
    Draw(0, tick);
    ASSERT_EQ(Result(0), ShapeType::CheckMark);
    const Stroke& recorded = surface->strokes[boxes[0]][0];
    // Recorded lengths match the tick's own, without the factor of 1.6: the pointer's screen
    // position is converted before it is stored.
    EXPECT_NEAR(glm::distance(recorded[1], recorded[0]), glm::distance(tick[1], tick[0]), 0.01f);
    for (size_t i = 0; i < Ink(0).size(); ++i) {
        const auto* rect = Ink(0)[i]->GetComponent<engine::RectTransform>();
        const auto corners = rect->ScreenCorners();
        // Segment i must run from tick point i to point i + 1 on the screen, checked at the middle
        // of each end.
        EXPECT_NEAR(glm::distance((corners[0] + corners[1]) * 0.5f, OnBox(0, tick[i])), 0.0f,
                    0.01f);
        EXPECT_NEAR(glm::distance((corners[2] + corners[3]) * 0.5f, OnBox(0, tick[i + 1])), 0.0f,
                    0.01f);
        // The line's thickness is given in area units and so grows with the scale: a width of 10
        // would cover 16 pixels.
        EXPECT_NEAR(glm::distance(corners[0], corners[1]), surface->lineWidth * 1.6f, 0.01f);
    }
}

// Here the surface is built from content alone. Services are cleared before and after, as the
// locator is shared by all tests in the process. templates is declared ahead of loader because
// loader is constructed with it.
class MarkingContentTest : public test::SceneTest {
protected:
    MarkingContentTest() { game::ServiceLocator::Clear(); }
    ~MarkingContentTest() override { game::ServiceLocator::Clear(); }

    game::TemplateLibrary templates;
    game::ContentLoader loader{game::ComponentTypes::Standard(), {}, templates};
};

// Marking is listed before the Canvas that its drawArea path leads into, so the reference can only
// resolve once the later objects exist.
TEST_F(MarkingContentTest, TheSurfaceIsWiredFromContentAndTheUndoControlReachesIt) {
    scene.Load([&](engine::Scene& s) {
        loader.LoadText(s, "worksheet.json", R"({
          "templates": {"InkSegment": {"rect": {}, "components": [
            {"type": "Image", "raycastTarget": false}]}},
          "objects": [
            {"name": "Marking", "components": [
              {"type": "SimpleShapeRecognizerUI", "drawArea": "Canvas/Sheet/DrawArea",
               "lineSegmentPrefab": "InkSegment", "lineWidth": 12, "crossColor": "#CC2222"}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
              {"name": "Sheet", "rect": {"size": [1000, 600]}, "children": [
                {"name": "DrawArea", "scale": [1.6, 1.6, 1],
                 "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}}]},
              {"name": "Undo", "rect": {"size": [120, 120]}, "components": [
                {"type": "Image"},
                {"type": "Button",
                 "onClick": ["SimpleShapeRecognizerUI.ClearLastDrawnTarget"]}]}]}]})");
    });
    auto* surface = scene.Find("Marking")->GetComponent<game::SimpleShapeRecognizerUI>();
    EXPECT_EQ(surface->drawArea.Get(),
              scene.Find("DrawArea")->GetComponent<engine::RectTransform>());
    ASSERT_NE(surface->lineSegmentPrefab, nullptr);
    EXPECT_EQ(surface->lineSegmentPrefab->name, "InkSegment");
    EXPECT_EQ(surface->lineWidth, 12.0f);
    // The content does not set minDistance, so it keeps its default, while lineWidth above is
    // overridden.
    EXPECT_EQ(surface->minDistance, 5.0f);
    // CC is 204, and 204 / 255 = 0.8.
    EXPECT_NEAR(surface->crossColor.r, 0.8f, 0.01f);

    engine::LogCapture log;
    // Nothing has been drawn, so the message about the empty stack is the proof that the button's
    // named method reached the surface.
    scene.Find("Undo")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(log.Contains("Undo stack empty", LogLevel::Info));
}

}  // namespace
