#pragma once
// RenderSettings: the look of the world that belongs to no object: the sky behind everything
// (a gradient from the horizon up), the ambient light (from the sky above and the ground
// below) and the distance fog that fades far things into the horizon colour.
//
//   RenderSettings::current().fogEnd = 60.0f;
#include "engine/math/Math.h"

namespace engine {

struct RenderSettings {
    Color skyTop{0.55f, 0.74f, 0.93f, 1.0f};
    Color skyHorizon{0.96f, 0.88f, 0.76f, 1.0f};
    Color ambientSky{0.62f, 0.64f, 0.70f, 1.0f};
    Color ambientGround{0.40f, 0.33f, 0.28f, 1.0f};
    bool fog = true;
    float fogStart = 25.0f;
    float fogEnd = 80.0f;

    static RenderSettings& current() {
        static RenderSettings settings;
        return settings;
    }
    static void Reset() { current() = RenderSettings{}; }
};

}  // namespace engine
