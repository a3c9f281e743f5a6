// quillmoor: parses the flags, opens the settings store, loads the school and runs the frames,
// in the window or headless, played by the player or by the bot.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/sdl/SdlRuntime.h"
#include "game/art/ArtKit.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/PhotoTour.h"
#include "game/scene/ContentError.h"
#include "game/scene/LoadingScreen.h"
#include "game/scene/StartScene.h"

namespace {

engine::FrameLoop* runningLoop = nullptr;

void OnQuitSignal(int) {
    if (runningLoop) runningLoop->RequestQuit();
}

// False, with the content's one line on standard error, when the school cannot be built.
bool LoadStartScene(engine::Scene& scene) {
    try {
        scene.Load(game::StartScene());
        return true;
    } catch (const game::ContentError& e) {
        std::fprintf(stderr, "quillmoor: %s\n", e.what());
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options =
        engine::LaunchOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "quillmoor: %s\n", error.c_str());
        return 2;
    }

    engine::Log::SetShowLevels(options->logLevels);
    const bool touring = !options->tour.empty();
    // The tour's pictures are the same each time: a first run from a fixed seed, whose store
    // stays in memory so the player's own progress is neither read nor touched.
    if (options->seed || touring) engine::Random::Seed(options->seed.value_or(1));
    if (!touring) {
        engine::Settings::Open(options->dataDir.empty()
                                   ? engine::LaunchOptions::DefaultDataDir("quillmoor")
                                   : options->dataDir);
    }

    std::future<const game::ArtKit&> artKit;
    engine::Scene scene;
    if (options->headless) {
        // Tests and the bot read the whole school from the first frame.
        if (!LoadStartScene(scene)) return 2;
    } else {
        // The window opens on the loading screen while the art kit is made on a worker
        // thread; the school is built behind that picture.
        artKit = std::async(std::launch::async, &game::ArtKit::Get);
        scene.Load(&game::LoadingScreen::Build);
    }
    engine::FrameLoop loop(scene);
    runningLoop = &loop;
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);

    // The bot takes its turn before each frame and ends the run once it is done or gives up.
    std::unique_ptr<game::AutoPlayer> bot;
    if (options->autoplay) {
        game::AutoPlayer::Options play;
        play.days = options->days.value_or(-1);
        if (options->skill) play.skill = *options->skill;
        play.seed = options->seed.value_or(0);
        bot = std::make_unique<game::AutoPlayer>(scene, play);
        loop.SetFrameHook([&] {
            if (bot->Step() != game::AutoPlayer::Status::Playing) loop.RequestQuit();
        });
    }

    std::unique_ptr<game::PhotoTour> tour;
    if (touring) {
        std::error_code made;
        std::filesystem::create_directories(options->tour, made);
        tour = std::make_unique<game::PhotoTour>(scene, options->tour);
        loop.SetFrameHook([&] {
            if (tour->Step()) loop.RequestQuit();
        });
    }

    int status = 0;
    if (options->headless) {
        loop.RunFixed(options->frames);
    } else {
        engine::SdlRuntime::Options window;
        window.width = options->width;
        window.height = options->height;
        window.frames = options->frames;
        window.screenshot = options->screenshot;
        window.prepare = [&scene] { return LoadStartScene(scene); };
        if (tour) {
            window.fixedStep = 1.0f / 60.0f;
            window.capture = [&tour] { return tour->Capture(); };
        }
        status = engine::SdlRuntime::Run(scene, loop, window);
    }
    runningLoop = nullptr;
    if (bot && bot->status() == game::AutoPlayer::Status::GaveUp) return 1;
    if (tour && tour->failed()) return 1;
    return status;
}
