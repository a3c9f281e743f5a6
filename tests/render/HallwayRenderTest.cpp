// The hallway in a real window: the habit panel over the first-person view, the aim on the
// special student with the hold ring half full, and the closing view with the doors open.
// With QUILLMOOR_SHOTS set to a folder, the pictures are kept there to be looked at.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/sdl/SdlRuntime.h"
#include "support/HallwaySchoolTest.h"
#include "support/TempDir.h"

namespace {

constexpr int Width = 1920;
constexpr int Height = 1080;

struct Shot {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // top row first

    // The colour at a point given in canvas units from the bottom-left corner.
    engine::Vec3 At(float x, float y) const {
        const int px = static_cast<int>(x * width / 1920.0f);
        const int py = height - 1 - static_cast<int>(y * height / 1080.0f);
        const size_t i = (static_cast<size_t>(py) * width + px) * 4;
        return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f};
    }
    // Pixels in the canvas box whose colour passes `test`.
    template <typename Test>
    int Count(float x0, float y0, float x1, float y1, Test test) const {
        int found = 0;
        for (float y = y0; y < y1; y += 2.0f) {
            for (float x = x0; x < x1; x += 2.0f) found += test(At(x, y));
        }
        return found;
    }
};

bool Green(const engine::Vec3& c) { return c.g > 0.6f && c.r < 0.5f && c.b < 0.5f; }
bool Orange(const engine::Vec3& c) { return c.r > 0.85f && c.g > 0.4f && c.g < 0.65f && c.b < 0.35f; }
bool Cream(const engine::Vec3& c) { return c.r > 0.95f && c.g > 0.9f && c.b > 0.8f; }

class HallwayRenderTest : public test::HallwaySchoolTest {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        HallwaySchoolTest::SetUp();
        // Past the loading screen, with the menu out of the way.
        RunFrames(6 * 60);
        for (auto* panel : {&ui().mainMenuPanel, &ui().characterSelectionPanel,
                            &ui().activityPanel}) {
            if (*panel) (*panel)->SetActive(false);
        }
        EnterAndStart();
    }

    Shot Take(const std::string& name) {
        const std::string file = (dir.path() / (name + ".png")).string();
        engine::SdlRuntime::Options options;
        options.width = Width;
        options.height = Height;
        options.frames = 2;
        options.screenshot = file;
        options.fixedStep = 1.0f / 60.0f;
        EXPECT_EQ(engine::SdlRuntime::Run(scene, loop, options), 0);
        if (const char* keep = std::getenv("QUILLMOOR_SHOTS")) {
            std::filesystem::copy_file(file, std::filesystem::path(keep) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        Shot shot;
        int channels = 0;
        stbi_uc* data = stbi_load(file.c_str(), &shot.width, &shot.height, &channels, 4);
        EXPECT_NE(data, nullptr) << file;
        if (data) {
            shot.rgba.assign(data, data + size_t(shot.width) * shot.height * 4);
            stbi_image_free(data);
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
    HabitsAre(hall().goodHabitCount, hall().badHabitCount);
    RunSeconds(0.5f);
    const Shot shot = Take("hallway-habits");
    ASSERT_EQ(shot.width, Width);
    // The panel at the right, cream, with its three seals at the rows' left ends.
    EXPECT_TRUE(Cream(shot.At(1500, 900)));
    int seals = 0;
    for (const float y : {712.0f, 580.0f, 448.0f}) {
        seals += shot.Count(1210, y - 40, 1290, y + 40, [](const engine::Vec3& c) {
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
    RunSeconds(0.98f);
    const Shot shot = Take("hallway-aim");
    // The ring's orange on its right half (filled clockwise from the top), not on the left.
    EXPECT_GT(shot.Count(1000, 480, 1030, 600, Orange), 20);
    EXPECT_LT(shot.Count(890, 480, 920, 600, Orange), 5);
}

TEST_F(HallwayRenderTest, TheClosingViewShowsTheResultAndTheOpenDoors) {
    hall().studentCheck = 1;
    for (game::HallwayStudent* student : Students()) scene.Destroy(student->gameObject());
    TakeUp(Special());
    special().Spray();
    RunSeconds(2.8f);
    // Where the closing shot leaves the camera: two ahead of the teacher, facing him.
    const engine::Vec3 head = TeacherSpot + engine::Vec3(0, 1.5f, 0);
    LookFrom(head + engine::Vec3(0, 0.2f, 2.0f), engine::Vec3(0, -0.05f, -1.0f));
    ui().levelEndPanel->SetActive(true);
    const Shot shot = Take("hallway-closing");
    EXPECT_TRUE(Cream(shot.At(960, 800)));
}

}  // namespace
