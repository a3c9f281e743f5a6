// The three worksheets of the school in a real window, each handed over by a student and
// marked by a scripted finger with a tick and a cross, then stamped: the ink shows green and
// red where it was drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/art/Palette.h"
#include "support/TempDir.h"
#include "support/WindowShot.h"
#include "support/WorksheetSchoolTest.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using ShapeType = game::ShapeType;

constexpr int Width = 1920;
constexpr int Height = 1080;
constexpr const char* SheetNames[] = {"Statements", "Drawing", "SideImages"};

// The colour at a screen point (origin bottom-left).
Vec3 At(const test::Picture& picture, const Vec2& point) {
    return picture.At(static_cast<int>(point.x), picture.height - 1 - static_cast<int>(point.y));
}

class WorksheetRenderTest : public test::WorksheetSchoolTest,
                            public ::testing::WithParamInterface<int> {
protected:
    // A first run played into Classroom 1 for the category's activity, its first student's
    // sheet handed over.
    void HandOverSheet(int category) {
        const auto activity = static_cast<game::GameManager::ActivityType>(
            static_cast<int>(game::GameManager::ActivityType::WorksheetA) + category);
        ASSERT_TRUE(ArriveFor(activity, 0));
        ASSERT_TRUE(Tap("HUD/Tutorial/CloseButton"));
        ASSERT_TRUE(Tap("HUD/LevelStart/StartButton"));
        ASSERT_TRUE(RunUntilShown(ui->worksheetPanel, 3.0f));
    }

    // The window runs the scripted strokes, then `after` more frames.
    test::Picture DrawAndShoot(const std::vector<ShapeType>& marks, int after,
                               const std::string& name) {
        int frames = 0;
        for (size_t i = 0; i < marks.size(); ++i) {
            for (const auto& stroke : Strokes(marks[i])) {
                player.Stroke(OnBox(i, stroke));
                frames += static_cast<int>(stroke.size()) + 1;
            }
        }
        const std::string file = (dir.path() / (name + ".png")).string();
        return test::Shoot(scene, loop, file, frames + after, Width, Height);
    }

    static std::vector<game::Stroke> Strokes(ShapeType mark) {
        if (mark == ShapeType::CheckMark) return {test::marks::tick};
        return {test::marks::fall, test::marks::rise};
    }

    // Halfway along the stroke's `segment`th segment on box `box`, on screen.
    Vec2 Along(size_t box, const game::Stroke& stroke, size_t segment) const {
        return OnBox(box, {(stroke[segment] + stroke[segment + 1]) * 0.5f})[0];
    }

    test::TempDir dir;
};

TEST_P(WorksheetRenderTest, MarkedSheetShowsGreenTicksRedCrossesAndTheStamp) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const int category = GetParam();
    HandOverSheet(category);
    if (HasFatalFailure()) return;
    const size_t boxes = marking->targets.size();
    // A tick, a cross and a tick: the sheet is graded and stamped half a second later.
    std::vector<ShapeType> marks{ShapeType::CheckMark, ShapeType::Cross, ShapeType::CheckMark};
    marks.resize(boxes);
    const test::Picture picture =
        DrawAndShoot(marks, 30, std::string("Worksheet") + SheetNames[category]);
    ASSERT_EQ(picture.width, Width);
    EXPECT_TRUE(marking->evaluationStarted);
    EXPECT_TRUE(questions->gradesImageComponent->activeSelf());

    for (size_t i = 0; i < boxes; ++i) {
        const bool tick = marks[i] == ShapeType::CheckMark;
        const Vec3 ink{tick ? game::Palette::right : game::Palette::wrong};
        for (const auto& stroke : Strokes(marks[i])) {
            for (size_t segment = 0; segment + 1 < stroke.size(); ++segment) {
                const Vec2 point = Along(i, stroke, segment);
                const Vec3 seen = At(picture, point);
                EXPECT_LT(glm::distance(seen, ink), 0.15f)
                    << "box " << i << " at " << point.x << "," << point.y << ": " << seen.r << " "
                    << seen.g << " " << seen.b;
            }
        }
    }
}

// The statement sheet marked as it deserves but for its first box: that box is ringed in red
// while the stamp shows (worksheet-ringed.png beside the test program, for a look).
TEST_F(WorksheetRenderTest, AWronglyMarkedBoxIsRingedWhileTheStampShows) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    HandOverSheet(0);
    if (HasFatalFailure()) return;
    std::vector<ShapeType> marks;
    for (size_t i = 0; i < marking->targets.size(); ++i) {
        const bool right = questions->AnswerIsRight(i).value_or(true);
        marks.push_back(right == (i == 0) ? ShapeType::Cross : ShapeType::CheckMark);
    }
    int frames = 0;
    for (size_t i = 0; i < marks.size(); ++i) {
        for (const auto& stroke : Strokes(marks[i])) {
            player.Stroke(OnBox(i, stroke));
            frames += static_cast<int>(stroke.size()) + 1;
        }
    }
    const test::Picture picture = test::Shoot(scene, loop, "worksheet-ringed.png", frames + 30,
                                              Width, Height);
    ASSERT_EQ(marking->wrongRings.size(), 1u);
    // The ring's red on the box's edge, left of its middle, and on none of the other boxes.
    const auto redOnEdge = [&](size_t box) {
        const engine::Rect seen = marking->targets[box]->rectTransform()->ScreenRect();
        int red = 0;
        for (float dx = -8.0f; dx <= 8.0f; dx += 1.0f) {
            const Vec3 c = At(picture, {seen.min.x + seen.size.x * 0.03f + dx, seen.center().y});
            red += c.r > 0.75f && c.g < 0.45f && c.b < 0.45f;
        }
        return red;
    };
    EXPECT_GT(redOnEdge(0), 2);
    EXPECT_EQ(redOnEdge(1), 0);
}

// Two strokes on the first box that make neither a tick nor a cross: the ink turns the warning
// orange and the hint points at Undo (worksheet-unread.png beside the test program).
TEST_F(WorksheetRenderTest, AnUnreadMarkTurnsOrangeAndItsHintPointsAtUndo) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    HandOverSheet(0);
    if (HasFatalFailure()) return;
    player.Stroke(OnBox(0, test::marks::fall));
    player.Stroke(OnBox(0, test::marks::flat));
    const int frames =
        static_cast<int>(test::marks::fall.size() + test::marks::flat.size()) + 2 + 30;
    const test::Picture picture = test::Shoot(scene, loop, "worksheet-unread.png", frames,
                                              Width, Height);
    EXPECT_EQ(marking->GetShapeResult(marking->targets[0].Get()), ShapeType::Invalid);
    ASSERT_TRUE(marking->unreadHint && marking->unreadHint->activeSelf());
    const Vec3 seen = At(picture, Along(0, test::marks::flat, 0));
    const engine::Color warning = marking->unreadColor;
    EXPECT_LT(glm::distance(seen, Vec3{warning.r, warning.g, warning.b}), 0.15f);
}

INSTANTIATE_TEST_SUITE_P(Categories, WorksheetRenderTest, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return SheetNames[info.param]; });

}  // namespace
