// Wiping the real school's boards with scripted touches: the disc, the count, the finish and
// the flight back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Settings.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/flow/StoredKeys.h"
#include "support/ClassroomSceneTest.h"

namespace {

using engine::Color32;
using engine::Vec2;
using engine::Vec3;

// Places the camera before room 0's board and turns board positions into screen points, so that
// tests can wipe with scripted touches or stamp the eraser directly. The helpers project through
// the camera as it stands at the call, so a path has to be built after ArriveAtTheBoard.
class BlackboardEraserTest : public test::ClassroomSceneTest {
protected:
    BlackboardEraserTest() { camera = engine::Camera::main(); }

    // In room 0, the camera turned to its board as the erase-start control turns it.
    void ArriveAtTheBoard() {
        Arrive(0);
        TurnToBoard(0);
    }

    Vec2 OnScreen(const Vec3& world) const { return Vec2(camera->WorldToScreenPoint(world)); }
    Vec2 DusterOnScreen() { return OnScreen(Board(0).duster->position()); }
    // A point of room 0's board by its texture coordinate.
    Vec2 BoardPoint(float u, float v) {
        const engine::Transform& board = Board(0).transform();
        const Vec3 local{u - 0.5f, v - 0.5f, 0.0f};
        return OnScreen(board.position() + board.rotation() * (local * board.lossyScale()));
    }

    // An alpha byte of 12 (0.047) counts as clear and 13 (0.051) does not. The scan covers the
    // whole texture, which makes it an independent check on the eraser's running count.
    static int CountClear(const engine::Texture2D& texture) {
        const auto& pixels = texture.pixels();
        return static_cast<int>(std::ranges::count_if(
            pixels, [](Color32 p) { return p.a / 255.0f <= 0.05f; }));
    }

    // A board picture whose every pixel but the first `chalk` is already clear.
    static std::shared_ptr<engine::Texture2D> MostlyClear(int chalk) {
        // The picture has 5000 pixels, so a chalk of 1000 leaves 4000 clear, a fraction of 0.8.
        // The chalk fills the pixel array from its start, here ten whole rows, and may be at most
        // 5000.
        auto texture = std::make_shared<engine::Texture2D>(100, 50, "Mostly clear");
        std::vector<Color32> pixels(100 * 50, Color32{0, 0, 0, 0});
        std::fill_n(pixels.begin(), chalk, Color32{240, 240, 230, 255});
        texture->SetPixels32(pixels);
        return texture;
    }

    // The picture room 0's board carries when it is next shown.
    void GiveBoardPicture(std::shared_ptr<engine::Texture2D> picture) {
        // Tests call this before ArriveAtTheBoard, because the eraser works from the picture the
        // board carries when it appears.
        player->blackBoard[0]->GetComponent<engine::MeshRenderer>()->material()->mainTexture =
            std::move(picture);
    }

    engine::Camera* camera = nullptr;
};

TEST_F(BlackboardEraserTest, TheBoardsRayReportsWhereOnThePictureItLands) {
    ArriveAtTheBoard();
    struct Case {
        float u, v;
    };
    // The two points off the centre would reveal a mirrored or swapped axis: (0.1, 0.8) would come
    // back as (0.9, 0.8) or (0.8, 0.1).
    for (const Case c : {Case{0.5f, 0.5f}, Case{0.1f, 0.8f}, Case{0.9f, 0.2f}}) {
        SCOPED_TRACE(std::to_string(c.u) + ", " + std::to_string(c.v));
        const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(BoardPoint(c.u, c.v)));
        ASSERT_TRUE(hit);
        EXPECT_EQ(&hit->collider->gameObject(), &Board(0).gameObject());
        EXPECT_NEAR(hit->textureCoord.x, c.u, 2e-3f);
        EXPECT_NEAR(hit->textureCoord.y, c.v, 2e-3f);
    }
}

TEST_F(BlackboardEraserTest, EachBoardWipesItsOwnCopyOfThePicture) {
    ArriveAtTheBoard();
    auto& first = Board(0);
    auto& second = Board(1);
    // The teacher's pictures, as the pick hands them to the boards.
    std::vector<std::shared_ptr<engine::Texture2D>> pictures;
    for (const auto& material : selection->femaleTeacherBlackBoardMAT) {
        pictures.push_back(material->mainTexture);
    }
    ASSERT_NE(first.editableTexture, nullptr);
    EXPECT_GE(first.editableTexture->width(), 1024);
    EXPECT_GE(first.editableTexture->height(), 512);
    EXPECT_NE(first.editableTexture, second.editableTexture);
    EXPECT_EQ(first.boardRenderer->sharedMaterial()->mainTexture, first.editableTexture);
    const int width = first.editableTexture->width();
    // Pixels lie row by row, so (300, 300) at a width of 1024 is index 300 * 1024 + 300 = 307500.
    // The first board's width serves both boards, which holds only while their pictures are
    // equally wide.
    const auto authoredAt = [width](const game::BlackboardEraser& board, int x, int y) {
        return board.authoredTexture->pixels()[static_cast<size_t>(y * width + x)];
    };
    for (const auto* board : {&first, &second}) {
        EXPECT_TRUE(std::ranges::any_of(pictures, [board](const auto& picture) {
            return picture == board->authoredTexture;
        })) << "each board wipes one of the teacher's pictures";
    }
    // The values are copied before the stamp, because a wipe that wrote through to an authored
    // picture could not be seen by comparing that picture with itself afterwards.
    std::vector<Color32> before;
    for (const auto& picture : pictures) before.push_back(picture->GetPixel32(300, 300));

    first.ApplyEraserCircle(300, 300);
    EXPECT_EQ(first.editableTexture->GetPixel32(300, 300), (Color32{0, 0, 0, 0}));
    EXPECT_EQ(second.editableTexture->GetPixel32(300, 300), authoredAt(second, 300, 300));
    for (size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(pictures[i]->GetPixel32(300, 300), before[i]) << "picture " << i;
    }
}

// The disc reaches offsets -20 to 19 within distance 20; a stamp at an edge keeps inside.
TEST_F(BlackboardEraserTest, TheDiscClearsOffsetsWithinItsRadiusAndStaysInsideTheTexture) {
    ArriveAtTheBoard();
    auto& board = Board(0);
    const engine::Texture2D& texture = *board.editableTexture;
    ASSERT_TRUE(board.ApplyEraserCircle(500, 250));
    struct Offset {
        int i, j;
        bool cleared;
    };
    // The offsets probe both sides of the rim. (14, 14) has a squared distance of 392, within 400,
    // while (15, 14) has 421. (-20, 0) lies exactly on 400 and is cleared, but (20, 0), just as
    // far away, is not, because the offsets stop at 19.
    for (const Offset o : {Offset{0, 0, true}, Offset{-20, 0, true}, Offset{19, 0, true},
                           Offset{20, 0, false}, Offset{0, -20, true}, Offset{0, 20, false},
                           Offset{14, 14, true}, Offset{15, 14, false}, Offset{-14, -14, true},
                           Offset{-15, -14, false}}) {
        EXPECT_EQ(texture.GetPixel32(500 + o.i, 250 + o.j).a == 0, o.cleared)
            << o.i << ", " << o.j;
    }
    const int total = texture.width() * texture.height();
    // Adding 0.5 before the cast rounds to the nearest whole pixel, since the float product can
    // fall just short of it.
    EXPECT_EQ(CountClear(texture), static_cast<int>(board.ClearedFraction() * total + 0.5f));
    // The same place again changes nothing.
    EXPECT_FALSE(board.ApplyEraserCircle(500, 250));

    const int before = CountClear(texture);
    // At the corner only the offsets 0 to 19 on both axes fall inside the texture, so the expected
    // gain is counted with the same distance rule over that quarter.
    ASSERT_TRUE(board.ApplyEraserCircle(0, 0));
    int quarter = 0;
    for (int i = 0; i < 20; ++i) {
        for (int j = 0; j < 20; ++j) quarter += i * i + j * j <= 400;
    }
    EXPECT_EQ(CountClear(texture) - before, quarter);
    // The far ends of the first row and column stay opaque, so negative offsets are dropped and
    // not wrapped around: x = -1 in row 1 would otherwise be the last pixel of row 0.
    EXPECT_EQ(texture.GetPixel32(texture.width() - 1, 0).a, 255);
    EXPECT_EQ(texture.GetPixel32(0, texture.height() - 1).a, 255);
}

// A long wipe: the count kept stroke by stroke agrees with counting the whole texture, every
// frame, until the board finishes by itself.
TEST_F(BlackboardEraserTest, AScriptedWipeFinishesTheBoardAndKeepsTheCountExact) {
    ArriveAtTheBoard();
    auto& board = Board(0);
    // The path begins on the duster because the drag has to pick it up first. Fourteen rows from v
    // = 0.04 to 0.95 follow, 31 points each, with odd rows running right to left so that the hand
    // does not jump across the board between rows. On a picture 512 high the rows are about 36
    // pixels apart, less than the disc's 40.
    std::vector<Vec2> path{DusterOnScreen()};
    for (int row = 0; row < 14; ++row) {
        const float v = 0.04f + row * 0.07f;
        for (int step = 0; step <= 30; ++step) {
            const float along = step / 30.0f;
            path.push_back(BoardPoint(row % 2 ? 1.0f - along : along, v));
        }
    }
    engine::ScriptedInput script;
    script.DragPath(path);
    engine::LogCapture log;
    const int total = board.editableTexture->width() * board.editableTexture->height();
    int frames = 0, cleared = CountClear(*board.editableTexture);
    // The limit of the path's 435 points plus 5 ends the loop if the board does not finish, and
    // the assertion after it then fails.
    while (!board.isDone && frames < static_cast<int>(path.size()) + 5) {
        RunFrames(1);
        ++frames;
        const int now = CountClear(*board.editableTexture);
        ASSERT_EQ(static_cast<int>(std::lround(board.ClearedFraction() * total)), now)
            << "frame " << frames;
        // Dust and sound run from the first stroke that clears something.
        if (now > cleared && !board.isDone) {
            // The finishing frame is left out of these checks, as the finish itself stops both.
            EXPECT_TRUE(board.eraseParticles->isPlaying());
            EXPECT_TRUE(board.isCheckingSoundPlaying);
        }
        cleared = now;
    }
    ASSERT_TRUE(board.isDone);
    EXPECT_TRUE(log.Contains("80% reached! Auto-erasing...", engine::LogLevel::Info));
    EXPECT_TRUE(log.Contains("Progress: 80%", engine::LogLevel::Debug) ||
                log.Contains("Progress: 81%", engine::LogLevel::Debug));
    EXPECT_EQ(CountClear(*board.editableTexture), total);
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_FALSE(board.eraseParticles->gameObject().activeSelf());
    EXPECT_FALSE(board.isCheckingSoundPlaying);
}

// With 4000 of 5000 pixels clear the fraction is already 0.8, so the limit counts as reached at 80
// percent and not only above it. Pressing on the duster is enough; no movement is needed.
TEST_F(BlackboardEraserTest, AnAlmostClearBoardFinishesOnTheFirstFrameOfDragging) {
    GiveBoardPicture(MostlyClear(1000));
    ArriveAtTheBoard();
    auto& board = Board(0);
    EXPECT_FLOAT_EQ(board.ClearedFraction(), 0.8f);
    engine::ScriptedInput script;
    script.Press(DusterOnScreen());
    engine::LogCapture log;
    RunFrames(1);
    EXPECT_TRUE(board.isDone);
    EXPECT_TRUE(log.Contains("Progress: 80%", engine::LogLevel::Debug));
    EXPECT_TRUE(log.Contains("Auto-Erase Complete!", engine::LogLevel::Info)) << "without markup";
}

TEST_F(BlackboardEraserTest, ReleasingAfterTheFinishLeavesTheDusterUntilTheBoardIsReset) {
    GiveBoardPicture(MostlyClear(1000));
    ArriveAtTheBoard();
    auto& board = Board(0);
    const Vec3 rest = board.dusterStartPos->position();
    engine::ScriptedInput script;
    // The press finishes the board, since it starts at 0.8. The finger then moves on to the
    // board's centre, and the release comes after the finish, which is the case that must not send
    // the duster home at once.
    script.Press(DusterOnScreen()).Wait(1).MoveTo(BoardPoint(0.5f, 0.5f)).Wait(3).Release();
    RunFrames(8);
    ASSERT_TRUE(board.isDone);
    const Vec3 dropped = board.duster->position();
    RunFrames(20);
    EXPECT_EQ(board.duster->position(), dropped);
    EXPECT_GT(glm::distance(dropped, rest), 0.01f);
    // The flight back ends by putting the board and the duster back as they were.
    RunFrames(150);
    EXPECT_FALSE(board.isDone);
    EXPECT_FALSE(board.gameObject().activeSelf());
    EXPECT_LT(glm::distance(board.duster->position(), rest), 1e-4f);
    // The reset brings the picture back as well: the fraction returns to the 0.8 it had on
    // arrival, not to 0 and not to the finished 1.
    EXPECT_FLOAT_EQ(board.ClearedFraction(), 0.8f);
}

// A drag released before the finish sends the duster home with a small overshoot.
TEST_F(BlackboardEraserTest, ReleasingMidWipeReturnsTheDusterAndStopsTheDust) {
    ArriveAtTheBoard();
    auto& board = Board(0);
    const Vec3 rest = board.dusterStartPos->position();
    engine::ScriptedInput script;
    script.DragPath({DusterOnScreen(), BoardPoint(0.6f, 0.4f), BoardPoint(0.5f, 0.5f)});
    RunFrames(4);
    EXPECT_FALSE(board.isDraggingDuster);
    EXPECT_FALSE(board.eraseParticles->gameObject().activeSelf());
    EXPECT_FALSE(board.isCheckingSoundPlaying);
    RunFrames(30);
    EXPECT_LT(glm::distance(board.duster->position(), rest), 1e-4f);
    EXPECT_FALSE(board.isDone);
}

TEST_F(BlackboardEraserTest, TheFirstFinishedBoardShowsTheTutorialAndLaterOnesTheStartPanel) {
    // Both passes share one scene and one set of stored settings, so the key written by the first
    // finish is what leads the second to the start panel.
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first board" : "later board");
        GiveBoardPicture(MostlyClear(1000));
        ArriveAtTheBoard();
        ui->tutorialPanel->SetActive(false);
        ui->levelStartPanel->SetActive(false);
        engine::ScriptedInput script;
        script.Tap(DusterOnScreen());
        RunFrames(150);
        EXPECT_EQ(ui->tutorialPanel->activeSelf(), first);
        EXPECT_EQ(ui->levelStartPanel->activeSelf(), !first);
        EXPECT_TRUE(engine::Settings::HasKey(game::StoredKeys::CLASSROOM_TUTORIAL));
        EXPECT_TRUE(ui->tutorialPanels[0]->activeSelf());
        EXPECT_TRUE(player->playerFbx->activeSelf());
        for (const auto& board : player->blackBoard) EXPECT_FALSE(board->activeSelf());
        students->RemoveAllStudents();
    }
}

// The turn ends at the room's board view, with the whole board in sight and the banner up.
TEST_F(BlackboardEraserTest, TheTurnToTheBoardShowsTheBarAndTheCleaningBanner) {
    Arrive(0);
    Board(0).RotateCamera();
    EXPECT_TRUE(ui->progressBarPanel->activeSelf());
    RunFrames(TurnFrames);
    const engine::Transform& view = camera->transform();
    const engine::Transform& boardView = Find("School/Classroom1/Views/Board")->transform();
    EXPECT_LT(glm::distance(view.position(), boardView.position()), 1e-3f);
    EXPECT_LT(engine::math::Angle(view.rotation(), boardView.rotation()), 0.01f);
    for (const float u : {0.0f, 1.0f}) {
        for (const float v : {0.0f, 1.0f}) {
            const engine::Transform& board = Board(0).transform();
            const Vec3 corner = board.position() +
                                board.rotation() * (Vec3{u - 0.5f, v - 0.5f, 0.0f} *
                                                    board.lossyScale());
            const Vec3 seen = camera->WorldToViewportPoint(corner);
            // The depth is checked too, since a point behind the camera can also project to values
            // between 0 and 1.
            EXPECT_GT(seen.z, 0.0f);
            EXPECT_GT(seen.x, 0.0f);
            EXPECT_LT(seen.x, 1.0f);
            EXPECT_GT(seen.y, 0.0f);
            EXPECT_LT(seen.y, 1.0f);
        }
    }
    EXPECT_EQ(ui->currentActivityText->text, "Clean the Board");
    EXPECT_TRUE(ui->activityPanel->activeSelf());

    // This comes last because it takes the camera away from the board for the rest of the test.
    Board(0).cam = {};
    engine::LogCapture log;
    Board(0).RotateCamera();
    EXPECT_TRUE(log.Contains("Camera reference is NULL", engine::LogLevel::Error));
}

// The flight back ends where the lesson is asked: the teacher's head, facing the class.
TEST_F(BlackboardEraserTest, TheFlightBackEndsAtTheTeachersHeadFacingTheClass) {
    GiveBoardPicture(MostlyClear(1000));
    ArriveAtTheBoard();
    engine::ScriptedInput script;
    script.Tap(DusterOnScreen());
    RunFrames(150);
    const engine::Transform& view = camera->transform();
    // Within the capsule's skin above the floor.
    EXPECT_LT(glm::distance(view.position(), player->transform().GetChild(0)->position()), 0.05f);
    EXPECT_LT(engine::math::Angle(view.rotation(), engine::math::Identity), 0.01f);
    for (const auto& student : students->students) {
        EXPECT_TRUE(WhereSeen(*student)) << student->transform().parent()->gameObject().name;
    }
}

}  // namespace
