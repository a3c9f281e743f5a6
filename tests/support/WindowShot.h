#pragma once
// WindowShot: runs a scene in the real window for some frames and reads back the screenshot
// the program would save, for render tests to check pixels in.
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

struct WindowShot {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // top row first

    // The colour of the pixel at column x, row y from the top.
    engine::Vec3 At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f};
    }

    // Runs `frames` frames of 1/60 s in a window of `width` x `height`, saving the last to
    // `file`, and reads it back (empty when it could not be made).
    static WindowShot Take(engine::Scene& scene, engine::FrameLoop& loop, const std::string& file,
                           int frames, int width = 1280, int height = 720) {
        engine::SdlRuntime::Options options;
        options.width = width;
        options.height = height;
        options.frames = frames;
        options.screenshot = file;
        options.fixedStep = 1.0f / 60.0f;
        EXPECT_EQ(engine::SdlRuntime::Run(scene, loop, options), 0);
        WindowShot shot;
        int channels = 0;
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
