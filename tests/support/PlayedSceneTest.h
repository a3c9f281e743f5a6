#pragma once
// PlayedSceneTest: the real school played by touches at a phone's 1920 x 1080, through a
// ScriptedPlayer, with a fresh service registry: run until something shows, tap a control
// once a finger could reach it.
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "game/autoplay/ScriptedPlayer.h"
#include "game/flow/ServiceLocator.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/SchoolScene.h"
#include "support/SceneTest.h"

namespace test {

class PlayedSceneTest : public SceneTest {
protected:
    PlayedSceneTest() {
        game::ServiceLocator::Clear();
        engine::Screen::SetSize(1920, 1080);
    }
    ~PlayedSceneTest() override { game::ServiceLocator::Clear(); }

    // The registered service of class T; throws when the scene has none.
    template <typename T>
    static T& Service() {
        T* service = nullptr;
        if (!game::ServiceLocator::TryGet(service)) throw std::runtime_error("a service is missing");
        return *service;
    }

    // Runs frames until `done` holds, at most `limit`; false if it never did.
    bool RunUntil(const std::function<bool()>& done, int limit) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            RunFrames(1);
        }
        return done();
    }

    // Taps the control at `path` once it is on screen and uncovered, and gives the tap its
    // two frames.
    void Tap(const std::string& path) {
        ASSERT_TRUE(RunUntil([&] { return finger.TapWidget(path); }, 300)) << path;
        RunFrames(2);
    }

    // The school from a first run with `seed`: the female teacher picked on the line-up, the
    // main menu showing.
    void ReachTheMainMenu(uint32_t seed) {
        engine::Random::Seed(seed);
        scene.Load(&game::SchoolScene::Build);
        auto& ui = Service<game::GameUiManager>();
        ASSERT_TRUE(RunUntil([&] { return ui.characterSelectionPanel->activeInHierarchy(); }, 400));
        const engine::GameObject* lineup = finger.Find("Teacher Lineup/Female Teacher FBX");
        ASSERT_NE(lineup, nullptr);
        const engine::Vec3 chest = lineup->transform().position() + engine::Vec3(0.0f, 1.1f, 0.0f);
        ASSERT_TRUE(finger.TapWorld(chest, *engine::Camera::main()));
        Tap("HUD/CharacterSelection/SelectButton");
        ASSERT_TRUE(RunUntil([&] { return ui.mainMenuPanel->activeInHierarchy(); }, 180));
        RunFrames(2);
    }

    game::ScriptedPlayer finger{scene};
};

}  // namespace test
