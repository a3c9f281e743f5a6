#pragma once
// WindowShot: runs a scene for some frames of 1/60 s in the real window, saves the last one
// as the program's screenshot does, and reads the PNG back as pixels to check.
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

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // top row first

    engine::Vec3 At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f};
    }
};

inline Picture ShootWindow(engine::Scene& scene, engine::FrameLoop& loop, const std::string& file,
                           int frames, int width = 1280, int height = 720) {
    engine::SdlRuntime::Options options;
    options.width = width;
    options.height = height;
    options.frames = frames;
    options.screenshot = file;
    options.fixedStep = 1.0f / 60.0f;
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
