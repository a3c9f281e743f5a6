// The hallway in a real window: the habit panel over the first-person view, the aim on the
// special student with the hold ring half full, and the closing view with the result.
// With QUILLMOOR_SHOTS set to a folder, the pictures are kept there to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "game/avatar/SimpleJoystick.h"
#include "game/flow/StoredKeys.h"
#include "support/HallwaySchoolTest.h"
#include "support/TempDir.h"
#include "support/WindowShot.h"

namespace {

constexpr int Width = 1920;
constexpr int Height = 1080;

// The colour at a point given in canvas units from the bottom-left corner.
engine::Vec3 At(const test::Picture& shot, float x, float y) {
    return shot.At(static_cast<int>(x * shot.width / 1920.0f),
                   shot.height - 1 - static_cast<int>(y * shot.height / 1080.0f));
}

// Pixels in the canvas box whose colour passes `test`, every second unit.
template <typename Test>
int Count(const test::Picture& shot, float x0, float y0, float x1, float y1, Test test) {
    int found = 0;
    for (float y = y0; y < y1; y += 2.0f) {
        for (float x = x0; x < x1; x += 2.0f) found += test(At(shot, x, y));
    }
    return found;
}

bool Green(const engine::Vec3& c) { return c.g > 0.6f && c.r < 0.5f && c.b < 0.5f; }
bool Orange(const engine::Vec3& c) {
    return c.r > 0.85f && c.g > 0.4f && c.g < 0.65f && c.b < 0.35f;
}
bool Cream(const engine::Vec3& c) { return c.r > 0.95f && c.g > 0.9f && c.b > 0.8f; }
bool Tile(const engine::Vec3& c) { return c.r > 0.8f && c.g > 0.7f && c.b > 0.55f && c.r > c.b; }
bool Dark(const engine::Vec3& c) { return c.r < 0.3f && c.g < 0.3f && c.b < 0.3f; }
bool Shirt(const engine::Vec3& c) { return c.r > 0.75f && c.g > 0.75f && c.b > 0.7f; }

class HallwayRenderTest : public test::HallwaySchoolTest {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        HallwaySchoolTest::SetUp();
        EnterAndStart();
    }

    test::Picture Take(const std::string& name) {
        const std::string file = (dir.path() / (name + ".png")).string();
        test::Picture shot = test::Shoot(scene, loop, file, 2, Width, Height);
        if (const char* keep = std::getenv("QUILLMOOR_SHOTS")) {
            std::filesystem::copy_file(file, std::filesystem::path(keep) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return shot;
    }

    test::TempDir dir;
};

// The teacher walks up to the student ahead, looking a little down, until the look takes him
// up: the view is the teacher's own eyes.
TEST_F(HallwayRenderTest, TheHabitPanelShowsItsBadgesOverTheFirstPersonView) {
    look().pitch = 12.0f;
    for (int frame = 0; frame < 120 && !hall().HasActiveStudent(); ++frame) {
        player().joystick->inputVector = {0.0f, 1.0f};
        RunFrames(1);
    }
    player().joystick->inputVector = {0.0f, 0.0f};
    ASSERT_TRUE(hall().HasActiveStudent());
    RunSeconds(0.5f);
    const test::Picture shot = Take("hallway-habits");
    ASSERT_EQ(shot.width, Width);
    // The panel at the right, cream, with its three seals at the rows' left ends.
    EXPECT_TRUE(Cream(At(shot, 1500, 900)));
    int seals = 0;
    for (const float y : {712.0f, 580.0f, 448.0f}) {
        seals += Count(shot, 1210, y - 40, 1290, y + 40, [](const engine::Vec3& c) {
                     return Green(c) || (c.r > 0.75f && c.g < 0.45f && c.b < 0.4f);
                 }) > 100;
    }
    EXPECT_EQ(seals, 3);
    // The first-person view, the teacher's own model hidden: the floor's pale tiles below, the
    // student's dark trousers in the middle of the view under his pale shirt.
    EXPECT_FALSE(player().playerFbx->activeInHierarchy());
    EXPECT_TRUE(Tile(At(shot, 200, 60)));
    EXPECT_GT(Count(shot, 900, 250, 1020, 400, Dark), 200);
    EXPECT_GT(Count(shot, 900, 480, 1020, 600, Shirt), 200);
}

TEST_F(HallwayRenderTest, TheAimOnTheSpecialStudentFillsTheRing) {
    game::SpecialHallStudent& bully = Special();
    TakeUp(bully);
    RunSeconds(1.2f);
    AimAt(bully.gameObject(), 2.6f);
    special().Punish();
    // The camera stays where the test aimed it.
    look().SetEnabled(false);
    RunSeconds(0.98f);
    const test::Picture shot = Take("hallway-aim");
    // The ring's orange on its right half (filled clockwise from the top), not on the left.
    EXPECT_GT(Count(shot, 1000, 480, 1030, 600, Orange), 20);
    EXPECT_LT(Count(shot, 890, 480, 920, 600, Orange), 5);
}

// The special student is the last; sprayed, he walks off and the closing shot flies round to
// the teacher. A player who has rated the game already sees no rating popup over the result.
TEST_F(HallwayRenderTest, TheClosingViewShowsTheResultPanel) {
    engine::Settings::SetInt(game::StoredKeys::FEEDBACK_SHOWN_KEY, 1);
    hall().studentCheck = 1;
    for (game::HallwayStudent* student : Students()) scene.Destroy(student->gameObject());
    TakeUp(Special());
    special().Spray();
    for (int frame = 0; frame < 5 * 60 && !ui().levelEndPanel->activeSelf(); ++frame) {
        RunFrames(1);
    }
    ASSERT_TRUE(ui().levelEndPanel->activeSelf());
    const test::Picture shot = Take("hallway-closing");
    EXPECT_TRUE(Cream(At(shot, 1200, 540))) << "the result card on the right";
    // The teacher faces the camera beside the card: his legs stand on the floor.
    EXPECT_GT(Count(shot, 880, 0, 1040, 130, Dark), 100);
}

}  // namespace
