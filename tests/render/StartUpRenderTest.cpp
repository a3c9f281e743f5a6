// Start-up in the real window: the loading screen is presented before the school is built and
// looks just like the school's first frame; the frames run only the school once it is whole;
// a fault in the content still stops the program with its one line once the window is open.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/platform/sdl/SdlRuntime.h"
#include "game/flow/ServiceLocator.h"
#include "game/scene/LoadingScreen.h"
#include "game/scene/SchoolScene.h"
#include "support/ChildProcess.h"
#include "support/SceneTest.h"
#include "support/TempDir.h"
#include "support/WindowShot.h"

namespace {

using namespace std::chrono_literals;

class StartUpRenderTest : public test::SceneTest {
protected:
    StartUpRenderTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        game::ServiceLocator::Clear();
    }
    ~StartUpRenderTest() override { game::ServiceLocator::Clear(); }

    // Runs the window for `frames` frames with `prepare` behind its first picture.
    int RunWindow(int frames, std::function<bool()> prepare) {
        engine::SdlRuntime::Options options;
        options.frames = frames;
        options.fixedStep = 1.0f / 60.0f;
        options.prepare = std::move(prepare);
        return engine::SdlRuntime::Run(scene, loop, options);
    }

    test::TempDir dir;
};

// The panel's cream, #F6E4C8.
bool IsLoadingCream(const engine::Vec3& c) {
    return std::abs(c.r - 0.965f) < 0.02f && std::abs(c.g - 0.894f) < 0.02f &&
           std::abs(c.b - 0.784f) < 0.02f;
}

int Differing(const test::Picture& a, const test::Picture& b) {
    int count = 0;
    for (size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
        for (size_t c = 0; c < 3; ++c) {
            if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > 24) {
                ++count;
                break;
            }
        }
    }
    return count;
}

TEST_F(StartUpRenderTest, TheLoadingScreenIsTheSchoolsFirstFrame) {
    scene.Load(&game::LoadingScreen::Build);
    const test::Picture loading = test::Shoot(scene, loop, (dir.path() / "loading.png").string(), 1);
    scene.Load(&game::SchoolScene::Build);
    const test::Picture school = test::Shoot(scene, loop, (dir.path() / "school.png").string(), 1);
    ASSERT_EQ(loading.rgba.size(), school.rgba.size());

    const int pixels = loading.width * loading.height;
    EXPECT_GT(loading.Count(0, 0, loading.width, loading.height, IsLoadingCream), pixels * 8 / 10);
    // Only the first sliver of the ring's fill and the pencil's turn may differ.
    EXPECT_LT(Differing(loading, school), pixels / 200);
}

TEST_F(StartUpRenderTest, TheFramesRunOnlyOnceTheSceneIsPrepared) {
    engine::LogCapture log;
    int frames = 0;
    loop.SetFrameHook([&] { ++frames; });
    int framesWhilePreparing = -1;
    bool presentedBeforePreparing = false;
    ASSERT_EQ(RunWindow(3,
                        [&] {
                            framesWhilePreparing = frames;
                            presentedBeforePreparing = log.Contains("First frame presented",
                                                                    engine::LogLevel::Info);
                            scene.Load(&game::LoadingScreen::Build);
                            return true;
                        }),
              0);
    EXPECT_EQ(framesWhilePreparing, 0);
    EXPECT_TRUE(presentedBeforePreparing);
    EXPECT_EQ(frames, 3);
    int presented = 0;
    for (const auto& line : log.lines()) presented += line.text == "First frame presented";
    EXPECT_EQ(presented, 1);
}

TEST_F(StartUpRenderTest, AFailedPreparationEndsTheRunBeforeAnyFrame) {
    int frames = 0;
    loop.SetFrameHook([&] { ++frames; });
    EXPECT_EQ(RunWindow(3, [] { return false; }), 2);
    EXPECT_EQ(frames, 0);
}

// The program started in `folder`, whose content/school.json is broken; its exit status and
// what it wrote on standard error.
struct Outcome {
    int status = -1;
    std::vector<std::string> lines;
};

Outcome RunBrokenSchool(const std::filesystem::path& folder, const std::vector<std::string>& flags) {
    std::filesystem::create_directories(folder / "content");
    std::ofstream(folder / "content" / "school.json") << "{\"objects\": [{\"name\": 3}]}";
    std::string command = "cd '" + folder.string() + "' && exec '" + QM_PROGRAM + "'";
    for (const std::string& flag : flags) command += " " + flag;
    const std::string log = (folder / "stderr.txt").string();
    test::ChildProcess program("sh", {"-c", command}, {{"SDL_AUDIODRIVER", "dummy"}}, {}, log);
    Outcome outcome;
    const int status = program.Wait(60s);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) outcome.lines.push_back(line);
    return outcome;
}

TEST_F(StartUpRenderTest, ABrokenContentFileStopsTheProgramWithItsLine) {
    const struct {
        const char* name;
        std::vector<std::string> flags;
        bool windowOpen;
    } cases[] = {{"headless", {"--headless", "--frames", "10"}, false},
                 {"windowed", {"--frames", "10", "--log-levels"}, true}};
    for (const auto& run : cases) {
        SCOPED_TRACE(run.name);
        std::vector<std::string> flags = run.flags;
        flags.insert(flags.end(), {"--data-dir", (dir.path() / run.name / "data").string()});
        const Outcome outcome = RunBrokenSchool(dir.path() / run.name, flags);
        EXPECT_EQ(outcome.status, 2);
        ASSERT_FALSE(outcome.lines.empty());
        EXPECT_TRUE(outcome.lines.back().starts_with("quillmoor: content/school.json: "))
            << outcome.lines.back();
        bool presented = false;
        for (const std::string& line : outcome.lines) {
            presented = presented || line.ends_with("First frame presented");
        }
        EXPECT_EQ(presented, run.windowOpen);
    }
}

// A screenshot asked for and not saved is a failed run, not a quiet one (a full disk is
// PngFile's own test).
TEST_F(StartUpRenderTest, AScreenshotThatCannotBeSavedEndsTheRunWithAFailure) {
    const std::string log = (dir.path() / "stderr.txt").string();
    test::ChildProcess program(QM_PROGRAM,
                               {"--frames", "3", "--data-dir", (dir.path() / "data").string(),
                                "--screenshot", (dir.path() / "missing" / "shot.png").string()},
                               {{"SDL_AUDIODRIVER", "dummy"}}, {}, log);
    const int status = program.Wait(60s);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Screenshot failed: cannot write"), std::string::npos) << text.str();
}

}  // namespace
