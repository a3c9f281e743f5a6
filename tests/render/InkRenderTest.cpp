// Marks drawn by a scripted finger on a worksheet in the real window: a tick turns its ink
// green, a cross red, and a mark that is neither stays black, where the strokes were drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/art/Palette.h"
#include "support/MarkingSurfaceTest.h"
#include "support/WindowShot.h"
#include "support/TempDir.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using game::Stroke;

// The colour at a screen point (origin bottom-left).
Vec3 At(const test::Picture& picture, Vec2 point) {
    return picture.At(static_cast<int>(point.x), picture.height - 1 - static_cast<int>(point.y));
}

class InkRenderTest : public test::MarkingSurfaceTest {
protected:
    InkRenderTest() : MarkingSurfaceTest(1.6f) {
        // White paper under the boxes; the boxes a pale blue.
        sheet->gameObject().AddComponent<engine::Image>().color = {1.0f, 1.0f, 1.0f, 1.0f};
        for (engine::Image* box : boxes) box->color = {0.85f, 0.9f, 1.0f, 1.0f};
    }

    test::Picture Shoot(int frames) {
        return test::Shoot(scene, loop, (dir.path() / "ink.png").string(), frames, 1920, 1080);
    }

    // The screen points halfway along each segment of the stroke on box `box`.
    std::vector<Vec2> Along(int box, const Stroke& stroke) const {
        std::vector<Vec2> points;
        for (size_t i = 1; i < stroke.size(); ++i) {
            points.push_back(OnBox(box, (stroke[i - 1] + stroke[i]) * 0.5f));
        }
        return points;
    }

    test::TempDir dir;
};

TEST_F(InkRenderTest, TicksAreGreenCrossesRedAndOtherMarksBlackWhereTheyWereDrawn) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::vector<Stroke> strokes{test::marks::tick, test::marks::fall, test::marks::rise,
                                test::marks::flat};
    const std::vector<int> onBox{0, 1, 1, 2};
    int frames = 0;
    for (size_t i = 0; i < strokes.size(); ++i) {
        std::vector<Vec2> path;
        for (const Vec2& point : strokes[i]) path.push_back(OnBox(onBox[i], point));
        finger.DragPath(path);
        frames += static_cast<int>(path.size()) + 1;
    }
    const test::Picture picture = Shoot(frames + 5);
    ASSERT_EQ(picture.width, 1920);

    const auto expectInk = [&](int box, const Stroke& stroke, Vec3 ink) {
        for (const Vec2& point : Along(box, stroke)) {
            const Vec3 seen = At(picture, point);
            EXPECT_LT(glm::distance(seen, ink), 0.15f)
                << "box " << box << " at " << point.x << "," << point.y << ": " << seen.r << " "
                << seen.g << " " << seen.b;
        }
    };
    const Vec3 tick{game::Palette::right}, cross{game::Palette::wrong};
    expectInk(0, test::marks::tick, tick);
    expectInk(1, test::marks::fall, cross);
    expectInk(1, test::marks::rise, cross);
    expectInk(2, test::marks::flat, {0.0f, 0.0f, 0.0f});
    // Beside the ink: the paper where box 0 was (hidden once ticked), and box 2, still open.
    EXPECT_GT(At(picture, OnBox(0, {-40, -40})).b, 0.9f);
    EXPECT_LT(glm::distance(At(picture, OnBox(2, {0, 40})), Vec3{0.85f, 0.9f, 1.0f}), 0.08f);
}

}  // namespace
