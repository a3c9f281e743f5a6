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

INSTANTIATE_TEST_SUITE_P(Categories, WorksheetRenderTest, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return SheetNames[info.param]; });

}  // namespace
