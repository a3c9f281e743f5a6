// The hallway in a real window: the habit panel over the first-person view, the aim on the
// special student with the hold ring half full, and the closing view with the result.
// With QUILLMOOR_SHOTS set to a folder, the pictures are kept there to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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

class HallwayRenderTest : public test::HallwaySchoolTest {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        HallwaySchoolTest::SetUp();
        EnterAndStart();
    }

    test::Picture Take(const std::string& name) {
        const std::string file = (dir.path() / (name + ".png")).string();
        engine::SdlRuntime::Options options;
        options.width = Width;
        options.height = Height;
        options.frames = 2;
        options.screenshot = file;
        options.fixedStep = 1.0f / 60.0f;
        test::Picture shot = test::Shoot(scene, loop, options);
        if (const char* keep = std::getenv("QUILLMOOR_SHOTS")) {
            std::filesystem::copy_file(file, std::filesystem::path(keep) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return shot;
    }

    test::TempDir dir;
};

TEST_F(HallwayRenderTest, TheHabitPanelShowsItsBadgesOverTheFirstPersonView) {
    game::HallwayStudent& student = *Students().at(1);
    LookFrom(TeacherSpot + engine::Vec3(0, EyeHeight, 1.6f),
             engine::Vec3(0.28f, -0.22f, 1.0f));
    TakeUp(student);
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

TEST_F(HallwayRenderTest, TheClosingViewShowsTheResultPanel) {
    hall().studentCheck = 1;
    for (game::HallwayStudent* student : Students()) scene.Destroy(student->gameObject());
    TakeUp(Special());
    special().Spray();
    RunSeconds(2.8f);
    // Where the closing shot leaves the camera: two ahead of the teacher, facing him.
    const engine::Vec3 head = TeacherSpot + engine::Vec3(0, 1.5f, 0);
    LookFrom(head + engine::Vec3(0, 0.2f, 2.0f), engine::Vec3(0, -0.05f, -1.0f));
    ui().levelEndPanel->SetActive(true);
    const test::Picture shot = Take("hallway-closing");
    EXPECT_TRUE(Cream(At(shot, 960, 800)));
}

}  // namespace
