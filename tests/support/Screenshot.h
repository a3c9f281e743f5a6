#pragma once
// Screenshot: runs a scene in the real window for a number of frames, as the program does with
// --screenshot, and reads back the PNG it saved.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/sdl/SdlRuntime.h"

namespace test {

struct Screenshot {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // top row first

    // The colour at a pixel counted from the top-left corner.
    engine::Vec3 At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f};
    }

    // `options.screenshot` names the file; the run's status is checked here.
    static Screenshot Take(engine::Scene& scene, engine::FrameLoop& loop,
                           const engine::SdlRuntime::Options& options) {
        EXPECT_EQ(engine::SdlRuntime::Run(scene, loop, options), 0);
        Screenshot shot;
        int channels = 0;
        const std::string& file = options.screenshot;
        stbi_uc* data = stbi_load(file.c_str(), &shot.width, &shot.height, &channels, 4);
        EXPECT_NE(data, nullptr) << file;
        if (data) {
            shot.rgba.assign(data, data + size_t(shot.width) * shot.height * 4);
            stbi_image_free(data);
        }
        return shot;
    }
};

}  // namespace test
