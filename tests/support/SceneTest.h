#pragma once
// SceneTest: a fixture with a scene, a frame loop at 1/60 s and a fresh clock.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/physics/Physics.h"
#include "engine/platform/FrameLoop.h"
#include "engine/tween/TweenSystem.h"

namespace test {

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        engine::Time::Reset();
        engine::Settings::Close();
        engine::Audio::Reset();
        engine::TweenSystem::Reset();
        engine::Input::Reset();
        engine::Screen::Reset();
        engine::EventSystem::Reset();
        engine::Physics::Reset();
    }

    // Empties the scene while the test's own fixtures still live, so OnDestroy can use them.
    void TearDown() override { scene.Load(nullptr); }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame(1.0f / 60.0f);
    }

    engine::Scene scene;
    engine::FrameLoop loop{scene};
};

}  // namespace test
