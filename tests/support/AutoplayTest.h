#pragma once
// AutoplayTest: the real school, headless at a phone's 1920 x 1080, on a fresh settings store
// in a temporary folder, played by the bot: each frame starts with the bot's turn, as in the
// program.
#include <functional>
#include <memory>

#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/input/Screen.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/flow/ServiceLocator.h"
#include "game/scene/SchoolScene.h"
#include "support/SceneTest.h"
#include "support/TempDir.h"

namespace test {

class AutoplayTest : public SceneTest {
protected:
    AutoplayTest() {
        game::ServiceLocator::Clear();
        engine::Screen::SetSize(1920, 1080);
        engine::Settings::Open(folder.path().string());
    }
    ~AutoplayTest() override {
        loop.SetFrameHook(nullptr);
        game::ServiceLocator::Clear();
    }
    void TearDown() override {
        SceneTest::TearDown();
        engine::Settings::Close();
    }

    // The school seeded with `seed`, and a bot on it.
    void Start(const game::AutoPlayer::Options& options, uint32_t seed) {
        engine::Random::Seed(seed);
        scene.Load(&game::SchoolScene::Build);
        bot = std::make_unique<game::AutoPlayer>(scene, options);
        loop.SetFrameHook([this] { bot->Step(); });
    }

    // Runs frames until the bot is done or gives up, or `done` holds, at most `limit`; whether
    // `done` held (without one, whether the bot finished).
    bool RunUntil(const std::function<bool()>& done, int limit) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done && done()) return true;
            if (bot->status() != game::AutoPlayer::Status::Playing) break;
            RunFrames(1);
        }
        return done ? done() : bot->status() == game::AutoPlayer::Status::Done;
    }

    TempDir folder;
    std::unique_ptr<game::AutoPlayer> bot;
};

}  // namespace test
