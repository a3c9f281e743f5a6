// Marks drawn by a scripted finger on a worksheet in the real window: a tick turns its ink
// green, a cross red, and a mark that is neither stays black, where the strokes were drawn.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/sdl/SdlRuntime.h"
#include "support/MarkingSurfaceTest.h"
#include "support/TempDir.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using game::Stroke;

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // top row first

    // At a screen point (origin bottom-left).
    Vec3 At(Vec2 point) const {
        const int x = static_cast<int>(point.x);
        const int y = height - 1 - static_cast<int>(point.y);
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f};
    }
};

class InkRenderTest : public test::MarkingSurfaceTest {
protected:
    InkRenderTest() : MarkingSurfaceTest(1.6f) {
        // White paper under the boxes; the boxes a pale blue.
        sheet->gameObject().AddComponent<engine::Image>().color = {1.0f, 1.0f, 1.0f, 1.0f};
        for (engine::Image* box : boxes) box->color = {0.85f, 0.9f, 1.0f, 1.0f};
    }

    Picture Shoot(int frames) {
        const std::string file = (dir.path() / "ink.png").string();
        engine::SdlRuntime::Options options;
        options.width = 1920;
        options.height = 1080;
        options.frames = frames;
        options.screenshot = file;
        options.fixedStep = 1.0f / 60.0f;
        EXPECT_EQ(engine::SdlRuntime::Run(scene, loop, options), 0);
        Picture picture;
        int channels = 0;
        stbi_uc* data = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 4);
        EXPECT_NE(data, nullptr) << file;
        if (data) {
            picture.rgba.assign(data, data + size_t(picture.width) * picture.height * 4);
            stbi_image_free(data);
        }
        return picture;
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
    const Picture picture = Shoot(frames + 5);
    ASSERT_EQ(picture.width, 1920);

    const auto expectInk = [&](int box, const Stroke& stroke, Vec3 ink) {
        for (const Vec2& point : Along(box, stroke)) {
            const Vec3 seen = picture.At(point);
            EXPECT_LT(glm::distance(seen, ink), 0.15f)
                << "box " << box << " at " << point.x << "," << point.y << ": " << seen.r << " "
                << seen.g << " " << seen.b;
        }
    };
    expectInk(0, test::marks::tick, {0.0f, 1.0f, 0.0f});
    expectInk(1, test::marks::fall, {1.0f, 0.0f, 0.0f});
    expectInk(1, test::marks::rise, {1.0f, 0.0f, 0.0f});
    expectInk(2, test::marks::flat, {0.0f, 0.0f, 0.0f});
    // Beside the ink: the paper where box 0 was (hidden once ticked), and box 2, still open.
    EXPECT_GT(picture.At(OnBox(0, {-40, -40})).b, 0.9f);
    EXPECT_LT(glm::distance(picture.At(OnBox(2, {0, 40})), Vec3{0.85f, 0.9f, 1.0f}), 0.08f);
}

}  // namespace
