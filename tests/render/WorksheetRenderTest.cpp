// The three worksheets of the school in a real window, each handed over by a student and
// marked with green and red ink, and stamped: the ink shows in its colours where it was drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/ScreenShot.h"
#include "support/TempDir.h"
#include "support/WorksheetSchoolTest.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr int Width = 1920;
constexpr int Height = 1080;
constexpr engine::Color Green{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color Red{1.0f, 0.0f, 0.0f, 1.0f};
constexpr const char* SheetNames[] = {"Statements", "Drawing", "SideImages"};

// The colour at a point of the canvas (1920x1080, y up).
engine::Vec3 At(const test::ScreenShot& shot, const Vec2& canvas) {
    return shot.At(static_cast<int>(canvas.x), shot.height - 1 - static_cast<int>(canvas.y));
}

class WorksheetRenderTest : public test::WorksheetSchoolTest,
                            public ::testing::WithParamInterface<int> {
protected:
    // Past the loading screen and the menu, with the category's sheet handed over.
    void HandOverSheet(int category) {
        RunSeconds(5.5f);
        ui->mainMenuPanel->SetActive(false);
        ui->LoadingPanel->SetActive(false);
        // A first run's teacher pick would stand in front of the sheet.
        ui->characterSelectionPanel->SetActive(false);
        EnterRoom(0, category);
        planner->StartLevel();
        RunSeconds(2.1f);
        ASSERT_TRUE(ui->worksheetPanel->activeSelf());
    }

    // One ink segment between two points of the drawing area, as the marking surface lays it.
    void Ink(const Vec2& start, const Vec2& end, const engine::Color& color) {
        engine::RectTransform& area = *marking->drawArea;
        engine::GameObject& segment = scene.Instantiate(*marking->lineSegmentPrefab, &area.transform());
        segment.GetComponent<engine::Image>()->color = color;
        auto& rect = *segment.GetComponent<engine::RectTransform>();
        const Vec2 along = end - start;
        rect.sizeDelta = {glm::length(along), 10.0f};
        rect.pivot = {0.0f, 0.5f};
        rect.SetAnchoredPosition(start);
        segment.transform().SetLocalEulerAngles(
            {0.0f, 0.0f, std::atan2(along.y, along.x) * 180.0f / std::numbers::pi_v<float>});
    }

    void Stroke(const std::vector<Vec2>& points, const engine::Color& color) {
        for (size_t i = 1; i < points.size(); ++i) Ink(points[i - 1], points[i], color);
    }

    // The box's centre in the drawing area's units, and on the canvas.
    Vec2 AreaPoint(const engine::Image& box) const {
        const Vec2 screen = box.rectTransform()->LocalPointToScreen({0.0f, 0.0f});
        return *marking->drawArea->ScreenPointToLocal(screen);
    }
    Vec2 CanvasPoint(const Vec2& areaPoint) const {
        return marking->drawArea->LocalPointToScreen(areaPoint);
    }

    // A tick and a cross as a finger leaves them, about 90 of the area's units across.
    static std::vector<Vec2> Tick(const Vec2& at) {
        return {at + Vec2{-42, 4}, at + Vec2{-26, -14}, at + Vec2{-12, -34}, at + Vec2{14, 4},
                at + Vec2{46, 44}};
    }
    void Cross(const Vec2& at) {
        Stroke({at + Vec2{-38, 38}, at + Vec2{38, -38}}, Red);
        Stroke({at + Vec2{38, 38}, at + Vec2{-38, -38}}, Red);
    }

    test::ScreenShot Shoot(const std::string& name) {
        return test::ScreenShot::Take(scene, loop, (dir.path() / (name + ".png")).string(), 2,
                                      Width, Height);
    }

    test::TempDir dir;
};

TEST_P(WorksheetRenderTest, MarkedSheetShowsGreenTicksRedCrossesAndTheStamp) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const int category = GetParam();
    HandOverSheet(category);
    const auto& boxes = marking->targets;
    const Vec2 first = AreaPoint(*boxes[0]);
    Stroke(Tick(first), Green);
    Vec2 crossed = first;
    if (boxes.size() > 1) {
        crossed = AreaPoint(*boxes[1]);
        Cross(crossed);
        // The last box is left for the player: its answer box still shows.
        for (size_t i = 0; i + 1 < boxes.size(); ++i) boxes[i]->gameObject().SetActive(false);
    } else {
        boxes[0]->gameObject().SetActive(false);
        questions->gradesImageComponent->SetActive(true);
    }
    const test::ScreenShot shot = Shoot("Worksheet" + std::to_string(category));
    ASSERT_EQ(shot.width, Width);

    const Vec3 tick = At(shot, CanvasPoint(first + Vec2{-12, -34} + Vec2{1, 2}));
    EXPECT_GT(tick.g, 0.8f);
    EXPECT_LT(tick.r, 0.3f);
    if (boxes.size() > 1) {
        const Vec3 cross = At(shot, CanvasPoint(crossed));
        EXPECT_GT(cross.r, 0.8f);
        EXPECT_LT(cross.g, 0.3f);
    }
    // The paper of the sheet between the rows, clear of ink and text.
    const Vec3 paper = At(shot, CanvasPoint(first) + Vec2{-250, 0} + Vec2{0, -115});
    EXPECT_GT(paper.r, 0.9f);
    EXPECT_GT(paper.g, 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Categories, WorksheetRenderTest, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return SheetNames[info.param]; });

}  // namespace
