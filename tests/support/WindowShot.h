#pragma once
// WindowShot: runs a scene in the real window for a number of 1/60 s frames and reads back the
// last frame as the program's --screenshot saves it.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/sdl/SdlRuntime.h"

namespace test {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // top row first

    engine::Vec3 At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f};
    }
    // How many pixels of the box [x0, x1) x [y0, y1) pass `test`.
    template <typename Test>
    int Count(int x0, int y0, int x1, int y1, Test test) const {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) count += test(At(x, y)) ? 1 : 0;
        }
        return count;
    }
};

// Runs `scene` through `frameLoop` in a window of `width` x `height` for `frames` frames of
// 1/60 s, saves the last one as `file` and reads it back.
inline Picture Shoot(engine::Scene& scene, engine::FrameLoop& frameLoop, const std::string& file,
                     int frames, int width = 1280, int height = 720) {
    engine::SdlRuntime::Options options;
    options.width = width;
    options.height = height;
    options.frames = frames;
    options.screenshot = file;
    options.fixedStep = 1.0f / 60.0f;
    EXPECT_EQ(engine::SdlRuntime::Run(scene, frameLoop, options), 0);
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

// `scene` (already loaded) after `frames` frames of 1/60 s, saved into `folder`.
inline Picture Shoot(engine::Scene& scene, int frames, const std::filesystem::path& folder) {
    engine::FrameLoop frameLoop(scene);
    return Shoot(scene, frameLoop, (folder / ("frame" + std::to_string(frames) + ".png")).string(),
                 frames);
}

}  // namespace test
