#pragma once
// Screenshot: runs a scene in the real window for a number of frames and reads back the PNG the
// program would save, so render tests can check its pixels.
#include <stb/stb_image.h>

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/sdl/SdlRuntime.h"

namespace test {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // top row first

    // The colour at column x of row y, counted from the top.
    engine::Vec3 At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f};
    }
};

// Runs `scene` in the window with `options` (its screenshot set to `file`) and loads the shot.
inline Picture Shoot(engine::Scene& scene, engine::FrameLoop& loop,
                     engine::SdlRuntime::Options options, const std::string& file) {
    options.screenshot = file;
    EXPECT_EQ(engine::SdlRuntime::Run(scene, loop, options), 0);
    Picture picture;
    int channels = 0;
    stbi_uc* data = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 4);
    EXPECT_NE(data, nullptr) << file;
    if (data) {
        picture.rgba.assign(data, data + size_t(picture.width) * picture.height * 4);
        stbi_image_free(data);
    }
    return picture;
}

}  // namespace test
