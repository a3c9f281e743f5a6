// The real program on a first run, in a window of an X server of its own, played from outside
// with the mouse as a player's finger: the teacher pick, the menu's play, the walk into the lit
// door and the first lesson's tutorial. Each step is checked by what the window shows; where
// things are drawn comes from the same school built headless at the window's size and played
// through the same steps. The shots of each step are kept in end-to-end-shots/.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/Steering.h"
#include "game/avatar/PlayerMovement.h"
#include "game/avatar/SimpleJoystick.h"
#include "game/flow/EntryPoints.h"
#include "game/flow/GameManager.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/SchoolScene.h"
#include "support/PlayedSceneTest.h"
#include "support/ProgramWindow.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"

namespace {

using namespace std::chrono_literals;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

constexpr int Width = 1280;
constexpr int Height = 720;
// Day 0's lesson falls to Classroom 1, whose door is behind the menu spot.
constexpr int Seed = 7;
// How far the finger pushes the stick, in its half sizes: well short of turning the camera,
// so the walk keeps one heading however the frames fall.
constexpr float PushLength = 0.7f;

// Where the steps' controls are drawn, in screen points (y up).
struct Layout {
    Vec2 teacherChest;
    Rect pickPanel, selectButton, playButton, stick;
    Vec2 push;  // the stick's push that walks the teacher straight into the lit door
    float knobRadius = 0.0f;
    Rect tutorial, tutorialClose, boardPanel, boardStart;
};

// The panels' cream, the buttons' green, the fade's black.
bool IsCream(const Vec3& c) { return c.r > 0.96f && c.g > 0.92f && c.b > 0.83f; }
bool IsGreen(const Vec3& c) {
    return std::abs(c.r - 0.48f) < 0.08f && std::abs(c.g - 0.66f) < 0.08f && std::abs(c.b - 0.31f) < 0.08f;
}
bool IsDark(const Vec3& c) { return c.r < 0.15f && c.g < 0.15f && c.b < 0.15f; }

// The share of the middle of `rect` (a margin of a fifth of it off each side, clear of
// rounded corners) whose pixels pass `test`.
template <typename Test>
float Share(const test::Picture& shot, const Rect& rect, Test test) {
    const Vec2 margin = rect.size * 0.2f;
    const int x0 = static_cast<int>(rect.min.x + margin.x);
    const int x1 = static_cast<int>(rect.min.x + rect.size.x - margin.x);
    // Screen points count from the bottom, the picture's rows from the top.
    const int y0 = shot.height - static_cast<int>(rect.min.y + rect.size.y - margin.y);
    const int y1 = shot.height - static_cast<int>(rect.min.y + margin.y);
    const int area = (x1 - x0) * (y1 - y0);
    return area > 0 ? static_cast<float>(shot.Count(x0, y0, x1, y1, test)) / area : 0.0f;
}

Rect Around(const Vec2& centre, float half) { return {centre - Vec2(half), Vec2(2.0f * half)}; }

class EndToEndTest : public test::PlayedSceneTest {
protected:
    Rect Drawn(const std::string& path) {
        const engine::GameObject* widget = finger.Find(path);
        if (!widget) throw std::runtime_error("no widget " + path);
        return widget->GetComponent<engine::RectTransform>()->ScreenRect();
    }

    // Plays the steps headless on the same seed at the window's size, noting where each
    // control shows.
    void PlayHeadless(Layout& layout) {
        engine::Screen::SetSize(Width, Height);
        engine::Random::Seed(Seed);
        scene.Load(&game::SchoolScene::Build);
        auto& ui = Service<game::GameUiManager>();
        ASSERT_TRUE(RunUntil([&] { return ui.characterSelectionPanel->activeInHierarchy(); }, 400));
        layout.pickPanel = Drawn("HUD/CharacterSelection");

        const engine::GameObject* lineup = finger.Find("Teacher Lineup/Female Teacher FBX");
        ASSERT_NE(lineup, nullptr);
        const Vec3 chest = lineup->transform().position() + Vec3(0.0f, 1.1f, 0.0f);
        const auto seen = game::ScriptedPlayer::WhereSeen(chest, *engine::Camera::main());
        ASSERT_TRUE(seen);
        layout.teacherChest = *seen;
        finger.TapAt(*seen);
        Tap("HUD/CharacterSelection/SelectButton");
        layout.selectButton = Drawn("HUD/CharacterSelection/SelectButton");

        ASSERT_TRUE(RunUntil([&] { return ui.mainMenuPanel->activeInHierarchy(); }, 180));
        Tap("HUD/MainMenu/PlayButton");
        layout.playButton = Drawn("HUD/MainMenu/PlayButton");
        ASSERT_TRUE(RunUntil([&] { return ui.joyStickPanel->activeInHierarchy(); }, 300));

        auto& teacher = Service<game::PlayerMovement>();
        auto& planner = Service<game::GameManager>();
        const engine::RectTransform& stick = *teacher.joystick->joystickBG;
        layout.stick = stick.ScreenRect();
        layout.knobRadius = teacher.joystick->joystickHandle->ScreenRect().size.x * 0.5f;
        const Vec3 door = planner.entryPoints[planner.entryPointIndex]->transform().position();
        layout.push = PushLength * game::Steering::PushTowards(teacher.transform().position(), door,
                                                               *teacher.cameraTransform, 0.0f);
        // The same push held from the first frame the stick shows reaches the door.
        const bool arrived = RunUntil(
            [&] {
                finger.Steer(stick, layout.push);
                return ui.tutorialPanel->activeInHierarchy();
            },
            600);
        finger.LetGo();
        ASSERT_TRUE(arrived) << "the push never walked the teacher into the lit door";
        layout.tutorial = Drawn("HUD/Tutorial");
        layout.tutorialClose = Drawn("HUD/Tutorial/CloseButton");
        Tap("HUD/Tutorial/CloseButton");
        ASSERT_TRUE(RunUntil([&] { return !ui.tutorialPanel->activeInHierarchy(); }, 60));
        ASSERT_TRUE(finger.Find("HUD/StartBlackBoardErase")->activeInHierarchy());
        layout.boardPanel = Drawn("HUD/StartBlackBoardErase");
        layout.boardStart = Drawn("HUD/StartBlackBoardErase/StartButton");
    }

    // Grabs the window until `shown` holds for what it shows, for at most `bound`; the last
    // picture is saved as `name`.png either way.
    testing::AssertionResult WaitFor(const std::string& name,
                                     const std::function<bool(const test::Picture&)>& shown,
                                     std::chrono::milliseconds bound = 15s) {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        for (;;) {
            const test::Picture shot = window->Grab();
            const bool seen = shot.width == Width && shot.height == Height && shown(shot);
            const bool running = game->Running();
            if (seen || !running || std::chrono::steady_clock::now() > deadline) {
                const std::string file = (shots / (name + ".png")).string();
                test::ProgramWindow::Save(shot, file);
                if (seen) return testing::AssertionSuccess();
                return testing::AssertionFailure()
                       << (running ? "the window never showed " : "the program ended before ") << name
                       << "; the last picture is " << file;
            }
            std::this_thread::sleep_for(50ms);
        }
    }

    // A finger's tap: down, a moment, up.
    void Tap(const Vec2& point) {
        ASSERT_TRUE(window->Press(point));
        std::this_thread::sleep_for(80ms);
        ASSERT_TRUE(window->Release(point));
    }
    using test::PlayedSceneTest::Tap;

    std::vector<std::string> ErrorLines() const {
        std::ifstream log(shots / "quillmoor.log");
        std::vector<std::string> errors;
        for (std::string line; std::getline(log, line);) {
            if (line.rfind("E ", 0) == 0) errors.push_back(line);
        }
        return errors;
    }

    test::TempDir dir;
    const std::filesystem::path shots = std::filesystem::current_path() / "end-to-end-shots";
    // In this order, so the window's connection closes before the program and the server end.
    std::unique_ptr<test::VirtualDisplay> display;
    std::unique_ptr<test::ChildProcess> game;
    std::unique_ptr<test::ProgramWindow> window;
};

TEST_F(EndToEndTest, AFirstRunPicksATeacherWalksToTheLitDoorAndOpensTheFirstLesson) {
    Layout at;
    ASSERT_NO_FATAL_FAILURE(PlayHeadless(at));

    display = std::make_unique<test::VirtualDisplay>(Width, Height);
    ASSERT_FALSE(display->name().empty()) << "no Xvfb";
    std::filesystem::remove_all(shots);
    std::filesystem::create_directories(shots);
    game = std::make_unique<test::ChildProcess>(
        QM_PROGRAM,
        std::vector<std::string>{"--data-dir", (dir.path() / "data").string(), "--seed",
                                 std::to_string(Seed), "--size",
                                 std::to_string(Width) + "x" + std::to_string(Height), "--log-levels"},
        test::ChildProcess::Environment{{"DISPLAY", display->name()}, {"SDL_AUDIODRIVER", "dummy"}},
        std::nullopt, (shots / "quillmoor.log").string());
    window = std::make_unique<test::ProgramWindow>(display->name());
    ASSERT_TRUE(window->Find(*game, "Quillmoor", 30s)) << "the program opened no window";
    ASSERT_EQ(window->width(), Width);
    ASSERT_EQ(window->height(), Height);

    // After the loading screen, the pick's panel with no select button yet.
    ASSERT_TRUE(WaitFor("1-pick", [&](const test::Picture& p) {
        return Share(p, at.pickPanel, IsCream) > 0.6f && Share(p, at.selectButton, IsGreen) < 0.05f;
    }, 30s));

    // A tap on the female teacher brings the select button.
    Tap(at.teacherChest);
    ASSERT_TRUE(WaitFor("2-picked", [&](const test::Picture& p) {
        return Share(p, at.selectButton, IsGreen) > 0.4f;
    }));

    // Select: the pick goes and the main menu's play button shows.
    Tap(at.selectButton.center());
    ASSERT_TRUE(WaitFor("3-menu", [&](const test::Picture& p) {
        return Share(p, at.playButton, IsGreen) > 0.4f && Share(p, at.pickPanel, IsCream) < 0.1f;
    }));

    // Play: the menu goes, the camera glides behind the teacher and the stick shows.
    Tap(at.playButton.center());
    const Rect knobAtRest = Around(at.stick.center(), 12.0f);
    ASSERT_TRUE(WaitFor("4-play", [&](const test::Picture& p) {
        return Share(p, knobAtRest, IsCream) > 0.8f && Share(p, at.playButton, IsGreen) < 0.05f;
    }));

    // The finger lands on the stick's centre, slides out the way of the lit door and holds:
    // the knob leans that way, and the walk ends in the fade. The slide takes its time: the
    // stick reads the push from where the finger was in the frame it landed, so a slow frame
    // that takes in the landing and the first steps only shortens the push, never turns it.
    // The window is watched while the finger slides, as a busy machine may walk the teacher
    // in before the slide is over.
    const Vec2 centre = at.stick.center();
    const Vec2 pushed = centre + at.push * at.stick.size * 0.5f;
    const Vec2 way = glm::normalize(at.push) * at.knobRadius * 0.75f;
    ASSERT_TRUE(window->Press(centre));
    const auto slide = window->StartSlide(centre, pushed, 6, 40ms);
    bool leaned = false;
    const testing::AssertionResult faded = WaitFor("6-fade", [&](const test::Picture& p) {
        if (!leaned && Share(p, Around(centre + way, 6.0f), IsCream) > 0.8f &&
            Share(p, Around(centre - way, 6.0f), IsCream) < 0.1f) {
            leaned = true;
            test::ProgramWindow::Save(p, (shots / "5-walk.png").string());
        }
        return Share(p, {Vec2(0.0f), Vec2(Width, Height)}, IsDark) > 0.9f;
    });
    slide->Wait(10s);
    window->Release(pushed);
    EXPECT_TRUE(leaned) << "the knob never leaned the way of the push";
    ASSERT_TRUE(faded) << "the walk never reached the lit door";

    // In the room: the lesson's tutorial, and once it is closed the panel that starts the
    // board's wiping in its place.
    ASSERT_TRUE(WaitFor("7-tutorial", [&](const test::Picture& p) {
        return Share(p, at.tutorial, IsCream) > 0.5f && Share(p, at.tutorialClose, IsGreen) > 0.4f;
    }));
    Tap(at.tutorialClose.center());
    const Rect tutorialTop{at.tutorial.min + Vec2(0.0f, at.tutorial.size.y * 2.0f / 3.0f),
                           at.tutorial.size * Vec2(1.0f, 1.0f / 3.0f)};
    ASSERT_TRUE(WaitFor("8-board", [&](const test::Picture& p) {
        return Share(p, tutorialTop, IsCream) < 0.2f && Share(p, at.boardStart, IsGreen) > 0.4f &&
               Share(p, at.boardPanel, [](const Vec3& c) { return IsCream(c) || IsGreen(c); }) > 0.6f;
    }));

    // What the run left behind: the pick kept for the next start, and no error logged.
    game.reset();
    std::ifstream stored(dir.path() / "data" / "settings.json");
    const nlohmann::json settings = nlohmann::json::parse(stored, nullptr, false);
    ASSERT_TRUE(settings.is_object()) << "no settings.json";
    EXPECT_EQ(settings.value(std::string(game::StoredKeys::CHARACTER_INDEX_KEY), -1), 0);
    const std::vector<std::string> errors = ErrorLines();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
