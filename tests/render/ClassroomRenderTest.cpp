// The classroom lesson in the real window: the board half wiped with the duster and its dust,
// a student standing to answer under the answer check, and the result panel. The shots stay
// beside the tests as classroom-*.png for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/input/ScriptedInput.h"
#include "game/flow/StoredKeys.h"
#include "support/ClassroomSceneTest.h"
#include "support/WindowShot.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr int Width = 1280, Height = 720;

struct Shot : test::Picture {
    // Mean brightness of a block, in screen pixels (origin bottom-left).
    float Brightness(int x0, int y0, int x1, int y1) const {
        float sum = 0.0f;
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            const size_t row = static_cast<size_t>(height - 1 - y) * width;
            for (int x = x0; x < x1; ++x) {
                const uint8_t* p = &rgba[(row + x) * 4];
                sum += (p[0] + p[1] + p[2]) / (3.0f * 255.0f);
                ++count;
            }
        }
        return count ? sum / count : 0.0f;
    }

    // The share of a block's pixels bright enough to be chalk on the dark board.
    float ChalkShare(int x0, int y0, int x1, int y1) const {
        int chalk = 0, count = 0;
        for (int y = y0; y < y1; ++y) {
            const size_t row = static_cast<size_t>(height - 1 - y) * width;
            for (int x = x0; x < x1; ++x) {
                const uint8_t* p = &rgba[(row + x) * 4];
                chalk += (p[0] + p[1] + p[2]) / (3.0f * 255.0f) > 0.25f;
                ++count;
            }
        }
        return count ? static_cast<float>(chalk) / count : 0.0f;
    }
};

class ClassroomRenderTest : public test::ClassroomSceneTest {
protected:
    ClassroomRenderTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::Screen::SetSize(Width, Height);
        // Past the loading screen and the menu, with the rating asked for already.
        RunFrames(5 * 60 + 2);
        ui->mainMenuPanel->SetActive(false);
        engine::Settings::SetInt(game::StoredKeys::FEEDBACK_SHOWN_KEY, 1);
        camera = engine::Camera::main();
    }

    // The teacher carried into room 0, with the fade cleared from the view.
    void ArriveInView() {
        Arrive(0);
        for (int frame = 0; frame < 180 && ui->fadeScreenPanel->activeSelf(); ++frame) {
            RunFrames(1);
        }
    }

    // `frames` more frames in the window; the last one is saved as classroom-<name>.png.
    Shot Take(const std::string& name, int frames) {
        const std::string file = "classroom-" + name + ".png";
        return {test::Shoot(scene, loop, file, frames, Width, Height)};
    }

    Vec2 OnScreen(const Vec3& world) const { return Vec2(camera->WorldToScreenPoint(world)); }
    Vec2 BoardPoint(float u, float v) {
        const engine::Transform& board = Board(0).transform();
        const Vec3 local{u - 0.5f, v - 0.5f, 0.0f};
        return OnScreen(board.position() + board.rotation() * (local * board.lossyScale()));
    }

    engine::Camera* camera = nullptr;
};

TEST_F(ClassroomRenderTest, TheBoardLosesItsChalkWhereTheDusterPassed) {
    ArriveInView();
    ui->tutorialPanel->SetActive(false);
    TurnToBoard(0);
    const Shot before = Take("board-before", 3);

    // Strokes back and forth over the upper half, the finger still down at the end.
    engine::ScriptedInput script;
    script.Press(OnScreen(Board(0).duster->position())).Wait(2);
    constexpr int Rows = 6, Steps = 50;
    for (int row = 0; row < Rows; ++row) {
        for (int step = 0; step <= Steps; ++step) {
            const float along = static_cast<float>(step) / Steps;
            script.MoveTo(BoardPoint(row % 2 ? 0.98f - 0.96f * along : 0.02f + 0.96f * along,
                                     0.95f - row * 0.065f))
                .Wait(1);
        }
    }
    Take("board-half-wiped", 2 + Rows * (Steps + 1) + 2);
    ASSERT_FALSE(Board(0).isDone);
    ASSERT_TRUE(Board(0).isDraggingDuster);
    // Let go: the duster goes home and its dust with it, leaving the board to be read.
    script.Release();
    const Shot after = Take("board-wiped-band", 30);

    // The wiped band lost its chalk; the band below it is as it was. The board faces the
    // camera, so its low corner on screen may be either end of the band.
    const auto band = [this](const Shot& shot, float v0, float v1) {
        const Vec2 a = BoardPoint(0.15f, v0), b = BoardPoint(0.85f, v1);
        return shot.ChalkShare(int(std::min(a.x, b.x)), int(std::min(a.y, b.y)),
                               int(std::max(a.x, b.x)), int(std::max(a.y, b.y)));
    };
    EXPECT_GT(band(before, 0.62f, 0.92f), 0.01f) << "chalk to wipe";
    EXPECT_LT(band(after, 0.62f, 0.92f), band(before, 0.62f, 0.92f) * 0.3f);
    EXPECT_NEAR(band(after, 0.1f, 0.3f), band(before, 0.1f, 0.3f), 0.002f);
}

// From the teacher's view, where the questions are asked: the class in front, hands up.
TEST_F(ClassroomRenderTest, AStudentStandsToAnswerAndTheLessonEndsOnItsResult) {
    ArriveInView();
    ui->tutorialPanel->SetActive(false);
    // As the wiped board's flight back leaves the room: the boards put away, the teacher shown.
    for (const auto& board : player->blackBoard) board->SetActive(false);
    player->playerFbx->SetActive(true);
    StartQuestions();
    const auto raised = RaisedHands();
    ASSERT_GE(raised.size(), 3u);
    Take("hands-up", 20);
    ASSERT_TRUE(Tap(*raised[1]));
    const Shot answering = Take("answering", 40);
    EXPECT_GT(answering.Brightness(400, 60, 880, 220), 0.7f) << "the answer check's light panel";

    // That answer and two more taken as right.
    for (int question = 0; question < 3; ++question) {
        if (question > 0) {
            ASSERT_TRUE(Tap(*RaisedHands().front()));
        }
        questions->lastAnswer = questions->currentQuestion.correctAnswer;
        questions->CorrectAnswer();
        RunFrames(10);
    }
    ASSERT_TRUE(RunUntilResult());
    const Shot result = Take("result", 20);
    EXPECT_EQ(ui->ratingTxt->text, "Perfect");
    EXPECT_GT(result.Brightness(850, 250, 1170, 470), 0.6f) << "the result card on the right";
    EXPECT_LT(result.Brightness(500, 250, 780, 470), 0.6f) << "the middle left to the teacher";
}

}  // namespace
