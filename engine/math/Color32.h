#pragma once
// Color32: a colour as four 8-bit channels (0..255), the layout textures keep on the CPU.
// Converting from Color rounds to the nearest step and clamps to [0, 1] first.
#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    friend bool operator==(Color32, Color32) = default;

    static Color32 From(const Color& c) {
        auto channel = [](float v) {
            return static_cast<uint8_t>(glm::round(math::Clamp01(v) * 255.0f));
        };
        return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    }
    Color ToColor() const { return Color{r, g, b, a} / 255.0f; }
};

}  // namespace engine
