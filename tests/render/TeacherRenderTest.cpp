// Opens the real window on the school at the end of the loading screen: the teacher line-up of
// a first run and the main menu of a later one, and checks their pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/platform/FrameLoop.h"
#include "game/flow/ServiceLocator.h"
#include "game/flow/StoredKeys.h"
#include "game/scene/SchoolScene.h"
#include "support/SceneTest.h"
#include "support/WindowShot.h"
#include "support/TempDir.h"

namespace {

using engine::Vec3;

struct Shot : test::Picture {
    // At a fraction of the width from the left and of the height from the top.
    Vec3 At(float fx, float fy) const {
        const int x = static_cast<int>(fx * static_cast<float>(width));
        const int y = static_cast<int>(fy * static_cast<float>(height));
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f};
    }
};

::testing::AssertionResult Near(const Vec3& actual, const Vec3& expected, float tolerance) {
    if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ") is not near ("
           << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

class TeacherRenderTest : public test::SceneTest {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        game::ServiceLocator::Clear();
    }
    void TearDown() override {
        SceneTest::TearDown();
        game::ServiceLocator::Clear();
        engine::Settings::Close();
    }

    // The school just after its five-second loading screen, as the program's screenshot saves it.
    Shot Shoot() {
        engine::Settings::Open(data.str());
        const std::string file = (data.path() / "school.png").string();
        scene.Load(&game::SchoolScene::Build);
        return {test::Shoot(scene, loop, file, 320, 960, 540)};
    }

    test::TempDir data;
};

TEST_F(TeacherRenderTest, TheFirstRunShowsBothTeachersAboveThePickPanel) {
    const Shot shot = Shoot();
    ASSERT_EQ(shot.width, 960);
    // The pick panel's cream under the line-up, below its title.
    EXPECT_TRUE(Near(shot.At(0.5f, 0.88f), {1.0f, 0.95f, 0.88f}, 0.08f));
    // The female teacher's pink blouse and purple skirt on the left, the male teacher's blue
    // shirt and dark trousers on the right.
    const Vec3 blouse = shot.At(0.39f, 0.36f);
    EXPECT_GT(blouse.r, blouse.b + 0.1f) << blouse.r << " " << blouse.b;
    const Vec3 skirt = shot.At(0.39f, 0.46f);
    EXPECT_GT(skirt.b, skirt.g + 0.05f) << skirt.b << " " << skirt.g;
    const Vec3 shirt = shot.At(0.61f, 0.36f);
    EXPECT_GT(shirt.b, shirt.r + 0.1f) << shirt.b << " " << shirt.r;
    const Vec3 trousers = shot.At(0.594f, 0.52f);
    EXPECT_LT(trousers.r + trousers.g + trousers.b, 0.9f);
}

TEST_F(TeacherRenderTest, TheMainMenuShowsTheStoredTeacherBesideItsButtons) {
    engine::Settings::Open(data.str());
    engine::Settings::SetInt(game::StoredKeys::CHARACTER_INDEX_KEY, 1);
    engine::Settings::Save();
    engine::Settings::Close();
    const Shot shot = Shoot();
    ASSERT_EQ(shot.width, 960);
    // The play button's green in the middle.
    EXPECT_TRUE(Near(shot.At(0.45f, 0.527f), {0.48f, 0.66f, 0.31f}, 0.1f));
    // The male teacher to the right of the buttons: his blue shirt, dimmed by the menu's veil,
    // bluer than red across most of his chest, where the female teacher's blouse is pink.
    int bluer = 0, all = 0;
    for (float fy = 0.33f; fy < 0.40f; fy += 0.01f) {
        for (float fx = 0.705f; fx < 0.735f; fx += 0.005f) {
            const Vec3 c = shot.At(fx, fy);
            bluer += c.b > c.r;
            ++all;
        }
    }
    EXPECT_GT(bluer * 3, all * 2) << bluer << " of " << all;
    // The floor in front of him, not covered by any panel.
    const Vec3 floor = shot.At(0.2f, 0.85f);
    EXPECT_GT(floor.r, floor.b);
}

}  // namespace
