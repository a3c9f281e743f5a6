#pragma once
// SceneTest: a fixture with a scene, a frame loop at 1/60 s and a fresh clock.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/platform/FrameLoop.h"
#include "support/EngineReset.h"

namespace test {

class SceneTest : public ::testing::Test {
protected:
    SceneTest() { ResetEngine(); }

    // Empties the scene while the test's own fixtures still live, so OnDestroy can use them.
    void TearDown() override { scene.Load(nullptr); }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame(1.0f / 60.0f);
    }

    engine::Scene scene;
    engine::FrameLoop loop{scene};
};

}  // namespace test
