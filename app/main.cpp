// quillmoor: parses the flags, opens the settings store, loads the school and runs the frames,
// in the window or headless.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/sdl/SdlRuntime.h"
#include "game/scene/ContentError.h"
#include "game/scene/StartScene.h"

namespace {

engine::FrameLoop* runningLoop = nullptr;

void OnQuitSignal(int) {
    if (runningLoop) runningLoop->RequestQuit();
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
    if (options->seed) engine::Random::Seed(*options->seed);
    engine::Settings::Open(options->dataDir.empty()
                               ? engine::LaunchOptions::DefaultDataDir("quillmoor")
                               : options->dataDir);

    engine::Scene scene;
    try {
        scene.Load(game::StartScene());
    } catch (const game::ContentError& e) {
        std::fprintf(stderr, "quillmoor: %s\n", e.what());
        return 2;
    }
    engine::FrameLoop loop(scene);
    runningLoop = &loop;
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);

    int status = 0;
    if (options->headless) {
        loop.RunFixed(options->frames);
    } else {
        engine::SdlRuntime::Options window;
        window.width = options->width;
        window.height = options->height;
        window.frames = options->frames;
        window.screenshot = options->screenshot;
        status = engine::SdlRuntime::Run(scene, loop, window);
    }
    runningLoop = nullptr;
    return status;
}
