// The school in the real window once loading is over: where to go, and the door that glows.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Random.h"
#include "game/flow/ServiceLocator.h"
#include "game/scene/SchoolScene.h"
#include "support/SceneTest.h"
#include "support/TempDir.h"
#include "support/WindowShot.h"

namespace {

class SchoolRenderTest : public test::SceneTest {
protected:
    SchoolRenderTest() { game::ServiceLocator::Clear(); }
    ~SchoolRenderTest() override { game::ServiceLocator::Clear(); }

    test::TempDir dir;
};

// The banner's dark brown pill and the cream letters on it.
bool IsBanner(const engine::Vec3& c) { return c.r > 0.3f && c.r < 0.48f && c.b < 0.3f && c.g < c.r; }
// The glow's warm sparks: bright, with much more red and green than blue.
bool IsSpark(const engine::Vec3& c) { return c.r > 0.85f && c.g > 0.7f && c.b < 0.5f; }

TEST_F(SchoolRenderTest, DayZeroLightsTheDoorBehindTheMenuSpotWithNoBannerOverThePick) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // A day whose classroom lesson falls to Classroom 1, the door behind the menu spot.
    engine::Random::Seed(7);
    scene.Load(&game::SchoolScene::Build);
    const test::Picture shot = test::Shoot(scene, 330, dir.path());
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);

    // "Go to Classroom 1" waits for play: its pill is not across the top middle of the pick.
    EXPECT_LT(shot.Count(380, 100, 900, 160, IsBanner), 1000);
    // The lit entry point sparkles at the foot of the door in view; the walls beside it do not.
    EXPECT_GT(shot.Count(460, 380, 620, 480, IsSpark), 40);
    EXPECT_EQ(shot.Count(700, 300, 900, 460, IsSpark), 0);
}

}  // namespace
