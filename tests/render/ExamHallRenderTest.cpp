// Opens the real window on the exam hall: a cheater under the cross-hair with the hold ring
// filling, and the result after four catches. The frames are kept beside the test program
// (exam-hall-hold.png, exam-hall-result.png) for a look.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/GameUiManager.h"
#include "support/ExamHallTest.h"
#include "support/WindowShot.h"

namespace {

struct Picture : test::Picture {
    // The hold ring's orange.
    static bool IsRingOrange(const engine::Vec3& c) {
        return c.r > 0.85f && c.g > 0.45f && c.g < 0.65f && c.b < 0.35f;
    }
    // Ring pixels on the hold ring's band around the middle, in the quarter right of and
    // above the middle (clockwise from the top) or in the quarter left of and above it.
    int RingPixels(bool rightTop) const {
        int found = 0;
        for (int y = height / 2 - 80; y < height / 2; ++y) {
            for (int x = width / 2 - 80; x < width / 2 + 80; ++x) {
                const float r = std::hypot(float(x - width / 2), float(y - height / 2));
                // A few pixels either side of the top are the ring's soft start.
                const int side = x - width / 2;
                if (r < 55.0f || r > 78.0f || std::abs(side) < 6 || (side > 0) != rightTop) {
                    continue;
                }
                found += IsRingOrange(At(x, y));
            }
        }
        return found;
    }
    static bool IsCream(const engine::Vec3& c) { return c.r > 0.95f && c.g > 0.9f && c.b > 0.8f; }
    // The finished activity's mark, as the result card paints it.
    static bool IsMarkDone(const engine::Vec3& c) {
        return glm::distance(c, engine::Vec3(game::GameUiManager::dayMarkDone)) < 0.06f;
    }
};

class ExamHallRenderTest : public test::ExamHallTest {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        BuildSchool();
    }

    // `frames` more frames in the real window, saved as `name` beside the test program.
    Picture Shoot(const std::string& name, int frames = 3) {
        return {test::Shoot(scene, loop, name, frames, 1920, 1080)};
    }
};

TEST_F(ExamHallRenderTest, ACheaterUnderTheCrossHairFillsTheRingThenThePerfectResult) {
    // The result alone, without the rating popup over it.
    engine::Settings::SetInt(game::StoredKeys::FEEDBACK_SHOWN_KEY, 1);
    Arrive();
    StartExam();
    game::CheatStudent* cheater = Cheater();
    ASSERT_NE(cheater, nullptr);
    RunSeconds(0.4f);
    ASSERT_TRUE(DragUntilUnderCrossHair(AimPoint(*cheater)));
    // Held until the ring is a bit over half full.
    for (int frame = 0; frame < Frames(2.0f) && aim->holdFillImage->fillAmount() < 0.6f; ++frame) {
        RunFrames(1);
    }
    ASSERT_FALSE(cheater->isCaught);

    const Picture hold = Shoot("exam-hall-hold.png");
    ASSERT_EQ(hold.width, 1920);
    // A bit over half the ring is lit: clockwise from the top, so the quarter before the top
    // is still dark.
    EXPECT_GT(hold.RingPixels(true), 300);
    EXPECT_EQ(hold.RingPixels(false), 0);

    for (int frame = 0; frame < Frames(3.0f) && !cheater->isCaught; ++frame) RunFrames(1);
    ASSERT_TRUE(cheater->isCaught);
    for (int catchNumber = 2; catchNumber <= 4; ++catchNumber) {
        game::CheatStudent* next = CatchNextCheater();
        ASSERT_TRUE(next && next->isCaught) << catchNumber;
    }
    for (int frame = 0; frame < Frames(10.0f) && !ui->levelEndPanel->activeSelf(); ++frame) {
        RunFrames(1);
    }
    ASSERT_TRUE(ui->levelEndPanel->activeSelf());
    const Picture result = Shoot("exam-hall-result.png");
    // The result card on the right of the hall, its third mark done; no cross-hair or ring.
    EXPECT_TRUE(Picture::IsCream(result.At(1200, 540)));
    EXPECT_FALSE(Picture::IsCream(result.At(960, 540))) << "the middle is left to the teacher";
    int done = 0;
    for (int y = 250; y < 400; ++y) {
        for (int x = 1300; x < 1740; ++x) done += Picture::IsMarkDone(result.At(x, y));
    }
    EXPECT_GT(done, 1000);
    EXPECT_FALSE(ui->crossHairPanel->activeSelf());
}

TEST_F(ExamHallRenderTest, ACheaterInTheBackRowReadsAt720p) {
    Arrive();
    game::CheatStudent* back = nullptr;
    for (const auto& student : manager->students) {
        if (student->transform().parent()->gameObject().name == "Seat11") back = student.Get();
    }
    ASSERT_NE(back, nullptr);
    // The exam's view: the aim's field of view, the cheater on the back row.
    aim->SetEnabled(true);
    ui->levelStartPanel->SetActive(false);
    back->Highlight();
    RunSeconds(1.0f);
    const test::Picture shot = test::Shoot(scene, loop, "exam-hall-back-row.png", 3, 1280, 720);
    ASSERT_EQ(shot.width, 1280);
    // The cue shows over the cheater's head, in the picture as drawn (y from the top).
    const engine::Vec3 cue =
        camera->WorldToScreenPoint(back->transform().Find("CheatCue")->position());
    const int x = static_cast<int>(cue.x), y = 720 - static_cast<int>(cue.y);
    const int lit = shot.Count(x - 12, y - 12, x + 12, y + 12, [](const engine::Vec3& c) {
        return c.r > 0.85f && c.g > 0.65f && c.b < 0.6f;
    });
    EXPECT_GT(lit, 40);
}

}  // namespace
